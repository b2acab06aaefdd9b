/*
 * Records events, user properties and ad revenue twice: in memory, where they can be looked up
 * during the run, and in a journal beside the save. LogEvent, SetUserProperty and TrackAdRevenue
 * update the memory first and then hand a JSON object to Journal::Append, so the counts hold even
 * when nothing reaches the disk.
 */
#include "standins/local_analytics.h"

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"

namespace standins {

void Journal::Append(JsonValue::Object entry) const {
  if (_path.empty()) return;
  entry.emplace(entry.begin(), "time", static_cast<std::int64_t>(Time::WallNow()));
  const std::string line = JsonValue(std::move(entry)).ToText() + '\n';

  std::error_code error;
  // For a file that does not exist yet this sets `error` and returns the largest uintmax_t, which
  // would wrap when the line is added. Hence `error` is tested first, and the append below creates
  // the file.
  const std::uintmax_t size = std::filesystem::file_size(_path, error);
  // The limit is 131072 bytes: at 131000, a line of 72 still fits and one of 73 starts a new file.
  if (!error && size + line.size() > kMostBytes) {
    // Renaming replaces an earlier ".old". If it fails the line is dropped, so that the full file
    // does not grow further.
    std::filesystem::rename(_path, _path + ".old", error);
    if (error) return;
  }
  std::ofstream(_path, std::ios::app) << line;
}

int LocalAnalytics::Count(std::string_view name) const {
  const auto found = _counts.find(name);
  return found == _counts.end() ? 0 : found->second;
}

void LocalAnalytics::CheckDependencies(Callback<DependencyStatus> done) {
  Reply(Settings().delays.start, [done] {
    // Read when the answer is due, not when it was asked for.
    const bool fails = Settings().faults.failedAnalyticsStart;
    done(fails ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
  });
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  ++_counts[std::string(name)];
  // The oldest goes before the new one is added: event 257 pushes out event 1, while _counts still
  // includes it.
  if (recentEvents.size() == kRemembered) recentEvents.pop_front();
  recentEvents.push_back({std::string(name), parameters});

  JsonValue::Object entry{{"event", std::string(name)}};
  JsonValue::Object values;
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values.emplace_back(parameter.name, value); }, parameter.value);
  }
  if (!values.empty()) entry.emplace_back("parameters", std::move(values));
  _journal.Append(std::move(entry));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  userProperties[std::string(name)] = value;
  _journal.Append({{"userProperty", std::string(name)}, {"value", std::string(value)}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  ++reportCount;
  lastRevenue = revenue;
  _journal.Append({{"adPlatform", revenue.adPlatform},
                   {"currency", revenue.currency},
                   {"amount", revenue.amount},
                   {"adUnit", revenue.adUnit},
                   {"network", revenue.network},
                   {"placement", revenue.placement}});
}

}  // namespace standins
