#pragma once

#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace engine {

/// An engine with a wide floor whose top is at height 0.
class SolidGroundTest : public EngineTest {
 protected:
  BoxCollider& Block(Vec3 min, Vec3 max, ColliderRole role = ColliderRole::Solid) {
    SceneObject& object = Make("Block");
    object.SetPosition((min + max) / 2.0f);
    return object.Add<BoxCollider>(max - min, Vec3(0), role);
  }

  /// It rises along z.
  RampCollider& Ramp(Vec3 min, Vec3 max) {
    return Make("Ramp").Add<RampCollider>(max - min, (min + max) / 2.0f);
  }

  template <class T, class... Args>
  T& Put(Vec3 position, Args... args) {
    SceneObject& object = Make("Thing");
    object.SetPosition(position);
    return object.Add<T>(args...);
  }

  BoxCollider& floor = Block({-140, -1, -65}, {140, 0, 65});
};

}  // namespace engine
