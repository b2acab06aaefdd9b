/*
 * Builds the pop-up panels on the canvas, each from a layout of its own. `BuildPanel` does the
 * common work: it makes the layout, turns it into a panel with one of three sets of options, and
 * adds the component that runs it. The functions below then fill that component's fields and
 * connect its clicks through child paths, which have to match the layout. The two toasts at the
 * end need nothing beyond `BuildPanel`.
 */
#include "content/screens/popups.h"

#include "content/cast/rigs.h"
#include "content/screens/motions.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/data/loading/network_error_panel.h"
#include "game/ui/notices/rating.h"
#include "game/ui/notices/select_skin_panel.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/notices/warning_panel.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/settings/setting_panel.h"

namespace content {
namespace {

// Leaves `useBackground` at its default, while the two sets below switch it off.
constexpr PanelOptions kDialog{.inPreset = "Pop"};
constexpr PanelOptions kToast{.inPreset = "Toast", .useBackground = false};
constexpr PanelOptions kBanner{.inPreset = "Pop", .useBackground = false};

/// The layout gives the sorting order.
template <class Panel>
Panel& BuildPanel(std::string_view layout, SceneObject& canvas, PanelOptions options) {
  SceneObject& screen = Layout::Build(layout, canvas);
  // Replaces any order in the options, which are passed by value, so the shared constants stay as
  // they are.
  options.sortingOrder = screen.Get<Canvas>().SortingOrder();
  MakePanel(screen, options);
  return screen.Add<Panel>();
}

// Takes the panel's component and a path below its object, such as "Sound/Switch" for a switch
// within a row.
Button& ButtonOf(const Component& panel, std::string_view path) {
  return panel.Object().Child(path).Get<Button>();
}

Text& TextOf(const Component& panel, std::string_view path) { return panel.Object().Child(path).Get<Text>(); }

// Sets the picture and returns the button on the card itself, so the whole card can be tapped.
Button& ShowPortrait(SceneObject& card, SexType sex) {
  card.Child("Portrait").Get<Image>().sprite = PortraitOf(sex);
  return card.Get<Button>();
}

void AddCharacterChoice(SceneObject& canvas) {
  auto& panel = BuildPanel<SelectSkinPanel>("popups/select_skin", canvas, kDialog);
  panel.btnSelectMen = ShowPortrait(panel.Object().Child("Man"), SexType::Man);
  panel.btnSelectWomen = ShowPortrait(panel.Object().Child("Woman"), SexType::Woman);
}

// Adds the component to the button's own object, which is also the track: its rectangle and image
// are the track's, and the handle and the two labels are children.
ButtonSetting& AddSwitch(const Button& track) {
  SceneObject& object = track.Object();
  auto& setting = object.Add<ButtonSetting>();
  setting.textOn = object.Child("On");
  setting.textOff = object.Child("Off");
  setting.rectButton = object.Get<RectTransform>();
  setting.rectHandle = object.Child("Handle").Get<RectTransform>();
  setting.imageButton = object.Get<Image>();
  return setting;
}

void AddSettings(SceneObject& canvas) {
  auto& panel = BuildPanel<SettingPanel>("popups/settings", canvas, kDialog);
  panel.btnClose = ButtonOf(panel, "Close");
  panel.btnSound = ButtonOf(panel, "Sound/Switch");
  panel.btnMusic = ButtonOf(panel, "Music/Switch");
  panel.btnVibrate = ButtonOf(panel, "Vibration/Switch");
  // `AddSwitch` builds on the buttons that were looked up above, so those fields have to be set
  // first.
  panel.btnSettingSound = AddSwitch(*panel.btnSound);
  panel.btnSettingMusic = AddSwitch(*panel.btnMusic);
  panel.btnSettingVibrate = AddSwitch(*panel.btnVibrate);
}

void AddNoAdsOffer(SceneObject& canvas) {
  auto& panel = BuildPanel<NoAdsPanel>("popups/no_ads", canvas, kDialog);
  panel.bonusGoldTxt = TextOf(panel, "Bonus/Amount");
  // The price is written on the buy button itself, so the text and the button share one path.
  panel.dolarTxt = TextOf(panel, "Buy");
  ButtonOf(panel, "Buy").onClick.Connect(&panel, &NoAdsPanel::OnBuy);
  // Declining and closing lead to the same handler.
  ButtonOf(panel, "NoThanks").onClick.Connect(&panel, &NoAdsPanel::OnNoThanks);
  ButtonOf(panel, "Close").onClick.Connect(&panel, &NoAdsPanel::OnNoThanks);
}

void AddChestReward(SceneObject& canvas) {
  auto& panel = BuildPanel<TreasureChestPanel>("popups/treasure_chest", canvas, kDialog);
  panel.textGold = TextOf(panel, "Gold");
  panel.claimX1 = ButtonOf(panel, "Claim");
  panel.claimX2 = ButtonOf(panel, "ClaimDouble");
  // The rays turn only between the panel's opening and closing animations.
  SpinWhileShown(panel.Object().Child("Rays"), panel.UiElement());
}

void AddRating(SceneObject& canvas) {
  auto& panel = BuildPanel<Rating>("popups/rating", canvas, kDialog);
  // The order of the children matters: it is the order of the `star` list, and the last child
  // counts as the fifth star.
  const auto stars = panel.Object().Child("Stars").Children();
  for (SceneObject* star : stars) {
    panel.star.emplace_back(star->Child("Lit"));
    // Only the last star leads to `FiveStar`. With five stars, the first four call `Close`. The
    // comparison is between pointers from the same list.
    star->Get<Button>().onClick.Connect(&panel, star == stars.back() ? &Rating::FiveStar : &Rating::Close);
  }
  // The close button calls `Hide`, not the `Close` that the lower stars use.
  ButtonOf(panel, "Close").onClick.Connect(&panel, &Rating::Hide);
}

void AddOfflineNotice(SceneObject& canvas) {
  auto& panel = BuildPanel<NetworkErrorPanel>("popups/offline", canvas, kDialog);
  ButtonOf(panel, "Retry").onClick.Connect(&panel, &NetworkErrorPanel::OnTap);
}

// Keeps the opacity group of the inner banner, not of the whole panel, along with the text of the
// message.
void AddWarning(SceneObject& canvas) {
  auto& panel = BuildPanel<WarningPanel>("popups/warning", canvas, kBanner);
  panel.canvasGroup = panel.Object().Child("Banner").Get<CanvasGroup>();
  panel.warningText = TextOf(panel, "Message");
}

}  // namespace

void BuildPopups(SceneObject& canvas) {
  AddSettings(canvas);
  AddNoAdsOffer(canvas);
  AddChestReward(canvas);
  AddRating(canvas);
  AddCharacterChoice(canvas);
  AddOfflineNotice(canvas);
  AddWarning(canvas);
  // The returned panels are ignored, because these two have no fields or clicks to wire here.
  BuildPanel<NotEnoughMoneyPanel>("popups/not_enough_gold", canvas, kToast);
  BuildPanel<NoEmptySlotPanel>("popups/house_full", canvas, kToast);
}

}  // namespace content
