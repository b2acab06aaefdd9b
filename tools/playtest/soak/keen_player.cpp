/*
 * Plays the game one decision at a time. PlayOn answers popups and clears the screen, then tries
 * errands in order of urgency and stops at the first that gets something done. Errands that can
 * wait are kept in _chores with a due time, and their answer decides how soon they come round
 * again. Videos depend on FeelsLikeVideos, which goes by the run's clock, while random choices
 * draw on the shared Dice.
 */
#include "tools/playtest/soak/keen_player.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/data/game_manager.h"
#include "game/data/object_pool.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/shortcuts.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/ui/notices/rating.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/boosters/booster_reward.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/locks/lock_base.h"
#include "game/world/pickups/treasure_chests.h"
#include "game/world/pickups/unlock_pickups.h"
#include "game/world/traps/trap_reward.h"
#include "game/world/traps/trap_stock.h"

namespace playtest {
namespace {

using autoplay::Pilot;

// A chore that found nothing to do is tried again after this time, not after its own interval.
constexpr double kRetrySeconds = 10;

float DistanceTo(const Component& thing) { return Distance(thing.Object().Position(), Pilot::Position()); }

template <class T>
T* Nearest() {
  // Null when the scene holds none, so callers test the result before they use it.
  const std::vector<Ref<T>> all = Use<Scene>().FindAll<T>();
  return all.empty() ? nullptr
                     : std::ranges::min(all, {}, [](const Ref<T>& each) { return DistanceTo(*each); }).Get();
}

const UnlockCell& AnyCellOf(SceneObject& content, Dice& dice) {
  // The content must hold at least one cell, as the roll divides by the length of the list.
  return *dice.Pick(content.FindAllInChildren<UnlockCell>());
}

}  // namespace

KeenPlayer::KeenPlayer(Pilot& pilot, Dice& dice, bool guardsHouse)
    : _pilot(pilot), _run(pilot.Run()), _dice(dice), _guardsHouse(guardsHouse) {
  using Self = KeenPlayer;
  // The number is the interval, and also the time of the first attempt, since dueAt starts out
  // equal to it. Of two chores due at the same moment the one listed first goes first, so
  // OpenSecondFloor precedes VisitShowcase at 60 seconds.
  _chores = {{&Self::CollectGold, 70},     {&Self::OpenChest, 150},    {&Self::Steal, 110},
             {&Self::OpenSecondFloor, 60}, {&Self::VisitShowcase, 60}, {&Self::UseBooster, 130},
             {&Self::FetchPickup, 170},    {&Self::VisitStand, 280},   {&Self::TendInventory, 200},
             {&Self::ChangeOutfit, 330},   {&Self::Browse, 240}};
  if (guardsHouse) _chores.push_back({&Self::SetTrap, 120});
}

void KeenPlayer::PlayOn() {
  AnswerPopup();
  if (!_pilot.ClearScreen()) return _run.Step();
  // What is carried goes home before anything else. If that fails, the errands below still get
  // their turn.
  if (PlayerAction().IsCarrying() && _pilot.CarryHome()) return;
  // The order is the priority, and the first success ends the turn. Only when none of the four has
  // anything to do does a whole second pass.
  if (ChaseThief() || Upgrade() || DoNextChore() || Shop()) return _run.Step();
  _run.StepSeconds(1);
}

bool KeenPlayer::DoNextChore() {
  // Between two chores there is always a look at the road.
  Chore& chore = *std::ranges::min_element(_chores, {}, &Chore::dueAt);
  if (chore.dueAt > _run.Seconds()) return false;
  const bool isDone = (this->*chore.attempt)();
  // Counted from the end of the attempt, however long it took. CollectGold done at second 100 is
  // due again at 170, and at 110 if there was nothing to collect.
  chore.dueAt = _run.Seconds() + (isDone ? chore.everySeconds : kRetrySeconds);
  if (isDone) {
    AnswerPopup();
    Shop();
  }
  return isDone;
}

void KeenPlayer::AnswerPopup() {
  const BaseUI* popup = Pilot::Popup();
  // A declined chest offer falls through to the rating test, which then fails, so the panel is
  // left as it is.
  if (popup == Ui().treasureChestPanel.Get() && FeelsLikeVideos() && _dice.OneIn(2)) {
    if (_pilot.Tap(*Ui().treasureChestPanel->claimX2)) _pilot.WatchAd();
  } else if (popup == Ui().rating.Get() && _pilot.Tap(*Ui().rating->star.back()->Parent())) {
    _pilot.TapOnSheet("ReviewSubmit");
  }
}

bool KeenPlayer::FeelsLikeVideos() const {
  constexpr double kSpellSeconds = 300;
  // At 650 seconds the spell is 650 / 300 = 2, and 2 % 3 is 2, so no video is watched from 600 to
  // 900 seconds. The two spells before it allow them, and the pattern repeats.
  return static_cast<int>(_run.Seconds() / kSpellSeconds) % 3 != 2;
}

bool KeenPlayer::WatchAt(const ProgressReward& ring) {
  // The ring has to be filled before there is a video to watch. False may mean no mood for videos,
  // a ring not filled or a video not watched.
  return FeelsLikeVideos() && _pilot.FillRing(ring) && _pilot.WatchAd();
}

bool KeenPlayer::Lock() {
  if (!_guardsHouse || !PlayerHouse().IsUnlocked()) return false;
  // About one time in five the video ring is tried first. If that comes to nothing, the house is
  // locked the ordinary way.
  if (_dice.OneIn(5) && WatchAt(*PlayerHouse().GroundFloor().lockBaseReward->progressReward)) return true;
  return _pilot.LockHouse();
}

bool KeenPlayer::ChaseThief() {
  constexpr float kWorthChasing = 40;
  constexpr double kChaseSeconds = 12;
  if (!_guardsHouse) return false;
  for (const Ref<BotController>& bot : Houses().botLists) {
    // Null while the bot has no slot in its sights, so it is tested before its house is looked at.
    const Ref<Slot> loot = bot->_botAction->_StealSlot;
    if (loot && loot->_house->IsPlayers() && DistanceTo(*bot) < kWorthChasing) {
      return _pilot.Strike(*bot, kChaseSeconds);
    }
  }
  return false;
}

bool KeenPlayer::SetTrap() {
  // Takes the first kind in the order of kTrapKinds of which at least one is held.
  const auto trap =
      std::ranges::find_if(kTrapKinds, [](WeaponType kind) { return TrapStock::Held(kind) > 0; });
  if (trap == kTrapKinds.end()) return false;
  HeadHome();
  if (_pilot.WalkTo(PlayerHouse().GetCollectionTransform().Position(), 2) && _pilot.Wield(*trap)) {
    _pilot.Tap(*Hud().buttonWeapon->btnUseWeapon);
  }
  // The sword comes back to hand whether or not the trap was used. The chore counts as done either
  // way, so the next try waits the full interval.
  _pilot.Wield(WeaponType::Sword);
  return true;
}

bool KeenPlayer::OpenChest() {
  const TreasureChestReward* chest = Nearest<TreasureChestReward>();
  if (!chest) return false;
  if (chest->chest.UnlockType == UnlockType::Free) {
    _pilot.Follow(chest->Object(), [&] { return DistanceTo(*chest) < 1; });
  } else if (!WatchAt(*chest->progressReward)) {
    return false;
  }
  // DoNextChore calls AnswerPopup straight after this, so the chest's panel is given a moment to
  // appear.
  _run.StepUntil(Pilot::Popup, 1);
  return true;
}

bool KeenPlayer::FetchPickup() {
  const RingPickup* booster = Nearest<BoosterReward>();
  const RingPickup* trap = Nearest<TrapReward>();
  // The kind is drawn before it is known whether one exists. With only a trap in town, about half
  // the tries find nothing and are repeated after kRetrySeconds.
  const RingPickup* pickup = _dice.OneIn(2) ? booster : trap;
  return pickup && WatchAt(*pickup->progressReward);
}

bool KeenPlayer::VisitStand() {
  constexpr int kMostVideos = 3;
  const UnlockPickup* stand = Nearest<UnlockPickup>();
  // The stand is asked again before each video whether it is live. One video is enough for the
  // visit to count as done.
  int videos = 0;
  while (stand && stand->IsLive() && videos < kMostVideos && WatchAt(*stand->progressReward)) ++videos;
  return videos > 0;
}

bool KeenPlayer::UseBooster() {
  const Button& button = *(_dice.OneIn(3) ? Hud().btnFreezeAI : Hud().btnBonusGold);
  return FeelsLikeVideos() && button.IsLive() && _pilot.Tap(button) && _pilot.WatchAd();
}

bool KeenPlayer::TendInventory() {
  const InventoryPanel& panel = *Ui().inventoryPanel;
  const bool isVehicles = _dice.OneIn(2);
  if (!FeelsLikeVideos() || !_pilot.Open(*Hud().btnInventory, panel)) return false;
  // From here on the panel has been opened, so the chore counts as done even if a tap fails.
  if (!_pilot.Tap(*(isVehicles ? panel.btnVehicle : panel.btnPet))) return true;
  const UnlockCell& cell = AnyCellOf(*(isVehicles ? panel.contentVehicle : panel.contentPet), _dice);
  while (cell.iconLock->IsActive() && _pilot.Tap(*cell.slotButton) && _pilot.WatchAd()) _run.StepSeconds(1);
  // A pet, or a vehicle not yet chosen, is tapped each time. A vehicle already chosen is tapped
  // again only about one time in three.
  if (!isVehicles || !cell.imgFrameChoose->IsActive() || _dice.OneIn(3)) _pilot.Tap(*cell.slotButton);
  return true;
}

bool KeenPlayer::ChangeOutfit() {
  const OutfitPanel& panel = *Ui().outfitPanel;
  if (!FeelsLikeVideos() || !_pilot.Open(*Ui().infoPanel->btnOutFit, panel)) return false;
  const UnlockCell& cell = AnyCellOf(*panel.contentOutfit, _dice);
  // The lock is looked at twice: before the video to see whether one is needed, and after it to
  // see whether another is. A cell that is already open gets a single tap.
  while (_pilot.Tap(*cell.slotButton) && cell.iconLock->IsActive() && _pilot.WatchAd() &&
         cell.iconLock->IsActive()) {
    _run.StepSeconds(1);
  }
  return true;
}

bool KeenPlayer::Browse() {
  constexpr double kLookSeconds = 2;
  const UIMainManager& ui = Ui();
  switch (_dice.Roll(3)) {
    case 0:
      if (_pilot.Open(*Hud().btnCollection, *ui.collectionPanel)) _pilot.Tap(*ui.collectionPanel->btnGolden);
      break;
    case 1: _pilot.Open(*Hud().btnLeaderBoard, *ui.leaderBoardPanel); break;
    default:
      if (_pilot.Open(*ui.infoPanel->btnSetting, *ui.settingPanel)) _pilot.Tap(*ui.settingPanel->btnMusic);
  }
  // The pause follows even if no panel opened, and the chore still counts as done.
  _run.StepSeconds(kLookSeconds);
  return true;
}

}  // namespace playtest
