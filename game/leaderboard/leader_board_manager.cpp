/*
 * Keeps the player's leaderboard row in step with the profile's cups and stores the board in the
 * preferences. `OnCreate` first settles the time away, then `OnStart` builds the board; the public
 * calls that need a row build it themselves if they come earlier. `playerEntry` is meant to be the
 * same object as the player's row in `leaderboardEntries`, so a change to one shows in the other.
 */
#include "game/leaderboard/leader_board_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/data/game_manager.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/leaderboard/leaderboard_store.h"

namespace game {

using namespace LeaderboardStore;

namespace {

/// A shorter time away changes nothing.
constexpr double kShortestOfflineHours = 10.0 / 60;

}  // namespace

void LeaderBoardManager::OnStart() {
  const Region& region = Use<Device>().region;
  Log::Info("Culture: {}, Region: {}", region.code, region.englishName);
  InitializeLeaderboard();
}

void LeaderBoardManager::CheckOfflineTime() {
  // Read before `Stamp` overwrites the time. With no stored time the optional is empty, which
  // compares as less than any number, so nothing is caught up.
  const std::optional<double> hours = HoursSince(kLastSessionTime);
  if (hours >= kShortestOfflineHours) CatchUpWithTimeAway(*hours);
  Stamp(kLastSessionTime);
  SaveLeaderboard();
}

void LeaderBoardManager::CatchUpWithTimeAway(double hours) {
  LoadLeaderboard();
  if (!playerEntry) return;
  // A first place held for exactly 8 hours is already lost; at 7.5 hours, or without a start time,
  // only the bots move.
  if (isPlayerRank1 && HoursSince(kRank1StartTime) >= RANK1_REVERT_HOURS) {
    SetPlayerRank1(false);
    RebuildAroundPlayer();
  } else {
    UpdateBotsAfterOffline(hours);
  }
}

void LeaderBoardManager::InitializeLeaderboard() {
  if (isInitialized) return;
  Preferences& store = Use<Preferences>();
  if (!store.HasKey(kPlayerCountry)) {
    store.SetString(kPlayerCountry, Use<Device>().region.englishName);
    store.Flush();
  }

  // Stands in until `LoadLeaderboard` finds a saved player's row, and stays if there is none.
  playerEntry = std::make_shared<LeaderboardEntry>(ReadPlayerName(), 0, kLastRank, true);
  if (store.HasKey(kInitialized)) LoadLeaderboard();
  TakeProfileCups();
  isPlayerRank1 = playerEntry->cupPoints >= kCupsForRank1;
  // An existing stamp is kept, so that restarting the game does not restart the 8 hours.
  if (isPlayerRank1 && !store.HasKey(kRank1StartTime)) Stamp(kRank1StartTime);

  Rebuild();
  SaveLeaderboard();
  isInitialized = true;
  Stamp(kLastSessionTime);
}

void LeaderBoardManager::AddPlayerCups(int amount) {
  // Copied before the cups change, to compare with the new rank later. A smaller number is better,
  // so going from 50 to 40 is animated and the reverse is not. The call also makes sure that
  // `playerEntry` exists.
  const int previousRank = PlayerEntry().rank;
  Profile().SetCup(amount);
  TakeProfileCups();
  SetPlayerRank1(playerEntry->cupPoints >= kCupsForRank1);
  Rebuild();
  SaveLeaderboard();

  if (!leaderboardPanel) return;
  const int newRank = playerEntry->rank;
  if (newRank < previousRank) leaderboardPanel->AnimatePlayerRankChange(previousRank, newRank);
  leaderboardPanel->UpdatePlayerCupPoints(playerEntry->cupPoints);
  if (IsListShown()) leaderboardPanel->UpdateItemsInfo();
}

const LeaderboardRows& LeaderBoardManager::GetLeaderboardEntriesToDisplay() {
  InitializeLeaderboard();
  UpdatePlayerRankIfNeeded();
  return leaderboardEntries;
}

const LeaderboardEntry& LeaderBoardManager::PlayerEntry() {
  InitializeLeaderboard();
  return *playerEntry;
}

void LeaderBoardManager::UpdatePlayerName() {
  if (!playerEntry) return;
  playerEntry->playerName = ReadPlayerName();
  SaveLeaderboard();
  if (IsListShown()) leaderboardPanel->UpdateItemsInfo();
}

void LeaderBoardManager::UpdatePlayerRankIfNeeded() {
  if (playerEntry->cupPoints == Profile().Cup) return;
  SortLeaderboard();
  SaveLeaderboard();
}

void LeaderBoardManager::TakeProfileCups() {
  playerEntry->cupPoints = Profile().Cup;
  playerEntry->rank = CalculatePlayerRankFromCups(Profile().Cup);
}

void LeaderBoardManager::SetPlayerRank1(bool isRank1) {
  // Leaves when nothing changes. Otherwise each gain of cups in first place would stamp a new
  // start time and put off the loss of it.
  if (std::exchange(isPlayerRank1, isRank1) == isRank1) return;
  if (isRank1) {
    Stamp(kRank1StartTime);
  } else {
    Use<Preferences>().DeleteKey(kRank1StartTime);
  }
}

void LeaderBoardManager::LoadLeaderboard() {
  leaderboardEntries = ReadRows();
  isPlayerRank1 = Use<Preferences>().GetInt(kIsPlayerRank1) == 1;
  for (const auto& row : leaderboardEntries) {
    if (row->isPlayer) playerEntry = row;
  }
  // Without a saved player's row, `playerEntry` keeps its former value, which is null when the
  // time away is settled at creation.
  if (!playerEntry) return;
  playerEntry->cupPoints = Profile().Cup;
  if (Profile().Cup < kCupsForRank1) SetPlayerRank1(false);
}

void LeaderBoardManager::SaveLeaderboard() const {
  Preferences& store = Use<Preferences>();
  store.SetInt(kInitialized, 1);
  // After a short time away the rows have not been read yet. Stopping here keeps the empty list
  // from overwriting the saved ones.
  if (!playerEntry) return;
  store.SetInt(kPlayerRank, playerEntry->rank);
  store.SetInt(kPlayerCountry, playerEntry->country);
  store.SetInt(kIsPlayerRank1, isPlayerRank1);
  WriteRows(leaderboardEntries);
  store.Flush();
}

bool LeaderBoardManager::IsListShown() const {
  return leaderboardPanel && leaderboardPanel1 && leaderboardPanel1->IsActive();
}

Sprite LeaderBoardManager::GetCountryFlag() {
  return Game().FlagDataCollection.GetCountryFlag(Use<Device>().region.englishName);
}

Sprite LeaderBoardManager::GetRandomBotFlag() {
  const auto& flags = Game().FlagDataCollection.FlagDictionary;
  if (flags.empty()) {
    Log::Warning("FlagDictionary is empty!");
    return {};
  }
  return std::next(flags.begin(), Random::Range(0, static_cast<int>(flags.size())))->second;
}

std::string LeaderBoardManager::GetRandomBotName() {
  const auto& names = Game().rawNameAiData.rawNameAiCollections;
  // Without any names, a bot goes by a number such as 4821.
  return names.empty() ? std::to_string(Random::Range(1000, 9999)) : Random::Pick(names).Name;
}

int LeaderBoardManager::GetRandomTopCountry() const { return Random::Pick(topCountries); }

}  // namespace game
