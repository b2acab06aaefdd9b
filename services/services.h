#pragma once

#include "framework/framework.h"

/// The game's side of advertising, purchases, reviews, remote configuration and analytics.
namespace services {
using namespace framework;
}
