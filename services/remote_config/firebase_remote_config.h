#pragma once

#include "engine/online/remote_config_service.h"
#include "services/remote_config/remote_config_manager.h"

namespace services {

/// Walks the engine's `RemoteConfigService` through defaults, fetch and activation, and tells the manager the
/// outcome.
class FirebaseRemoteConfig final : public IRemoteConfig, public Tracked {
 public:
  explicit FirebaseRemoteConfig(RemoteConfigManager& manager) : _remoteConfigManager(manager) {}

  void Init() override { InitializeFirebase(); }
  /// The service's 64 bits, cut to 32.
  int GetIntValue(const std::string& key) const override;
  std::string GetStringValue(const std::string& key) const override;
  bool GetBoolValue(const std::string& key) const override;

  /// Whether the service has the defaults.
  bool IsFirebaseInitialized() const { return _isFirebaseInitialized; }

 private:
  void InitializeFirebase();
  void OnDefaultsSet();
  void FetchComplete(TaskOutcome outcome);
  void OnActivated();
  void Finish(bool isSuccess);

  Ref<RemoteConfigManager> _remoteConfigManager;
  bool _isFirebaseInitialized = false;
};

}  // namespace services
