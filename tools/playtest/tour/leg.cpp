#include "tools/playtest/tour/leg.h"

#include "engine/models/icons.h"
#include "engine/render/renderer.h"
#include "framework/ui/base_ui.h"
#include "game/characters/joystick_mover.h"
#include "game/world/game_controller.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"

namespace playtest {
namespace {

constexpr double kWayInSeconds = 0.7;
constexpr int kMostAttempts = 12;

}  // namespace

Leg::Leg(Album& album, const EngineOptions& options)
    : run({.engine = options, .hasWindow = true, .alterData = PutOffAdBreaks}), _album(album) {
  Use<Renderer>().isDrawing = false;
  Use<Icons>().drawsAllAtOnce = true;
}

void Leg::PhotoAfter(double seconds, std::string_view name) {
  run.StepSeconds(seconds);
  Photo(name);
}

void Leg::PhotoOf(const BaseUI& panel, std::string_view name) {
  Must(run.StepUntil([&] { return panel.IsVisible(); }));
  PhotoAfter(kWayInSeconds, name);
}

void Leg::PhotoOfSheet(std::string_view name) {
  Must(run.StepUntil(Pilot::Sheet));
  PhotoAfter(kWayInSeconds, name);
}

void Leg::Aim(float heading) { Must(pilot.LookAt(Pilot::Position() + FromYaw(heading) * kForward)); }

void Leg::AimAt(Vec3 point, float aside) { Aim(Heading(point - Pilot::Position()) + aside); }

void Leg::AimAtFace(float aside) { Aim(Heading(-Root().ActiveBody().Object().Forward()) + aside); }

void Leg::WalkUpTo(Vec3 point, float distance) { Must(pilot.WalkTo(point, distance)); }

void Leg::Earn(const ProgressReward& ring, const std::function<bool()>& isEarned) {
  Must(Persist([&] { return pilot.FillRing(ring) && pilot.WatchAd() && run.StepUntil(isEarned, 1); }));
}

bool Leg::Persist(const std::function<bool()>& attempt) {
  for (int count = 0; count < kMostAttempts; ++count) {
    if (attempt()) return true;
  }
  return false;
}

MimbletMonster* NearestOnRoad(const std::function<bool(const MimbletMonster&)>& isWanted) {
  const auto gapTo = [](const MimbletMonster& mimblet) {
    return Distance(mimblet.Object().Position(), Pilot::Position());
  };
  MimbletMonster* nearest = nullptr;
  for (const Ref<MimbletMonster>& mimblet : Root()._mimbletSpawnManager->mimblets) {
    if (!mimblet->IsForSale() || !isWanted(*mimblet)) continue;
    if (!nearest || gapTo(*mimblet) < gapTo(*nearest)) nearest = mimblet.Get();
  }
  return nearest;
}

}  // namespace playtest
