/*
 * Builds the creatures in two forms, a walking mimblet that can be bought and an enlarged model
 * with a ring and captions, and makes their icons. Both forms start from AddLook, which takes the
 * model from the plain kind and the finish from the variant, so variants share one mesh. The pool
 * stores closures, so nothing is built until it runs one. Heights of labels and rings are measured
 * from the loaded model rather than listed per creature.
 */
#include "content/cast/mimblets.h"

#include <cctype>

#include "content/items/pickup_parts.h"
#include "content/items/ring.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/models/icons.h"
#include "engine/models/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/text/world_text.h"
#include "game/data/game_manager.h"
#include "game/data/object_pool.h"
#include "game/data/sprite_collection.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/pickups/progress_reward.h"

namespace content {
namespace {

/// Half the player's, so that one can be caught up with and its label read.
constexpr float kWalkingSpeed = 4;
/// From this near the player is offered to buy it.
constexpr float kOfferRadius = 3;
/// From the camera. In a full house, a longer one piles the labels of a whole row onto each other.
constexpr float kLabelRange = 24;
constexpr float kSparkleRange = 27;
constexpr float kDrawDistance = 110;
constexpr float kShowcaseRingDiameter = 5.2f;
constexpr Color kShowcaseColor = Color::Hex(0xFFD23F);

// Puts the model on a child of its own and returns the renderer, so that the callers can measure
// its bounds and place labels above it.
ModelRenderer& AddLook(SceneObject& root, MimbletType type) {
  SceneObject& look = root.AddChild("Look");
  look.Add<Animator>(ModelOf(type));
  auto& renderer = look.Add<ModelRenderer>(ModelOf(type));
  renderer.drawDistance = kDrawDistance;
  // Half the model's width, kept within limits: a width of 1 gives 0.5 and is raised to 0.6, a
  // width of 2 gives 1, and a width of 3 gives 1.5 and is cut to 1.2.
  renderer.shadowRadius = std::clamp(renderer.GetModel().GetBounds().Size().x / 2, 0.6f, 1.2f);
  if (FinishOf(type) != Finish::None) renderer.SetFinish(FinishOf(type));
  if (FinishOf(type) == Finish::Diamond) {
    look.AddChild("Sparkle").Add<ParticleSystem>("sparkle").drawDistance = kSparkleRange;
  }
  return renderer;
}

void BuildMimblet(SceneObject& root, MimbletType type) {
  ModelRenderer& renderer = AddLook(root, type);
  auto& outline = renderer.Object().Add<Outline>();
  outline.color = Color::Hex(0xFFF27A);
  // The outline and the agent below are built switched off. A fresh mimblet neither glows nor
  // walks until other code enables them.
  outline.SetEnabled(false);

  const float height = renderer.GetModel().GetBounds().max.y;
  auto& label = root.AddChild("Label", {0, height + 0.25f, 0}).Add<WorldText>("", 0.4f);
  label.style.align = TextAlign::Bottom;
  label.range = kLabelRange;

  auto& agent = root.Add<NavAgent>();
  agent.speed = kWalkingSpeed;
  agent.SetEnabled(false);
  // The centre lies one unit above the feet, so at ground level the sphere reaches a little less
  // than its radius: the root of 9 - 1, about 2.83.
  root.Add<SphereCollider>(kOfferRadius, kUp, ColliderRole::Trigger);
  root.Add<MimbletMonster>().mimbletType = type;
}

void BuildShowModel(SceneObject& root, MimbletType type) {
  constexpr float kScale = MimbletModel::kShowcaseScale;
  // The model's height as it appears once the root is enlarged, since the pad's contents are laid
  // out in unscaled units.
  const float height = AddLook(root, type).GetModel().GetBounds().max.y * kScale;
  // Divided by the scale because the root's own scale multiplies it again. At a scale of 2, a
  // radius of 1.3 would come out as the wanted 2.6.
  root.Add<SphereCollider>(kShowcaseRingDiameter / 2 / kScale, Vec3(0), ColliderRole::Trigger);

  // The showcase enlarges the creature, but not its ring and labels. The book hides those together.
  SceneObject& pad = root.AddChild("Pad");
  // Cancels the root's scale for all that hangs on the pad. At a scale of 2 the pad would get 0.5,
  // and 2 times 0.5 is 1.
  pad.SetLocalScale(Vec3(1 / kScale));
  const ProgressReward& ring = AddRing(pad, kShowcaseRingDiameter, kShowcaseColor);
  // On the ground, the yard's fence would hide the counter.
  ring.txtInfoReward->Object().SetLocalPosition(kUp * (height + 0.95f));
  AddCaption(ring.Object(), height + 1.65f, RowOf(type).Name, kWhite, "For your next upgrade");
  root.Add<MimbletModel>().type = type;
}

}  // namespace

std::string ModelOf(MimbletType type) {
  std::string name(NameOf(PlainOf(type)));
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return "creatures/" + name;
}

Finish FinishOf(MimbletType type) {
  switch (VariantOf(type)) {
    case VariantType::Golden: return Finish::Golden;
    case VariantType::Diamond: return Finish::Diamond;
    case VariantType::Rainbow: return Finish::Rainbow;
    // Any variant without a case of its own counts as plain, and AddLook then sets no finish.
    default: return Finish::None;
  }
}

void AddMimbletTemplates(ObjectPool& pool) {
  for (const MimbletType type : enumValues<MimbletType>) {
    // None is no creature, so it gets no template, and AddMimbletSprites leaves it out as well.
    if (type == MimbletType::None) continue;
    pool._MimbletMonsters[type] = {std::string(NameOf(type)),
                                   [type](SceneObject& root) { BuildMimblet(root, type); }};
    pool._MimbletModels[type] = {fmt::format("{} model", type),
                                 [type](SceneObject& root) { BuildShowModel(root, type); }};
  }
}

void AddMimbletSprites(SpriteCollection& sprites) {
  for (const MimbletType type : enumValues<MimbletType>) {
    if (type != MimbletType::None) sprites.mimblets[type] = Use<Icons>().Of(ModelOf(type), FinishOf(type));
  }
}

}  // namespace content
