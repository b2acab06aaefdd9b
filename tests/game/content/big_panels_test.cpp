/*
 * Opens the large panels from their buttons and checks that they cover the HUD, that Escape closes
 * them and that the collection's camera runs only when needed. The first test taps an opener,
 * looks for a reachable point on the HUD and closes the panel again, so the cases don't build on
 * each other. The second goes through the creatures in the game data and projects each model's
 * bounds into the picture.
 */
#include "content/screens/book_stage.h"
#include "engine/models/model_renderer.h"
#include "engine/render/camera.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/collection/render_model_manager.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/mimblets/mimblet_model.h"
#include "tests/game/content/panels_test.h"

namespace game {
namespace {

using BigPanelsTest = PanelsTest;

TEST_F(BigPanelsTest, EachKeepsTapsFromTheHudUntilEscapeClosesIt) {
  const std::pair<Ref<Button>, Ref<BaseUI>> cases[] = {{Hud().btnInventory, *Ui().inventoryPanel},
                                                       {Ui().infoPanel->btnOutFit, *Ui().outfitPanel},
                                                       {Hud().btnLeaderBoard, *Ui().leaderBoardPanel},
                                                       {Hud().btnCollection, *Ui().collectionPanel},
                                                       {Hud().btnUpgrade, *Ui().upgradePanel}};
  for (const auto& [opener, panel] : cases) {
    SCOPED_TRACE(panel->Object().name);
    Tap(opener);
    EXPECT_TRUE(panel->IsVisible());
    // The leaderboard button stands in for the HUD in all cases, whichever button opened the
    // panel.
    EXPECT_FALSE(ReachablePoint(Hud().btnLeaderBoard->Object()));
    Press(Key::Escape);
    EXPECT_FALSE(Ui().IsAnyPopupActive());
    // The opener itself must be free again, including the outfit button, which belongs to the info
    // panel and not to the HUD.
    EXPECT_TRUE(ReachablePoint(opener->Object()));
  }
}

TEST_F(BigPanelsTest, TheBookFilmsEveryCreatureWholeAndOnlyWhileItIsOpen) {
  // Inactive objects are included because the stage is looked up before the book has been opened.
  const auto& stage = *Use<Scene>().Find<content::BookStage>(Include::Inactive);
  const auto& camera = stage.Object().Get<Camera>();
  EXPECT_FALSE(camera.IsLive());
  Tap(Hud().btnCollection);
  EXPECT_TRUE(camera.IsLive());

  for (const RawMimblet& row : Game().rawMimbletData.rawMimblets) {
    // Rows without a creature and the other variants are skipped, so each creature is shown once
    // in its normal form.
    if (row.MimbletType == MimbletType::None || row.VariantType != VariantType::Normal) continue;
    Ui().collectionPanel->Toggle(row.MimbletType);
    // The turntable and camera get one frame to take up the new model before it is measured.
    Step();
    const auto& model = *stage.turntable->CurrentModel()->Object().FindInChildren<ModelRenderer>();
    // The model's own bounds are carried into world space, because the camera projects world
    // positions.
    const Bounds bounds = model.GetModel().GetBounds().Transformed(model.Object().WorldPose().Matrix());
    const Rect picture{Vec2(0), camera.target->Size()};
    // Both extreme corners must land inside the picture. A corner without a screen position makes
    // value() throw, which fails the test as well.
    EXPECT_TRUE(picture.Contains(camera.WorldToScreen(bounds.min).value())) << row.Name;
    EXPECT_TRUE(picture.Contains(camera.WorldToScreen(bounds.max).value())) << row.Name;
  }

  Press(Key::Escape);
  EXPECT_FALSE(camera.IsLive());
}

}  // namespace
}  // namespace game
