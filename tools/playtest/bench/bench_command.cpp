#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/characters/bots/bot_controller.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/shortcuts.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tools/playtest/bench/frame_meter.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

/// A stretch of the route, reported on a line of its own.
struct Stretch {
  const char* name;
  void (*play)(Pilot&);
};

/// A whole turn on the spot, so that whichever view costs most from here is among the frames.
void LookAround(Pilot& pilot) {
  constexpr int kDrags = 8;
  for (int drag = 0; drag < kDrags; ++drag) Must(pilot.ClearScreen() && pilot.TurnCamera(360.0f / kDrags));
}

void Travel(Pilot& pilot, Vec3 point) { Must(pilot.LookAt(point) && pilot.WalkTo(point, 2)); }

/// The worst view in town is from the back of a full floor, past all its mimblets toward the other houses.
void VisitBothFloors(Pilot& pilot) {
  constexpr float kBackOfRoom = 24;
  LookAround(pilot);
  for (const Ref<FloorManager>& floor : PlayerHouse().floors) {
    Travel(pilot, floor->Object().Position() - floor->Object().Forward() * kBackOfRoom);
    LookAround(pilot);
  }
  Must(pilot.GoHome());
}

void OpenEachPanel(Pilot& pilot) {
  const auto visit = [&](Ref<Button> button, const BaseUI& panel, std::vector<Ref<Button>> tabs = {}) {
    Must(pilot.Open(*button, panel));
    for (const Ref<Button>& tab : tabs) {
      Must(pilot.Tap(*tab));
      pilot.Run().StepSeconds(0.5);
    }
    Must(pilot.ClearScreen());
  };
  const UIMainManager& ui = Ui();
  const CollectionPanel& book = *ui.collectionPanel;
  visit(Hud().btnInventory, *ui.inventoryPanel, {ui.inventoryPanel->btnVehicle, ui.inventoryPanel->btnPet});
  visit(ui.infoPanel->btnOutFit, *ui.outfitPanel);
  visit(Hud().btnCollection, book, {book.btnGolden, book.btnDiamond, book.btnRainbow});
  visit(Hud().btnUpgrade, *ui.upgradePanel);
  visit(Hud().btnLeaderBoard, *ui.leaderBoardPanel);
  visit(ui.infoPanel->btnSetting, *ui.settingPanel);
  visit(Hud().btnRemoveAds, *ui.noAdsPanel);
}

/// From either end the whole road is in view.
void RideTheRoad(Pilot& pilot) {
  const MimbletSpawnManager& road = *Root()._mimbletSpawnManager;
  for (const float share : {0.95f, 0.72f, 0.5f, 0.28f, 0.05f}) {
    Travel(pilot, Lerp(road.spawnPoint->Position(), road.targetPoint->Position(), share));
    LookAround(pilot);
  }
}

constexpr Stretch kRoute[]{{"house", VisitBothFloors}, {"panels", OpenEachPanel}, {"road", RideTheRoad}};

/// As after hours of play. The bots are given what the road would bring them, up to a full house.
void FillTheBotsHouses() {
  const auto& onRoad = Root()._mimbletSpawnManager->mimblets;
  std::size_t count = 0;
  for (const Ref<BotController>& bot : Houses().botLists) {
    while (Slot* slot = bot->Home().FindFreeSlot()) {
      slot->Populate(onRoad[count++ % onRoad.size()]->mimbletType, *Houses().mimbletBotParent);
    }
  }
}

struct Pass {
  double sceneLoadMilliseconds = 0;
  Timings frames;
};

/// Launches the game and plays the route.
Pass PlayRoute(bool isDrawn) {
  GameRun run({.hasWindow = true, .alterData = PutOffAdBreaks});
  Use<Renderer>().isDrawing = isDrawn;
  PrepareLateGame(Profile());
  // The largest vehicle, with the camera farthest back.
  Profile().inventoryProfile.vehicleEquip = VehicleType::BlackDragon;
  FrameMeter meter(run);
  run.FinishLoading();
  Pass pass{.sceneLoadMilliseconds = Percentile(meter.Take(), 1)};

  const auto note = [&](std::string_view name) {
    const Timings frames = meter.Take();
    pass.frames.insert(pass.frames.end(), frames.begin(), frames.end());
    fmt::print("{:<8}{:<9}{:>5} frames, mean {:6.3f} ms, p99 {:6.2f} ms, worst {:6.1f} ms, {:>5} triangles\n",
               name, isDrawn ? "drawn" : "undrawn", frames.size(), MeanMilliseconds(frames),
               Percentile(frames, 0.99), Percentile(frames, 1), MostTriangles(frames));
  };
  run.EnterGame();
  note("arrival");
  FillTheBotsHouses();
  Pilot pilot(run);
  for (const Stretch& stretch : kRoute) {
    stretch.play(pilot);
    note(stretch.name);
  }
  if (run.FaultCount() > 0) throw std::runtime_error("an exception left a hook or a routine");
  return pass;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void Bench() {
  // The drawn pass comes first, in a process as fresh as a player's.
  const Pass drawn = PlayRoute(true);
  const double megabytes = PeakMegabytes();
  const Pass undrawn = PlayRoute(false);
  fmt::print(R"({{"fps": {:.1f}, "frame_ms_p99": {:.1f}, "triangles_max": {}, "sim_us": {:.0f}, )"
             R"("scene_load_ms": {:.0f}, "rss_mb": {:.0f}}})"
             "\n",
             1000 / MeanMilliseconds(drawn.frames), Percentile(drawn.frames, 0.99),
             MostTriangles(drawn.frames), 1000 * MeanMilliseconds(undrawn.frames),
             drawn.sceneLoadMilliseconds, megabytes);
}

}  // namespace

void AddBenchCommand(CLI::App& app) {
  app.add_subcommand("bench", "Measure speed and memory in a full town, at 1280x720")->callback(Bench);
}

}  // namespace playtest
