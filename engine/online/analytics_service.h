#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace engine {

NAMED_ENUM(DependencyStatus, std::uint8_t, Available, UnavailableMissing, UnavailableOther);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// A provider that collects what players do.
class AnalyticsService {
 public:
  /// The standard event for a screen that came into view, and its one parameter.
  static constexpr const char* kScreenViewEvent = "screen_view";
  static constexpr const char* kScreenNameParameter = "screen_name";

  virtual ~AnalyticsService() = default;

  /// Finds out whether the device has what analytics and remote configuration need.
  virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace engine
