#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace engine {

NAMED_ENUM(TaskOutcome, std::uint8_t, Completed, Canceled, Faulted);
NAMED_ENUM(LastFetchStatus, std::uint8_t, Success, Failure, Pending);
NAMED_ENUM(FetchFailureReason, std::uint8_t, None, Throttled, Error);

/// How the last fetch went. Times are seconds since 1970, UTC.
struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason failureReason = FetchFailureReason::None;
  double fetchTime = 0;
  double throttledUntil = 0;
};

/// A provider of settings that can change without a new build.
class RemoteConfigService {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(Values defaults, Callback<> done) = 0;
  /// Asks the server, unless the last answer is younger than `cacheSeconds`.
  virtual void Fetch(double cacheSeconds, Callback<TaskOutcome> done) = 0;
  virtual FetchInfo Info() const = 0;
  /// Makes the fetched values the current ones.
  virtual void Activate(Callback<> done) = 0;

  /// The current value, else the default; empty, 0 or false when there is none of that type.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual std::int64_t GetInteger(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace engine
