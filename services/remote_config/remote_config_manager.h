#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/routine.h"
#include "framework/core/event_manager.h"
#include "framework/core/singleton.h"
#include "services/remote_config/remote_config_data.h"

namespace services {

NAMED_ENUM(RemoteFetchStatus, std::int32_t, NotFetch, Fetching, FetchFinish);

struct RemoteConfigFetched : GameEvent {
  bool IsSuccess = false;
};

/// Fetches from one kind of server, and reads its current values.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual void Init() = 0;
  virtual int GetIntValue(const std::string& key) const = 0;
  virtual std::string GetStringValue(const std::string& key) const = 0;
  virtual bool GetBoolValue(const std::string& key) const = 0;
};

/// Fetches the remote parameters once, as soon as it is created and analytics are ready.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
 public:
  static constexpr SingletonAttribute kSingleton{"RemoteConfigManager", true};

  RemoteConfigData remoteConfigData;
  RemoteFetchStatus FetchStatus = RemoteFetchStatus::NotFetch;
  /// The fetch is over, whatever its outcome.
  bool isFetchSuccess = false;

  /// A parameter that is missing or of another type is logged, and reads as 0, false or empty.
  int GetInt(const std::string& remoteParam) const;
  bool GetBool(const std::string& remoteParam) const;
  std::string GetString(const std::string& remoteParam) const;

  /// The module's last word. Only a successful fetch replaces the defaults.
  void OnRemoteConfigFetched(bool isSuccess);

  int ExecutionOrder() const override { return -4999; }

 private:
  void Init() override;
  Routine StartUp();

  template <class T>
  T Get(const std::string& remoteParam) const;
  RemoteConfigValue GetAndTrack(const RemoteConfigEntry& entry) const;
  bool GetAndTrackBool(const std::string& remoteParam) const;
  int GetAndTrackInt(const std::string& remoteParam) const;
  std::string GetAndTrackString(const std::string& remoteParam) const;

  RemoteConfigFetched _remoteConfigFetchedEvent;
  std::unique_ptr<IRemoteConfig> _remoteConfigModule;
};

}  // namespace services
