/*
 * Builds the inventory, outfit shop, leaderboard, book, upgrade and ad break panels on the main
 * canvas. Each builder follows one path: BuildPanel makes the objects from a layout and registers
 * them with the HUD fader, then the builder adds the game's panel component and points its fields
 * at named children. The names used here must therefore match those in the layout. Rank rows and
 * requirement cells are also handed over as prefabs, with the same wiring function as the ones
 * that stand in the layout.
 */
#include "content/screens/big_panels.h"

#include "content/screens/book_stage.h"
#include "content/screens/hud_fader.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/leaderboard/leader_board_item.h"
#include "game/leaderboard/leader_board_manager.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/slot_bonus_reward.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/slot_upgrade.h"
#include "game/ui/upgrade/upgrade_panel.h"

namespace content {
namespace {

// A panel with a higher number lies over one with a lower, so the ad break covers the others built
// here.
enum SortingOrder {
  kInventory = 30,
  kOutfits = 35,
  kLeaderboard = 40,
  kBook = 45,
  kUpgrade = 50,
  kAdBreak = 60
};

/// Beside the character, who stays undimmed. The layout brings a clear shield that keeps taps from the HUD.
PanelOptions AtTheSide(SortingOrder order, std::string_view preset = "SlideRight") {
  return {.sortingOrder = order, .inPreset = preset, .useBackground = false};
}

// Panels on one canvas share a single fader, added with the first of them; it is told of each new
// panel.
SceneObject& BuildPanel(SceneObject& canvas, std::string_view layout, const PanelOptions& options) {
  SceneObject& root = Layout::Build(layout, canvas);
  canvas.GetOrAdd<HudFader>().YieldTo(MakePanel(root, options));
  return root;
}

void BuildInventory(SceneObject& canvas) {
  SceneObject& root = BuildPanel(canvas, "panels/inventory", AtTheSide(kInventory));
  auto& panel = root.Add<InventoryPanel>();
  // One name yields three lookups: `Weapon` finds the button WeaponTab, the board Weapons and the
  // Content inside that board.
  const auto wireTab = [&root](const std::string& name, auto& button, auto& face, auto& board,
                               auto& content) {
    button = root.Child(name + "Tab").Get<Button>();
    // `template` is needed because the button's type depends on an `auto` parameter.
    face = button->Object().template Get<Image>();
    board = root.Child(name + "s");
    content = board->Child("Content");
  };
  wireTab("Weapon", panel.btnWeapon, panel.imgBtnWeapon, panel.boardWeapon, panel.contentWeapon);
  wireTab("Vehicle", panel.btnVehicle, panel.imgBtnVehicle, panel.boardVehicle, panel.contentVehicle);
  wireTab("Pet", panel.btnPet, panel.imgBtnPet, panel.boardPet, panel.contentPet);
  panel.btnClose = root.Child("Close").Get<Button>();
  panel.colorActive = Color::Hex(0x4DBBFF);
  panel.colorDeactive = Color::Hex(0xA3ABC2);
}

void BuildOutfitShop(SceneObject& canvas) {
  SceneObject& root = BuildPanel(canvas, "panels/outfits", AtTheSide(kOutfits));
  auto& panel = root.Add<OutfitPanel>();
  panel.btnClose = root.Child("Close").Get<Button>();
  panel.contentOutfit = root.Child("Content");
}

void BuildBook(SceneObject& canvas) {
  SceneObject& root = BuildPanel(canvas, "panels/book", {.sortingOrder = kBook});
  auto& panel = root.Add<CollectionPanel>();
  // Unlike in the inventory, the board carries the bare name, and the tab has a child of its own
  // for its active look.
  const auto wireTab = [&root](const std::string& name, auto& button, auto& active, auto& board,
                               auto& content) {
    button = root.Child(name + "Tab").Get<Button>();
    active = button->Object().Child("Active");
    board = root.Child(name);
    content = board->Child("Content");
  };
  wireTab("Normal", panel.btnNormal, panel.btnNormalActive, panel.boardNormal, panel.contentNormal);
  wireTab("Golden", panel.btnGolden, panel.btnGoldenActive, panel.boardGolden, panel.contentGolden);
  wireTab("Diamond", panel.btnDiamond, panel.btnDiamondActive, panel.boardDiamond, panel.contentDiamond);
  wireTab("Rainbow", panel.btnRainbow, panel.btnRainbowActive, panel.boardRainbow, panel.contentRainbow);
  panel.btnClose = root.Child("Close").Get<Button>();
  // The stage may be inactive, so the search includes such objects; it must be in the scene before
  // the panels are built. This comes last, when the panel's fields are set.
  Ref<BookStage>(Use<Scene>().Find<BookStage>(Include::Inactive))->ShowIn(panel);
}

// Serves both the cells made from the prefab and the gold line that is part of the layout.
SlotUpgrade& AddRequirement(SceneObject& object) {
  auto& cell = object.Add<SlotUpgrade>();
  cell.icon = object.Child("Picture").Get<Image>();
  cell.txt = object.Child("Amount").Get<Text>();
  cell.txtNameSlot = object.Child("Kind").Get<Text>();
  cell.check = object.Child("Check");
  return cell;
}

void BuildRequirement(SceneObject& root) {
  Layout::Apply("cells/requirement", root);
  AddRequirement(root);
}

void BuildUpgrade(SceneObject& canvas) {
  SceneObject& root = BuildPanel(canvas, "panels/upgrade", {.sortingOrder = kUpgrade});
  auto& panel = root.Add<UpgradePanel>();
  panel.btnClose = root.Child("Close").Get<Button>();
  panel.board = root.Child("Board");
  panel.topLevelNotice = root.Child("TopLevel");
  panel.txtLevel = root.Child("Level").Get<Text>();
  panel.btnUpgrade = root.Child("Upgrade").Get<Button>();
  panel.imgBtnUpgrade = root.Child("Upgrade").Get<Image>();

  panel._SlotUpgradePrefab = {"SlotUpgrade", BuildRequirement};
  panel.upgradeNeed = root.Child("Needs");
  panel.slotGoldNeed = AddRequirement(root.Child("GoldNeed"));
  // The gold line has a fixed picture and name, so both are set here, and the amount and the check
  // are left open.
  panel.slotGoldNeed->icon->sprite = Sprite::Named("coins");
  panel.slotGoldNeed->txtNameSlot->text = "Gold";

  // The value is looked up inside its line, so the four lines can each have a child called Value.
  const auto wireBenefit = [&root](std::string_view name, Ref<SceneObject>& line, Ref<Text>& value) {
    line = root.Child(name);
    value = line->Child("Value").Get<Text>();
  };
  wireBenefit("Profit", panel.slotProfit, panel.txtProfit);
  wireBenefit("LockTime", panel.slotLockTime, panel.txtLockTime);
  wireBenefit("Luck", panel.slotLuck, panel.txtLuck);
  wireBenefit("OfflineEarn", panel.slotOfflineEarn, panel.txtOfflineEarn);
}

// The row needs all three medals and the player's mark as children; which of them show is not
// decided here.
LeaderBoardItem& AddRankRow(SceneObject& object) {
  auto& row = object.Add<LeaderBoardItem>();
  row.rect = object.Get<RectTransform>();
  row.nationImage = object.Child("Flag").Get<Image>();
  row.cupPointText = object.Child("Cups").Get<Text>();
  row.nameText = object.Child("Name").Get<Text>();
  row.rankText = object.Child("Rank").Get<Text>();
  row.Rank1Image = object.Child("Gold").Get<Image>();
  row.Rank2Image = object.Child("Silver").Get<Image>();
  row.Rank3Image = object.Child("Bronze").Get<Image>();
  row.playerIndicator = object.Child("Player").Get<Image>();
  return row;
}

void BuildRankRow(SceneObject& root) {
  Layout::Apply("cells/rank", root);
  AddRankRow(root);
}

void BuildLeaderboard(SceneObject& canvas) {
  SceneObject& root = BuildPanel(canvas, "panels/leaderboard", AtTheSide(kLeaderboard, "SlideBottom"));
  auto& panel = root.Add<LeaderBoardPanel>();
  panel.leaderboardPanel1 = root.Child("List");
  panel.scrollRect = root.Child("View").Get<ScrollView>();
  panel.itemsContainer = root.Child("Content");
  // The layout group sits on the container of the rows, so the container has to be set first.
  panel.grid = panel.itemsContainer->Get<VerticalLayoutGroup>();
  panel.itemPrefab = {"LeaderBoardItem", BuildRankRow};
  panel.externalPlayerItem = AddRankRow(root.Child("RisingRow"));
  root.Child("Close").Get<Button>().onClick.Connect(&panel, &LeaderBoardPanel::Close);

  // The manager goes on the canvas and not inside the panel, so it does not depend on the panel's
  // root being active.
  auto& manager = canvas.AddChild("LeaderBoardManager").Add<LeaderBoardManager>();
  // Panel and manager hold each other, so both have to exist before the links are set.
  manager.leaderboardPanel = panel;
  manager.leaderboardPanel1 = panel.leaderboardPanel1;
  panel.leaderboardManager = manager;
}

SlotBonusReward& AddRung(SceneObject& object) {
  auto& rung = object.Add<SlotBonusReward>();
  rung.imgIcon = object.Child("Icon").Get<Image>();
  rung.txtAward = object.Child("Award").Get<Text>();
  rung.check = object.Child("Check");
  rung.arrow = object.Child("Arrow");
  // One pulse grows to 1.18 in 0.45 seconds and shrinks back in the same time.
  rung.iconAnim = Tweens::Scale(rung.imgIcon->Object(), Vec3(1.18f), 0.45f);
  // Paused from the start, so the icon rests until the tween is resumed.
  rung.iconAnim.SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo).SetRealTime().Pause();
  return rung;
}

// The panel has two boards, one for the reward and one for the videos, and each has its own rungs,
// wired by AddRung.
void BuildAdBreak(SceneObject& canvas) {
  SceneObject& root = BuildPanel(canvas, "panels/ad_break", AtTheSide(kAdBreak));
  auto& panel = root.Add<AdsBonusRewardPanel>();
  panel.boardGetReward = root.Child("Reward");
  panel.coolDown = root.Child("CoolDown");
  panel.takeReward = root.Child("TakeReward");
  panel.txtCount = root.Child("Count").Get<Text>();
  panel.btnGetBonus = root.Child("Claim").Get<Button>();
  panel.imgButtonGetBonus = root.Child("Claim").Get<Image>();
  panel.btnRemoveAds = root.Child("RemoveAds").Get<Button>();
  panel.imgButtonRemoveAds = root.Child("RemoveAds").Get<Image>();
  // The rungs are kept in the order of the layout, so reordering them there changes which step is
  // which.
  for (SceneObject* rung : root.Child("Reward/Rungs").Children())
    panel.listSlotBonus.push_back(AddRung(*rung));

  panel.boardRemoveAds = root.Child("Videos");
  panel.btnClose = root.Child("Close").Get<Button>();
  panel.btnWatchVideo = root.Child("Watch").Get<Button>();
  panel.txtCountAds = root.Child("VideosLeft").Get<Text>();
  // Takes every image below Links, so a picture added there counts as a line too.
  panel.listLines = root.Child("Links").FindAllInChildren<Image>();
  for (SceneObject* rung : root.Child("Videos/Rungs").Children())
    panel.listSlotRemoveAds.push_back(AddRung(*rung));
}

}  // namespace

void BuildBigPanels(UIMainManager& ui) {
  SceneObject& canvas = ui.Object();
  BuildInventory(canvas);
  BuildOutfitShop(canvas);
  BuildLeaderboard(canvas);
  BuildBook(canvas);
  BuildUpgrade(canvas);
  BuildAdBreak(canvas);
}

}  // namespace content
