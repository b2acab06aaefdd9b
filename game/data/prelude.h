#pragma once

namespace engine {}
namespace framework {}
namespace services {}

/// The game names what the floors below it offer without their namespaces.
namespace game {

using namespace engine;
using namespace framework;
using namespace services;

}  // namespace game
