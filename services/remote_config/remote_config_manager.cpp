/*
 * Brings the remote parameters from their defaults to the server's values and answers typed reads
 * of them. StartUp waits for analytics, installs the defaults, and then either finishes at once or
 * hands over to a module, which reports back through OnRemoteConfigFetched. The getters read only
 * the dictionary in remoteConfigData, so they work the same before and after a fetch.
 */
#include "services/remote_config/remote_config_manager.h"

#include "engine/core/log.h"
#include "services/remote_config/firebase_remote_config.h"
#include "services/tracking/tracking_manager.h"

namespace services {
namespace {

bool IsTrackingReady() {
  // Without a tracking manager the answer is no, so StartUp keeps waiting; the flag itself is set
  // by FirebaseTracker.
  const TrackingManager* tracking = TrackingManager::Instance();
  return tracking && tracking->firebase_init;
}

template <class T>
T Logged(const std::string& key, T value) {
  Log::Info("<color=cyan>{} = {}</color>", key, ToText(value));
  return value;
}

}  // namespace

void RemoteConfigManager::Init() { StartUp(); }

Routine RemoteConfigManager::StartUp() {
  co_await Until([] { return IsTrackingReady(); });
  remoteConfigData.SetDefaultValue();
  // With fetching turned off the defaults are final, so the state is marked finished and no module
  // is created.
  if (!remoteConfigData.isGetRemoteConfig) {
    FetchStatus = RemoteFetchStatus::FetchFinish;
    isFetchSuccess = true;
    co_return;
  }
  FetchStatus = RemoteFetchStatus::Fetching;
  // Stored before Init, because OnRemoteConfigFetched reads the values through this pointer.
  _remoteConfigModule = std::make_unique<FirebaseRemoteConfig>(*this);
  _remoteConfigModule->Init();
}

void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess) {
  if (isSuccess) {
    for (RemoteConfigEntry& entry : remoteConfigData.RemoteConfigList) {
      entry.SetValue(GetAndTrack(entry));
      remoteConfigData.RemoteConfigDict[entry.key] = GetAndTrack(entry);
    }
  }
  isFetchSuccess = true;
  _remoteConfigFetchedEvent.IsSuccess = isSuccess;
  Log::Info("RemoteConfig Fetched {}", ToText(isSuccess));
}

template <class T>
T RemoteConfigManager::Get(const std::string& remoteParam) const {
  const auto& values = remoteConfigData.RemoteConfigDict;
  if (const auto found = values.find(remoteParam); found != values.end()) {
    // The stored type must match exactly, with no conversion: GetBool on an INT parameter that
    // holds 1 logs the error and returns false.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
  }
  Log::Error("REMOTE CONFIG : cannot find parameter : {}", remoteParam);
  return {};
}

int RemoteConfigManager::GetInt(const std::string& remoteParam) const { return Get<int>(remoteParam); }

bool RemoteConfigManager::GetBool(const std::string& remoteParam) const { return Get<bool>(remoteParam); }

std::string RemoteConfigManager::GetString(const std::string& remoteParam) const {
  return Get<std::string>(remoteParam);
}

RemoteConfigValue RemoteConfigManager::GetAndTrack(const RemoteConfigEntry& entry) const {
  // The entry's type picks the getter, and so the alternative the variant holds, which is what Get
  // later checks.
  if (entry.type == RemoteConfigType::BOOL) return GetAndTrackBool(entry.key);
  if (entry.type == RemoteConfigType::INT) return GetAndTrackInt(entry.key);
  return GetAndTrackString(entry.key);
}

bool RemoteConfigManager::GetAndTrackBool(const std::string& remoteParam) const {
  return Logged(remoteParam, _remoteConfigModule->GetBoolValue(remoteParam));
}

int RemoteConfigManager::GetAndTrackInt(const std::string& remoteParam) const {
  return Logged(remoteParam, _remoteConfigModule->GetIntValue(remoteParam));
}

std::string RemoteConfigManager::GetAndTrackString(const std::string& remoteParam) const {
  return Logged(remoteParam, _remoteConfigModule->GetStringValue(remoteParam));
}

}  // namespace services
