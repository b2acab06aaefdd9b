#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "engine/assets/json_value.h"
#include "engine/online/analytics_service.h"
#include "engine/online/attribution_service.h"
#include "standins/local_provider.h"

namespace standins {

/// A file of JSON lines, each with its time. When it is full it becomes "<name>.old" and a new one begins. A
/// line that cannot be written is dropped, as it would be on a bad connection.
class Journal {
 public:
  static constexpr std::size_t kMostBytes = 128 * 1024;

  /// An empty path keeps nothing.
  explicit Journal(std::string path) : _path(std::move(path)) {}

  void Append(JsonValue::Object entry) const;

 private:
  std::string _path;
};

/// Writes events and user properties to "<save>.analytics.jsonl".
class LocalAnalytics final : public AnalyticsService, public LocalProvider {
 public:
  struct Event {
    std::string name;
    AnalyticsParameters parameters;

    bool operator==(const Event&) const = default;
  };

  static constexpr std::size_t kRemembered = 256;

  /// The latest events, oldest first.
  std::deque<Event> recentEvents;
  std::map<std::string, std::string> userProperties;

  /// How many events of that name this run has sent.
  int Count(std::string_view name) const;

  void CheckDependencies(Callback<DependencyStatus> done) override;
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  Journal _journal{PathBesideSave(".analytics.jsonl")};
  std::map<std::string, int, std::less<>> _counts;
};

/// Writes advertising revenue to "<save>.attribution.jsonl".
class LocalAttribution final : public AttributionService {
 public:
  int reportCount = 0;
  AdRevenue lastRevenue;

  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  Journal _journal{PathBesideSave(".attribution.jsonl")};
};

}  // namespace standins
