/*
 * Declares a configuration service that keeps fetched values apart from active ones until they are
 * activated.
 */
#pragma once

#include "engine/online/remote_config_service.h"
#include "standins/local_provider.h"

namespace standins {

/// A settings server whose values are the members of a local JSON file.
class LocalRemoteConfig final : public RemoteConfigService, public LocalProvider {
 public:
  void SetDefaults(Values defaults, Callback<> done) override;
  void Fetch(double cacheSeconds, Callback<TaskOutcome> done) override;
  FetchInfo Info() const override { return _info; }
  void Activate(Callback<> done) override;

  std::string GetString(std::string_view key) const override;
  std::int64_t GetInteger(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;

 private:
  // Runs when the delay is over and settles the outcome from the faults of that moment.
  TaskOutcome FinishFetch();
  TaskOutcome FailFetch(FetchFailureReason reason);

  Values _defaults;
  // The last successful fetch; a failed one leaves it as it was.
  Values _fetched;
  // Looked in before _defaults.
  Values _active;
  FetchInfo _info;
};

}  // namespace standins
