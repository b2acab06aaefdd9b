/*
 * Registers a bot template for each outfit in the object pool. The tuning is read once, and each
 * template carries its own copy of it together with its outfit. When a template runs, BuildBot
 * puts the body, the agent, the rig and the effects together, hands the parts to BotAction and
 * BotController, and adds the behaviour tree, whose tasks then work on those components.
 */
#include "content/cast/bots.h"

#include "content/cast/bot_tree.h"
#include "content/cast/player.h"
#include "content/cast/rigs.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/data/object_pool.h"
#include "game/layers.h"
#include "game/shortcuts.h"
#include "game/world/effects/effect.h"

namespace content {
namespace {

// Starts blank, and the controller gets the label to fill in. At 2.7 it clears the stun stars at
// 2.3 and a carried mimblet's point at 2.
WorldText& AddNameLabel(SceneObject& bot) {
  auto& label = bot.AddChild("Name", {0, 2.7f, 0}).Add<WorldText>("", 0.42f);
  label.color = Color::Hex(0xFFB8A8);
  label.range = 32;
  return label;
}

void AddIce(SceneObject& bot) {
  SceneObject& ice = bot.AddChild("Ice");
  ice.Add<IceFloorFx>();
  ice.Add<ModelRenderer>("items/ice_block");
  ice.AddChild("Frost").Add<ParticleSystem>("ice");
}

void BuildBot(SceneObject& bot, CharacterType outfit, const BotTuning& tuning) {
  bot.tag = kEnemyTag;
  bot.SetLayer(Layer::Enemy);
  bot.Add<CapsuleCollider>(0.55f, 2, kUp, ColliderRole::Body);
  auto& agent = bot.Add<NavAgent>();
  agent.stoppingDistance = 0.4f;
  agent.angularSpeed = 720;
  AddBotRig(bot, outfit);
  AddIce(bot);

  auto& action = bot.Add<BotAction>();
  // The same list decides which outfits go into the girl's wardrobe in AddPlayerRig.
  action._SexType = Contains(Config().girlCharacters, outfit) ? SexType::Woman : SexType::Man;
  action._ViewRange = tuning.viewRange;
  action._AttackRange = tuning.attackRange;
  action._stunFx = AddStunStars(bot);

  auto& controller = bot.Add<BotController>();
  controller._characterType = outfit;
  controller._nameTxt = AddNameLabel(bot);
  controller._mimbletPoint = AddCarryPoint(bot);
  // The tree's closures hold the bot by reference, so the tree must not outlive it.
  bot.Add<BehaviorTree>(MakeBotTree(bot, tuning));
}

}  // namespace

void AddBotTemplates(ObjectPool& pool) {
  const BotTuning tuning = LoadBotTuning();
  for (const CharacterType outfit : enumValues<CharacterType>) {
    // Captures by value, because the pool keeps the builder after this function and its locals are
    // gone.
    pool._BotControllers[outfit] = {fmt::format("{} bot", outfit),
                                    [=](SceneObject& bot) { BuildBot(bot, outfit, tuning); }};
  }
}

}  // namespace content
