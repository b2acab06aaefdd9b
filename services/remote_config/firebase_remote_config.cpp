/*
 * Runs a chain of asynchronous steps, each started from the callback of the one before: set the
 * defaults, fetch, activate, report to the manager. A fetch without success skips activation and
 * reports `false`. The getters read straight from the service, and no values are kept here.
 */
#include "services/remote_config/firebase_remote_config.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace services {
namespace {

constexpr double kAlwaysFetch = 0;

RemoteConfigService& Service() { return Use<RemoteConfigService>(); }

const char* Describe(TaskOutcome outcome) {
  if (outcome == TaskOutcome::Canceled) return "Fetch canceled.";
  if (outcome == TaskOutcome::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

void LogWhyNotFetched(const FetchInfo& info) {
  if (info.status == LastFetchStatus::Pending) {
    Log::Info("Latest Fetch call still pending.");
  } else if (info.failureReason == FetchFailureReason::Throttled) {
    Log::Info("Fetch throttled until {}", Device::FormatDateTime(info.throttledUntil));
  } else if (info.failureReason == FetchFailureReason::Error) {
    Log::Info("Fetch failed for unknown reason");
  }
}

}  // namespace

// A value of 4294967301, which is 2 to the power 32 plus 5, comes out as 5.
int FirebaseRemoteConfig::GetIntValue(const std::string& key) const {
  return static_cast<int>(Service().GetInteger(key));
}

std::string FirebaseRemoteConfig::GetStringValue(const std::string& key) const {
  return Service().GetString(key);
}

bool FirebaseRemoteConfig::GetBoolValue(const std::string& key) const { return Service().GetBool(key); }

void FirebaseRemoteConfig::InitializeFirebase() {
  Log::Info("Firebase fetch data");
  RemoteConfigService::Values defaults;
  for (const RemoteConfigEntry& entry : _remoteConfigManager->remoteConfigData.RemoteConfigList) {
    // When a key is listed twice, the later entry wins.
    defaults[entry.key] = entry.defaultValue;
  }
  Service().SetDefaults(std::move(defaults), {this, &FirebaseRemoteConfig::OnDefaultsSet});
}

void FirebaseRemoteConfig::OnDefaultsSet() {
  Log::Info("RemoteConfig configured and ready!");
  _isFirebaseInitialized = true;
  // With fetching switched off the chain stops here, and `Finish` does not run.
  if (!_remoteConfigManager->remoteConfigData.isGetRemoteConfig) return;
  Service().Fetch(kAlwaysFetch, {this, &FirebaseRemoteConfig::FetchComplete});
}

void FirebaseRemoteConfig::FetchComplete(TaskOutcome outcome) {
  Log::Info("{}", Describe(outcome));
  const FetchInfo info = Service().Info();
  Log::Info("{}", info.status);
  // The service's status decides, not the task's outcome, which is merely logged.
  if (info.status == LastFetchStatus::Success) {
    // Fetched values do not reach the getters until they are activated, so success is reported
    // from `OnActivated`.
    Service().Activate({this, &FirebaseRemoteConfig::OnActivated});
  } else {
    LogWhyNotFetched(info);
    Finish(false);
  }
}

void FirebaseRemoteConfig::OnActivated() {
  Log::Info("Remote data loaded and ready (last fetch time {}).",
            Device::FormatDateTime(Service().Info().fetchTime));
  Finish(true);
}

void FirebaseRemoteConfig::Finish(bool isSuccess) {
  // Set first, so that code run by the next call already reads the finished state. It is the same
  // after a failure; `isSuccess` tells the two apart.
  _remoteConfigManager->FetchStatus = RemoteFetchStatus::FetchFinish;
  _remoteConfigManager->OnRemoteConfigFetched(isSuccess);
}

}  // namespace services
