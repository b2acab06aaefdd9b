#include "content/items/ring.h"

#include "engine/effects/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/sprite.h"

namespace content {
namespace {

/// Clear of the ground, and of a rug or a path that lies on it.
constexpr float kLift = 0.08f;
constexpr float kRingDrawDistance = 70;
constexpr float kCounterHeight = 0.6f;
constexpr float kCounterSize = 0.5f;
constexpr float kCounterRange = 30;
/// In canvas units, which decides how sharp it is.
constexpr Vec2 kVideoMarkSize{96};

WorldText& AddCounter(SceneObject& ring, float radius) {
  auto& counter = ring.AddChild("Counter", {0, kCounterHeight, radius}).Add<WorldText>("", kCounterSize);
  counter.range = kCounterRange;
  counter.icon = [mark = Sprite::Named("video")] { return mark.Resolve(kVideoMarkSize).region; };
  return counter;
}

}  // namespace

ProgressReward& AddRing(SceneObject& parent, float diameter, Color color) {
  SceneObject& object = parent.AddChild("Ring", {0, kLift, 0});
  SpriteRenderer& sprite = AddArcRing(object, diameter, color);
  sprite.drawDistance = kRingDrawDistance;
  WorldText& counter = AddCounter(object, diameter / 2);

  auto& ring = object.Add<ProgressReward>();
  ring.sprite = sprite;
  ring.txtInfoReward = counter;
  return ring;
}

}  // namespace content
