#pragma once

#include "game/shortcuts.h"
#include "tools/playtest/script.h"
#include "tools/playtest/tour/album.h"

namespace playtest {

/// One launch of the game, in which a part of the tour is played. Only photographed frames are drawn.
class Leg {
 public:
  GameRun run;
  Pilot pilot{run};

  /// It stands at the start of the loading scene, where `Profile()` and `Config()` can be changed.
  Leg(Album& album, const EngineOptions& options);

  /// Enters the game if need be, and uses the controls until their hints have gone.
  void Begin();

  void Photo(std::string_view name) { _album.Take(name); }
  /// Lets things move for a moment first.
  void PhotoAfter(double seconds, std::string_view name);
  /// Waits for the panel, and for the end of its way in.
  void PhotoOf(const BaseUI& panel, std::string_view name);
  /// The same for an advertisement, or the store's or the review's sheet.
  void PhotoOfSheet(std::string_view name);

  /// Turns the camera to look along a heading.
  void Aim(float heading);
  /// Turns it toward a point, then on by some degrees, so that the player does not hide what is there.
  void AimAt(Vec3 point, float aside = 0);
  /// Turns it to see the player from the front, and from that many degrees to the side.
  void AimAtFace(float aside = 30);
  /// Waits until no bot is near enough to spoil a picture.
  void AwaitQuiet();
  /// Stops that far short of a point.
  void WalkUpTo(Vec3 point, float distance);
  /// Goes to the nearest mimblet on the road that `isWanted` accepts, until it is offered. It may have to
  /// wait for one.
  MimbletMonster& Meet(const std::function<bool(const MimbletMonster&)>& isWanted);
  /// Fills the ring and watches its video, again and again until `isEarned` holds.
  void Earn(const ProgressReward& ring, const std::function<bool()>& isEarned);
  /// Repeats steps that the bots may spoil until none fails, and keeps only the pictures of that attempt.
  void Persist(const std::function<void()>& steps);

 private:
  Album& _album;
};

// The legs, in their order.
void TourFirstSteps(Leg& leg);
void TourScreens(Leg& leg);
void TourRaid(Leg& leg);
void TourDefence(Leg& leg);
void TourAdBreak(Leg& leg);
void TourRewards(Leg& leg);
void TourUnlocks(Leg& leg);
void TourLateGame(Leg& leg);
void TourIosMode(Leg& leg);

}  // namespace playtest
