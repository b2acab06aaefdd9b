/*
 * Gives short access to the scene's single objects and answers a few questions about colliders.
 * The accessors follow their path anew on each call and keep nothing, so they need no update when
 * an object is replaced.
 */
#include "game/shortcuts.h"

#include "engine/physics/collider.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_controller.h"
#include "game/layers.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house_manager.h"
#include "services/ads/ad_manager.h"

namespace game {

GameController& Root() { return *Ref<GameController>(GameController::Instance()); }
HouseManager& Houses() { return *Root()._houseManager; }
House& PlayerHouse() { return Houses().HouseAt(Config().playerHouseId); }
pThirdPersonController& Player() { return *Root()._pThirdPersonController; }
pThirdPersonAction& PlayerAction() { return *Player()._pThirdPersonAction; }
UIMainManager& Ui() { return *Ref<UIMainManager>(UIMainManager::Instance()); }
InGamePanel& Hud() { return *Ui().inGamePanel; }
ObjectPool& Pool() { return *Game().objectPool; }
AdManager& Ads() { return *Ref<AdManager>(AdManager::Instance()); }

bool IsPlayer(const Collider& collider) { return collider.Object().tag == kPlayerTag; }

BotController* BotOf(const Collider& collider) {
  // The tag is compared first, so other bodies cost no component search.
  return collider.Object().tag == kEnemyTag ? collider.Object().Find<BotController>() : nullptr;
}

// The player is tested before the bots, and a collider that is neither gives none instead of a
// made-up id.
std::optional<int> HouseIdOf(const Collider& collider) {
  if (IsPlayer(collider)) return Player()._houseId;
  if (const BotController* bot = BotOf(collider)) return bot->_houseId;
  return std::nullopt;
}

void WatchVideo(std::string placement, Callback<> onReward) {
  Ads().ShowRewardedVideo(std::move(onReward), {}, std::move(placement));
}

void PostponeAdBreak() { Ui().adsBonusRewardPanel->ResetShowInter(); }

void RemoveFirstPoint(std::vector<Vec3>& points, Vec3 point) {
  // Points are matched by IsSamePoint, where RemoveFirst would use ==. Only the first match goes,
  // and a list without one stays as it is.
  const auto found = std::ranges::find_if(points, [&](Vec3 other) { return IsSamePoint(other, point); });
  if (found != points.end()) points.erase(found);
}

}  // namespace game
