#pragma once

namespace engine {
class Scene;
}
namespace game {
struct GameData;
}

namespace content {

/// The loading screen, and the managers that live on after it.
void BuildLoadingScene(engine::Scene& scene, const game::GameData& data);

}  // namespace content
