/*
 * Lets bots play in a running game and checks how they behave over time. The first test watches
 * one bot recover after a blow during a stun. The second records when the player is raided and
 * struck, and compares those times with the bot tuning. Both step the game until a condition holds
 * or the time is up, since the moment at which a bot acts isn't fixed.
 */
#include "content/cast/bot_tree.h"

#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

class BotTreeTest : public GameTest {
 protected:
  /// Notes the time whenever a clock that counts from some event has been set back.
  void NoteRestarts(std::function<double()> secondsSince, std::vector<double>& times) {
    // The list is held by reference and written after later frames, so it has to outlive the run's
    // callbacks.
    run->afterFrame.push_back([secondsSince, &times, last = secondsSince()]() mutable {
      const double before = std::exchange(last, secondsSince());
      // The clock counts up between events, so a fall of more than a second, say from 12 to 0,
      // means that it was set back.
      if (last < before - 1) times.push_back(Time::Now());
    });
  }

  static void ExpectSpacedOut(const std::vector<double>& times, double notBefore, double leastGap) {
    // A gap needs two times, and stopping here keeps front() from reading an empty list.
    ASSERT_GE(times.size(), 2u);
    EXPECT_GT(times.front(), notBefore);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], leastGap);
  }

  std::vector<double> raids;
  std::vector<double> blows;
};

TEST_F(BotTreeTest, ABotThatIsStruckWhileStunnedWalksAgain) {
  Start();
  BotController& bot = Bot();
  Release(bot);
  bot._botAction->StunAsync();
  StepSeconds(1);
  bot.TakeDamage(&Player().Object());
  ASSERT_TRUE(StepUntil([&] { return !bot._isStunned && !bot.IsHitAttack(); }));

  const Vec3 spot = bot.Object().Position();
  // Cleared flags alone don't prove that the bot acts again, so it also has to get more than 3
  // units away.
  EXPECT_TRUE(StepUntil([&] { return Distance(bot.Object().Position(), spot) > 3; }));
}

TEST_F(BotTreeTest, ANewPlayerIsSparedAndThenRobbedAndStruckAtDecentIntervalsEvenBehindShields) {
  hasLiveBots = true;
  prepareProfile = [](PlayerProfiles& profile) { profile.boosterProfile.shield = 50; };
  Start();
  const content::BotTuning tuning = content::LoadBotTuning();
  const double graceEnd = Time::Now() + tuning.graceSeconds;
  // Gives the bots something to take, enough for more than one raid.
  for (int i = 0; i < 10; ++i) Stock(PlayerHouse(), MimbletType::Mosspuff);
  NoteRestarts([] { return PlayerHouse().SecondsSinceRaid(); }, raids);
  NoteRestarts([] { return PlayerAction().SecondsSinceHit(); }, blows);

  // The player keeps getting in one bot's way.
  for (int second = 0; second < 900 && (raids.size() < 2 || blows.size() < 2); ++second) {
    Teleport(Bot().Object().Position() + Bot().Object().Forward() * 0.5f);
    StepSeconds(1);
  }
  ExpectSpacedOut(raids, graceEnd, tuning.playerHouseRestSeconds);
  ExpectSpacedOut(blows, graceEnd, tuning.playerPeaceSeconds);
}

}  // namespace
}  // namespace game
