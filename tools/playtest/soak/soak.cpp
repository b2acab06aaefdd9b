/*
 * Plays the game for a set stretch of game time while several watchers look for broken rules.
 * RunSoak enters the game and builds a Soak, which hooks AfterFrame into the run; Play then drives
 * the player, or the monkey and the player, and the hook does the watching as frames pass.
 * Findings go through Report into one set, to which JudgeWholeRun adds those that need the whole
 * run. PrintFigures comes last, and the count of violations decides the result.
 */
#include "tools/playtest/soak/soak.h"

#include <chrono>
#include <set>

#include <fmt/format.h>

#include "engine/async/routine_scheduler.h"
#include "engine/core/signal.h"
#include "engine/scene/scene.h"
#include "framework/core/event_manager.h"
#include "framework/ui/base_ui.h"
#include "game/data/game_manager.h"
#include "game/shortcuts.h"
#include "game/world/houses/house.h"
#include "standins/standins.h"
#include "tools/autoplay/invariants.h"
#include "tools/playtest/soak/keen_player.h"
#include "tools/playtest/soak/ledger.h"
#include "tools/playtest/soak/monkey.h"
#include "tools/playtest/soak/tally.h"
#include "tools/playtest/soak/watchdog.h"

namespace playtest {
namespace {

using namespace autoplay;

constexpr int kFramesPerCheck = 60;
constexpr double kLongestStallSeconds = 30;
// A bot's house has to stand open for at least a quarter of the observed time.
constexpr double kLeastOpenShare = 0.25;
/// In a shorter run the locks may just fall badly, and the pools are still filling.
constexpr double kMinutesToJudgeLocks = 10;
constexpr double kMinutesToJudgeGrowth = 60;
/// By how much a count may grow in the second half of a run.
constexpr double kMostGrowth = 1.3;

/// What would grow without end if something leaked.
struct Census {
  // The member initializers take the counts, so merely constructing a Census is taking a reading.
  std::size_t objects = Use<Scene>().ObjectCount();
  std::size_t routines = Use<RoutineScheduler>().Count();
  std::size_t listeners = SignalListenerCount() + EventManager::Instance().DelegateLookupCount();
};

RunOptions RunOptionsFor(const SoakOptions& options) {
  RunOptions run{.engine = {.seed = options.seed, .savePath = options.savePath}};
  // Without a monkey the services and the game data stay unaltered.
  if (!options.hasMonkey) return run;
  // A monkey sits through no long video, and should meet many ad breaks.
  run.alterServices = [](standins::StandinSettings& services) { services.delays.adCountdown = 0.5f; };
  run.alterData = [](GameData& data) { data.gameConfig.interStartTime = data.gameConfig.timeFrequency = 40; };
  return run;
}

/// One run in the game scene, with everything that watches it.
class Soak {
 public:
  // Members are built in the order they are declared, so the pilot and the dice exist before the
  // player and the monkey that are given them.
  Soak(GameRun& run, const SoakOptions& options)
      : _options(options),
        _run(run),
        _pilot(run),
        _dice(options.seed),
        _player(_pilot, _dice, !options.isUnguarded),
        _monkey(run, _dice) {
    run.afterFrame.push_back([this] { AfterFrame(); });
  }
  // The hook holds this, so it has to go before the object does. It empties the whole list,
  // including hooks that others may have added.
  ~Soak() { _run.afterFrame.clear(); }

  void Play() {
    // The limit is looked at only between rounds, so a run can end somewhat late: 5 minutes means
    // the first round that finishes at or after 300 s.
    while (Seconds() < _options.minutes * 60) {
      if (_options.hasMonkey) {
        LetMonkeyLoose();
      } else {
        _player.PlayOn();
      }
    }
    JudgeWholeRun();
  }

  int ViolationCount() const { return static_cast<int>(_violations.size()) + _run.FaultCount(); }
  void PrintFigures(double realSeconds) const;
  double Seconds() const { return _run.Seconds() - _start; }

 private:
  /// A state that lasts is told once.
  void Report(const std::string& violation) {
    // The text itself is the key. A message with a changing number in it would count as a new
    // violation each time.
    if (_violations.insert(violation).second) fmt::print("{:.1f} s: {}\n", Seconds(), violation);
  }
  void AfterFrame();
  void LetMonkeyLoose();
  void CheckControl();
  void JudgeWholeRun();

  const SoakOptions& _options;
  GameRun& _run;
  Pilot _pilot;
  Dice _dice;
  KeenPlayer _player;
  Monkey _monkey;
  const Invariants _invariants;
  Tally _tally;
  Ledger _ledger;
  Watchdog _watchdog;
  // Empty until half time. It is the base for judging growth, and it also tells the monkey when
  // purchases may go through.
  std::optional<Census> _middle;
  std::set<std::string> _violations;
  const double _start = _run.Seconds();
  std::uint64_t _frame = 0;
};

// The watchers look at the finished frame before the monkey acts, so whatever it does now is seen
// in a later frame.
void Soak::AfterFrame() {
  _tally.Observe(Seconds());
  for (const std::string& finding : _ledger.Audit()) Report(finding);
  if (++_frame % kFramesPerCheck == 0) {
    for (const std::string& breach : _invariants.Breaches()) Report(breach);
    for (const std::string& finding : _watchdog.Check()) Report(finding);
    // Half the run in seconds: 10 minutes give 300. The reading is taken once, at the first check
    // past that point.
    if (!_middle && Seconds() >= _options.minutes * 30) _middle.emplace();
  }
  _monkey.Act();
}

/// The monkey has the game to itself for a while, or gets in the player's way; then the player has a rest.
void Soak::LetMonkeyLoose() {
  const bool isAlone = _dice.OneIn(3);
  // Purchases can succeed only in the second half, so the first half keeps its ad breaks.
  _monkey.hasCredit = _middle.has_value();
  _monkey.Wake();
  // A round lasts from 2 to 26 s of game time.
  for (const double end = Seconds() + 2 + _dice.Roll(25); Seconds() < end;) {
    if (isAlone) {
      _run.Step();
    } else {
      _player.PlayOn();
    }
  }
  // Calm has to come first, or a pending tap or pause could make the player look stuck in
  // CheckControl.
  _monkey.Calm();
  CheckControl();
  _player.PlayOn();
}

// Proves that the player still has the game in hand: the screen can be cleared, and pushing the
// joystick moves the player at least one unit within the time allowed.
void Soak::CheckControl() {
  // Long enough to be trapped, sent home and hit on the way.
  constexpr double kPatienceSeconds = 12;
  if (!_pilot.ClearScreen()) {
    const BaseUI* popup = Pilot::Popup();
    if (popup || Pilot::Sheet())
      return Report((popup ? popup->Object() : *Pilot::Sheet()).name + " cannot be closed");
    return Report("the player is left in the shop view or without the joystick");
  }
  const Vec3 start = Pilot::Position();
  for (const double end = Seconds() + kPatienceSeconds; Distance(Pilot::Position(), start) < 1;) {
    if (Seconds() > end) return Report("the player cannot move");
    // Something opened on the way, which would block walking. The check starts over, with a new
    // starting point and full patience.
    if (Pilot::Sheet() || Pilot::Popup()) return CheckControl();
    // The yaw changes by 100 every half second, so one wall cannot block each attempt. At 1.3 s it
    // is floor(2.6) * 100 = 200.
    _pilot.Push(FromYaw(std::floor(Seconds() * 2) * 100) * kForward);
  }
  _pilot.Stop();
}

void Soak::JudgeWholeRun() {
  if (_tally.longestStallSeconds >= kLongestStallSeconds) Report(_tally.longestStallReport);
  // One charge in a whole run is accepted; a second is a violation.
  if (Use<standins::Standins>().store.ChargeCount() > 1) Report("the store has charged twice");
  if (_options.minutes >= kMinutesToJudgeLocks && _tally.LeastOpenShare() < kLeastOpenShare) {
    Report("a bot's house is locked too much of the time");
  }
  // Past this point _middle is read without a test. That relies on AfterFrame having taken its
  // reading at half time.
  if (_options.minutes < kMinutesToJudgeGrowth) return;
  const Census end;
  // From 1000 objects at half time, up to 1300 at the end are accepted.
  if (end.objects > _middle->objects * kMostGrowth) Report("the scene objects do not level off");
  if (end.listeners > _middle->listeners * kMostGrowth) Report("the listeners do not level off");
  // There are few of them, and they come and go with the mimblets.
  if (end.routines > _middle->routines * 2) Report("the routines do not level off");
}

void Soak::PrintFigures(double realSeconds) const {
  std::vector<std::string> members;
  const auto add = [&](std::string_view key, auto value) {
    // Values are written without quotes, so each must be a number or text that is already valid
    // JSON, such as null.
    members.push_back(fmt::format("\"{}\": {}", key, value));
  };
  const auto addReal = [&](std::string_view key, std::optional<double> value) {
    add(key, value ? fmt::format("{:.2f}", *value) : "null");
  };
  const Census end;
  // If no reading was taken at half time, the mid and end figures come out the same.
  const Census middle = _middle.value_or(end);

  add("violations", ViolationCount());
  add("bought", _tally.bought.times);
  add("sold", _tally.sold.times);
  add("stolen", _tally.stolen.times);
  addReal("first_purchase_s", _tally.bought.firstSeconds);
  addReal("first_upgrade_s", _tally.upgrades.firstSeconds);
  add("house_level", Profile().upgradeBaseLevelProfiles.houseLevel);
  add("gold", Profile().Gold);
  add("videos", Use<standins::Standins>().ads.RecordOf(AdFormat::Rewarded).impressions);
  add("chests", _tally.chests.times);
  add("ad_breaks", _tally.adBreaks.times);
  add("raided", _tally.raided.times);
  addReal("first_raided_s", _tally.raided.firstSeconds);
  add("robbed", _tally.robbed.times);
  add("bot_purchases", _tally.botPurchases.times);
  add("bot_thefts", _tally.botThefts.times);
  add("bot_locks", _tally.botLocks.times);
  add("bot_hits", _tally.botHits.times);
  addReal("first_bot_hit_s", _tally.botHits.firstSeconds);
  add("turret_hits", _tally.turretHits.times);
  add("bots_struck", _tally.botsStruck.times);
  addReal("longest_bot_stall_s", _tally.longestStallSeconds);
  addReal("least_open_share", _tally.LeastOpenShare());
  add("objects_mid", middle.objects);
  add("objects_end", end.objects);
  add("routines_mid", middle.routines);
  add("routines_end", end.routines);
  add("listeners_mid", middle.listeners);
  add("listeners_end", end.listeners);
  add("monkey_actions", _monkey.ActionCount());
  // Game seconds for each real second: 300 s played in 6 s gives 50.00.
  addReal("speed", Seconds() / realSeconds);
  fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

}  // namespace

bool RunSoak(const SoakOptions& options) {
  GameRun run(RunOptionsFor(options));
  run.EnterGame();
  // Built after EnterGame, because its tally lists the houses and bots at once. Declared after
  // run, so it is destroyed first, while its destructor can still reach the hooks.
  Soak soak(run, options);
  const auto start = std::chrono::steady_clock::now();
  soak.Play();
  soak.PrintFigures(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // Taken before Quit, so nothing that happens during shutdown changes the verdict.
  const bool isSound = soak.ViolationCount() == 0;
  run.Quit();
  return isSound;
}

}  // namespace playtest
