#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The town and everything in it. The managers of the loading scene are still there.
void BuildGameScene(engine::Scene& scene);

}  // namespace content
