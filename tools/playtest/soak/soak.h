#pragma once

#include <cstdint>
#include <string>

namespace playtest {

struct SoakOptions {
  double minutes = 5;
  std::uint64_t seed = 1;
  std::string savePath;
  bool hasMonkey = false;
  bool isUnguarded = false;
};

/// Plays for that long, as fast as it can. It prints each violation as it is found and the figures last, as
/// one JSON object, and says whether there was no violation.
bool RunSoak(const SoakOptions& options);

}  // namespace playtest
