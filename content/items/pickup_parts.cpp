#include "content/items/pickup_parts.h"

#include "content/items/ring.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"

namespace content {
namespace {

/// The trigger is smaller than the ring, so that brushing past asks for no video.
constexpr float kTriggerInset = 0.45f;
/// The trigger's middle is about as high as the widest part of the player, on foot or riding.
constexpr float kTriggerHeight = 1;
constexpr float kSparkleDistance = 40;
/// The height of what the effect is made for.
constexpr float kSparkleSize = 2;

constexpr float kNameSize = 0.56f;
constexpr float kNameRange = 32;
constexpr float kUseSize = 0.42f;
constexpr float kUseRange = 25;
constexpr Color kUseColor = Color::Hex(0xFFE45C);

}  // namespace

Animator& AddFigure(SceneObject& parent, std::string_view model, const Figure& figure) {
  SceneObject& object = parent.AddChild("Model", {0, figure.height, 0});
  object.SetLocalScale(Vec3(figure.scale));
  auto& animator = object.Add<Animator>(model);
  auto& renderer = object.Add<ModelRenderer>(model);
  renderer.shadowRadius = figure.shadowRadius;
  renderer.drawDistance = figure.drawDistance;
  return animator;
}

ProgressReward& AddPad(SceneObject& pickup, float diameter, Color color) {
  pickup.Add<SphereCollider>(diameter / 2 - kTriggerInset, Vec3(0, kTriggerHeight, 0), ColliderRole::Trigger);
  return AddRing(pickup, diameter, color);
}

void AddSparkles(SceneObject& pickup, float size, Color tint) {
  SceneObject& object = pickup.AddChild("Sparkles");
  object.SetLocalScale(Vec3(size / kSparkleSize));
  auto& sparkles = object.Add<ParticleSystem>("glitter");
  sparkles.tint = tint;
  sparkles.drawDistance = kSparkleDistance;
}

void AddCaption(SceneObject& pickup, float height, std::string name, Color color, std::string use) {
  SceneObject& object = pickup.AddChild("Caption", {0, height, 0});
  auto& nameLabel = object.Add<WorldText>(std::move(name), kNameSize);
  nameLabel.color = color;
  nameLabel.range = kNameRange;
  nameLabel.offset = {0, kNameSize};

  auto& useLabel = object.Add<WorldText>(std::move(use), kUseSize);
  useLabel.color = kUseColor;
  useLabel.range = kUseRange;
}

}  // namespace content
