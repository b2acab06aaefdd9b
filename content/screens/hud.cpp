/*
 * Builds the HUD straight onto the main canvas: the touch controls, two fixed panels and the
 * particle bursts. Each part comes from a layout, whose children are then looked up by path and
 * handed to the fields of a game component, so a renamed child must be renamed here too. Some
 * clicks are connected here to methods of `InGamePanel`, and other buttons are only handed over as
 * fields. The order matters, because the bursts and the iOS adjustment look up objects inside
 * panels that must already exist.
 */
#include "content/screens/hud.h"

#include "content/cast/rigs.h"
#include "content/screens/control_hint.h"
#include "content/screens/motions.h"
#include "engine/models/icons.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "game/characters/camera/touch_field.h"
#include "game/data/game_manager.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/ui_main_manager.h"

namespace content {
namespace {

void AddControls(SceneObject& canvas) {
  const SceneObject& controls = Layout::Build("hud/controls", canvas);

  auto& joystick = controls.Child("Joystick").Get<Joystick>();
  // The hint asks the joystick on each update whether it is deflected. The joystick is captured by
  // reference and so has to outlive the hint, which is its own child.
  controls.Child("Joystick/Hint").Add<ControlHint>([&joystick] { return joystick.Axes() != Vec2(0); });
  // The picture of the keys is shown on the desktop only.
  controls.Child("Joystick/Hint/Keys").SetActive(Use<Application>().platform == RuntimePlatform::Desktop);

  auto& field = controls.Child("TouchField").Add<TouchField>();
  // Counts as use only while the touch field reports movement, so a finger that rests still
  // doesn't wear the hint out.
  controls.Child("TouchField/Hint").Add<ControlHint>([&field] { return field.TouchDist != Vec2(0); });
}

/// A panel that is there from the start and dims nothing, at the order that its layout gives.
SceneObject& BuildFixedPanel(std::string_view layout, SceneObject& canvas) {
  SceneObject& screen = Layout::Build(layout, canvas);
  // The order is read back from the canvas that the layout made, so that passing the options to
  // `MakePanel` keeps it.
  MakePanel(screen, {.sortingOrder = screen.Get<Canvas>().SortingOrder(),
                     .inPreset = "Fade",
                     .useBackground = false,
                     .startHidden = false});
  return screen;
}

// Expects the button on the object itself, and the icon and the count as its children.
ButtonWeapon& AddWeaponButton(SceneObject& object) {
  auto& weapon = object.Add<ButtonWeapon>();
  weapon.btnUseWeapon = object.Get<Button>();
  weapon.icon = object.Child("Icon").Get<Image>();
  weapon.txtQuantity = object.Child("Count").Get<Text>();
  return weapon;
}

// Buy, steal and sell are kept as whole objects, and their buttons are fetched from them for the
// clicks. Home and the vehicle exit are kept as buttons and get no click handler here.
void WireActions(InGamePanel& hud, const SceneObject& screen) {
  hud.buttonWeapon = AddWeaponButton(screen.Child("Weapon"));
  hud.buyMimbletBtn = screen.Child("Buy");
  hud.stealMimbletBtn = screen.Child("Steal");
  hud.sellMimbletBtn = screen.Child("Sell");
  hud.txtSellMimblet = screen.Child("Sell/Price").Get<Text>();
  hud.btnBackHouse = screen.Child("Home").Get<Button>();
  hud.btnExitVehicle = screen.Child("ExitVehicle").Get<Button>();
  hud.imgExitVehicle = screen.Child("ExitVehicle/Icon").Get<Image>();

  // These connections read the fields set above, so they have to follow them.
  hud.buyMimbletBtn->Get<Button>().onClick.Connect(&hud, &InGamePanel::OnBuyMimblet);
  hud.stealMimbletBtn->Get<Button>().onClick.Connect(&hud, &InGamePanel::OnStealMimblet);
  hud.sellMimbletBtn->Get<Button>().onClick.Connect(&hud, &InGamePanel::OnSellMimblet);
  screen.Child("Jump").Get<Button>().onClick.Connect(&hud, &InGamePanel::OnJump);
}

void WireMenus(InGamePanel& hud, const SceneObject& screen) {
  hud.btnLeaderBoard = screen.Child("Rank").Get<Button>();
  // The rank text is on the button's own object, unlike the progress texts below, which are
  // children.
  hud.txtRankCup = screen.Child("Rank").Get<Text>();
  hud.btnInventory = screen.Child("Inventory").Get<Button>();
  hud.redDotInventory = screen.Child("Inventory/RedDot");
  hud.btnCollection = screen.Child("Collection").Get<Button>();
  hud.txtQuantityMimblet = screen.Child("Collection/Progress").Get<Text>();
  hud.btnUpgrade = screen.Child("Upgrade").Get<Button>();
  hud.redDotUpgrade = screen.Child("Upgrade/RedDot");
  hud.txtPercentUpgrade = screen.Child("Upgrade/Progress").Get<Text>();
  hud.btnRemoveAds = screen.Child("RemoveAds").Get<Button>();
  hud.btnRemoveAds->onClick.Connect(&hud, &InGamePanel::OnNoAds);
}

// Both boosters have the same parts: a button, a video icon and a text for the time.
void WireBoosters(InGamePanel& hud, const SceneObject& screen) {
  hud.btnBonusGold = screen.Child("BonusGold").Get<Button>();
  hud.iconAdsButtonBonusGold = screen.Child("BonusGold/Video");
  hud.txtTimeBonusGold = screen.Child("BonusGold/Time").Get<Text>();
  hud.btnFreezeAI = screen.Child("Freeze").Get<Button>();
  hud.iconAdsButtonFreezeAI = screen.Child("Freeze/Video");
  hud.txtTimeFreezeAI = screen.Child("Freeze/Time").Get<Text>();
}

void WireStock(InGamePanel& hud, const SceneObject& stock) {
  // Wires one counter of the stock. `group` and `count` are references to the panel's own fields,
  // so assigning to them fills the `InGamePanel` directly.
  const auto wire = [&](std::string_view name, std::string model, Ref<SceneObject>& group, Ref<Text>& count) {
    group = stock.Child(name);
    // Makes the counter spring up each time its object is switched on.
    group->Add<PopIn>();
    // The picture is an icon made for the item's model, so it needs no sprite in the layout.
    group->Child("Icon").Get<Image>().sprite = Use<Icons>().Of(std::move(model));
    count = group->Child("Count").Get<Text>();
  };
  // The first name is the child in the layout and the second is the model for the icon. The two
  // fields that follow receive the results.
  wire("Shield", "items/shield", hud.shieldInfo, hud.txtShieldQuantity);
  wire("MagicKey", "items/magic_key", hud.magicKeyInfo, hud.txtMagicKeyQuantity);
  wire("BearTrap", "items/bear_trap", hud.bearTrapUsed, hud.txtBearTrapUsedQuantity);
  wire("SpikeTrap", "items/spike_trap", hud.spikeTrapUsed, hud.txtSpikeTrapUsedQuantity);
  wire("GunTurret", "items/gun_turret", hud.gunTurretUsed, hud.txtGunTurretUsedQuantity);
}

void AddInGamePanel(SceneObject& canvas) {
  SceneObject& screen = BuildFixedPanel("hud/in_game", canvas);
  auto& hud = screen.Add<InGamePanel>();
  WireActions(hud, screen);
  WireMenus(hud, screen);
  WireBoosters(hud, screen);
  WireStock(hud, screen.Child("Stock"));
  // These objects get the same spring as the stock's counters, which receive theirs in
  // `WireStock`.
  for (const char* name :
       {"Buy", "Steal", "Sell", "Home", "ExitVehicle", "Inventory/RedDot", "Upgrade/RedDot"}) {
    screen.Child(name).Add<PopIn>();
  }
}

/// The iOS mode has one character and never asks. Elsewhere a silhouette waits for the choice.
void DressAvatarStandIn(Image& image) {
  // Black at 0.3 opacity turns the man's avatar into a faint silhouette. On iOS the picture keeps
  // the layout's colour.
  constexpr Color kSilhouette{0, 0, 0, 0.3f};
  image.sprite = Config().is_ios ? IosAvatar() : AvatarOf(SexType::Man);
  if (!Config().is_ios) image.color = kSilhouette;
}

void AddInfoBar(SceneObject& canvas) {
  SceneObject& screen = BuildFixedPanel("hud/info_bar", canvas);
  auto& bar = screen.Add<InfoPanel>();
  bar.btnOutFit = screen.Child("Outfit").Get<Button>();
  bar.btnSetting = screen.Child("Settings").Get<Button>();
  bar.txtGold = screen.Child("Gold").Get<Text>();
  bar.imgAvatar = screen.Child("Avatar/Face").Get<Image>();
  // Kept as an object of its own beside the face, and dressed on the next line before any choice
  // is known.
  bar.avatarStandIn = screen.Child("Avatar/StandIn");
  DressAvatarStandIn(bar.avatarStandIn->Get<Image>());
  bar.defaultAva = AvatarOf(SexType::Man);
  bar.girlDefaultAva = AvatarOf(SexType::Woman);
}

/// The iOS mode has no outfits, so the next button along takes their button's place.
void CloseOutfitGap(const SceneObject& canvas) {
  // Both paths start at the canvas, so the info bar and the in-game panel have to be built before
  // this runs. The anchored position is copied as it is, which puts the button in the right place
  // only if both rectangles are anchored alike.
  const Vec2 place = canvas.Child("InfoPanel/Outfit").Get<RectTransform>().AnchoredPosition();
  canvas.Child("InGamePanel/RemoveAds").Get<RectTransform>().SetAnchoredPosition(place);
}

void AddBursts(UIMainManager& ui) {
  const SceneObject& bursts = Layout::Build("hud/bursts", ui.Object());
  ui.goldEffect = bursts.Child("Gold").Get<UiParticles>();
  // The target is the icon inside a panel that was built earlier, and that icon bounces when the
  // particles arrive.
  FlyTo(*ui.goldEffect, ui.Object().Child("InfoPanel/Gold/Icon"));
  ui.cupEffetc = bursts.Child("Cups").Get<UiParticles>();
  FlyTo(*ui.cupEffetc, ui.Object().Child("InGamePanel/Rank/Icon"));
  // The gems get no target here, so no icon bounces for them.
  ui.gemEffect = bursts.Child("Gems").Get<UiParticles>();
}

}  // namespace

void BuildHud(UIMainManager& ui) {
  AddControls(ui.Object());
  AddInGamePanel(ui.Object());
  AddInfoBar(ui.Object());
  // Runs after both panels are there, since it moves a button of one to a place in the other.
  if (Config().is_ios) CloseOutfitGap(ui.Object());
  AddBursts(ui);
}

}  // namespace content
