#pragma once

#include "engine/behavior/behavior_tree.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/locks/lock_base.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "standins/standins.h"
#include "tests/game/game_test.h"

namespace game {

/// The whole game, with short cuts for putting the player and the bots in each other's way.
class RivalsTest : public GameTest {
 protected:
  static constexpr MimbletType kSomeKind = static_cast<MimbletType>(1);

  /// A spot on the floor of a house, that far in from its gate.
  static Vec3 Inside(const House& house, float depth = 10) {
    return house.Object().Position() - house.Object().Forward() * depth;
  }
  static bool IsIn(const House& house, const Component& character) {
    return Dot(character.Object().Position() - house.Object().Position(), house.Object().Forward()) < 0;
  }
  static testing::AssertionResult IsAtHome(const BotController& bot) {
    return IsNear(bot.Object().Position(), bot.Home().GetMimbletPoint().Position(), 1);
  }
  static testing::AssertionResult IsPlayerAtHome() {
    return IsNear(Pilot::Position(), PlayerHouse().GetPlayerPoint(), 1);
  }
  static std::string LastPlacement() {
    return Use<standins::Standins>().ads.RecordOf(AdFormat::Rewarded).lastImpression.placement;
  }

  /// Those in the scene, and not those that wait in a pool.
  template <class T>
  static std::vector<Ref<T>> Live() {
    return Use<Scene>().FindAll<T>();
  }

  void Put(BotController& bot, Vec3 position) {
    bot.Object().SetPosition(position);
    Step(3);
  }

  /// Has the player pick up a mimblet in a bot's house, and gives its slot.
  Slot& Rob(const BotController& victim) {
    Slot& slot = *victim.Home().GetRandomSlotWithMimblet();
    Teleport(*slot._slotButton);
    EXPECT_TRUE(pilot->Steal(slot));
    return slot;
  }
};

}  // namespace game
