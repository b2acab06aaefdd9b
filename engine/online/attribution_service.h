#pragma once

#include <string>

namespace engine {

struct AdRevenue {
  std::string adPlatform;
  std::string currency;
  double amount = 0;
  std::string adUnit;
  std::string network;
  std::string placement;
};

/// A provider that credits what an install earns to the campaign that brought it.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine
