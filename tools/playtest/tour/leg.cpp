/*
 * Holds the moves that the legs share: waiting for a panel or a sheet, turning the camera, finding
 * a mimblet and repeating what went wrong. Checks go through Must, and a failed step surfaces as
 * StepFailed. Persist catches that, takes back the pictures of the attempt and starts the steps
 * again; outside it, the failure ends the leg. The aiming methods work out a heading in degrees
 * and leave the turn to Aim.
 */
#include "tools/playtest/tour/leg.h"

#include "engine/models/icons.h"
#include "engine/render/renderer.h"
#include "framework/ui/base_ui.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/joystick_mover.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"

namespace playtest {
namespace {

constexpr double kWayInSeconds = 0.7;
constexpr double kLongestWait = 60;
constexpr int kMostAttempts = 12;

// Returns null when no mimblet qualifies, which Meet takes as a reason to wait on. At equal
// distances the first in the list is kept.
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

}  // namespace

Leg::Leg(Album& album, const EngineOptions& options)
    : run({.engine = options, .hasWindow = true, .alterData = PutOffAdBreaks}), _album(album) {
  // Set in the body because the renderer and the icons belong to the engine that `run` has started
  // by then.
  Use<Renderer>().isDrawing = false;
  Use<Icons>().drawsAllAtOnce = true;
}

void Leg::Begin() {
  constexpr int kDrags = 10;
  constexpr float kStroll = 5;
  run.EnterGame();
  const Vec3 doorstep = PlayerHouse().GetPlayerPoint();
  // Walks five units out and back, then turns the camera in ten drags of 36 degrees, a full
  // circle, so it ends about where it began.
  Must(pilot.WalkTo(doorstep - PlayerHouse().Object().Forward() * kStroll) && pilot.WalkTo(doorstep));
  for (int drag = 0; drag < kDrags; ++drag) Must(pilot.TurnCamera(360.0f / kDrags));
  run.StepSeconds(kWayInSeconds);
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

// LookAt wants a point, so the heading becomes one just ahead of the player.
void Leg::Aim(float heading) { Must(pilot.LookAt(Pilot::Position() + FromYaw(heading) * kForward)); }

void Leg::AimAt(Vec3 point, float aside) { Aim(Heading(point - Pilot::Position()) + aside); }

// The face is seen by looking against the way the body faces: for a body facing 0 with 30 aside,
// along 210.
void Leg::AimAtFace(float aside) { Aim(Heading(-Root().ActiveBody().Object().Forward()) + aside); }

void Leg::AwaitQuiet() {
  constexpr float kNear = 16;
  const auto isNear = [](const auto& bot) {
    return Distance(bot->Object().Position(), Pilot::Position()) < kNear;
  };
  Must(run.StepUntil([&] { return std::ranges::none_of(Houses().botLists, isNear); }, kLongestWait));
}

void Leg::WalkUpTo(Vec3 point, float distance) { Must(pilot.WalkTo(point, distance)); }

MimbletMonster& Leg::Meet(const std::function<bool(const MimbletMonster&)>& isWanted) {
  MimbletMonster* mimblet = nullptr;
  Persist([&] {
    // The predicate assigns the pointer as it tests it, so once the wait succeeds the pointer is
    // not null. If the approach fails, the next attempt searches afresh and may settle on another
    // mimblet.
    Must(run.StepUntil([&] { return mimblet = NearestOnRoad(isWanted); }, kLongestWait));
    Must(pilot.Approach(*mimblet));
  });
  return *mimblet;
}

void Leg::Earn(const ProgressReward& ring, const std::function<bool()>& isEarned) {
  // Here failure is the normal way to go round again: if the reward needs three videos, the last
  // check fails twice, a second after each video, and holds on the third. Persist's limit on
  // attempts thus also limits the videos.
  Persist([&] { Must(pilot.FillRing(ring) && pilot.WatchAd() && run.StepUntil(isEarned, 1)); });
}

// With seven pictures before and two taken in a failed attempt, the album goes back to seven, and
// the next picture is number 08 again. The twelfth failure is passed on with its pictures left in
// place. Calls may be nested: an inner one that gives up counts as one failed attempt of the
// outer.
void Leg::Persist(const std::function<void()>& steps) {
  const std::size_t picturesBefore = _album.Count();
  for (int attempt = 1;; ++attempt) {
    try {
      return steps();
    } catch (const StepFailed&) {
      if (attempt == kMostAttempts) throw;
      _album.KeepFirst(picturesBefore);
    }
  }
}

}  // namespace playtest
