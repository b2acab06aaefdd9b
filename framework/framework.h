#pragma once

namespace engine {}

/// What any game on this engine needs: singletons, ticks, events, pools, processes and panels.
namespace framework {
using namespace engine;
}
