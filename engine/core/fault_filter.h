#pragma once

#include <exception>
#include <functional>

namespace engine {

/// A system that, once provided, sees every fault before the log does.
struct FaultFilter {
  /// True takes the fault over, so that it is counted but not written.
  std::function<bool(const std::exception&)> takes;
};

}  // namespace engine
