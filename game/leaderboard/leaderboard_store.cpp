/*
 * Saves the leaderboard as single preference values and reads it back. A count says how many rows
 * there are, and each field has a key made from its row's index, so reading and writing must agree
 * on field names and order. Times are kept as text, which Stamp writes and HoursSince parses.
 */
#include "game/leaderboard/leaderboard_store.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/utils/time_utils.h"
#include "game/data/prelude.h"
#include "game/leaderboard/leaderboard_ranks.h"

namespace game::LeaderboardStore {
namespace {

constexpr std::string_view kCount = "LeaderboardCount";
/// No board has more rows than there are ranks.
constexpr int kMostRows = kLastRank;
constexpr int kDefaultCountry = 10;

std::string RowKey(int index, std::string_view field) {
  return fmt::format("Leaderboard_{}_{}", index, field);
}

// A missing rank is counted up from the bottom: index 3 gets 997. Only a stored 1 marks the
// player's row.
LeaderboardEntry ReadRow(const Preferences& store, int index) {
  LeaderboardEntry row(store.GetString(RowKey(index, "Name"), "Unknown"), store.GetInt(RowKey(index, "Cups")),
                       store.GetInt(RowKey(index, "Rank"), kLastRank - index),
                       store.GetInt(RowKey(index, "IsPlayer")) == 1);
  row.country = store.GetInt(RowKey(index, "Country"), kDefaultCountry);
  return row;
}

void WriteRow(Preferences& store, int index, const LeaderboardEntry& row) {
  store.SetString(RowKey(index, "Name"), row.playerName);
  store.SetInt(RowKey(index, "Cups"), row.cupPoints);
  store.SetInt(RowKey(index, "Rank"), row.rank);
  store.SetInt(RowKey(index, "Country"), row.country);
  store.SetInt(RowKey(index, "IsPlayer"), row.isPlayer);
}

}  // namespace

std::string ReadPlayerName() { return Use<Preferences>().GetString("PlayerName", "你"); }

LeaderboardRows ReadRows() {
  const Preferences& store = Use<Preferences>();
  const int count = store.GetInt(kCount);
  // The limit is tested before the loop, so a damaged count cannot cause a huge run of reads.
  if (count > kMostRows) return {};

  LeaderboardRows rows;
  for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<LeaderboardEntry>(ReadRow(store, i)));
  return rows;
}

void WriteRows(const LeaderboardRows& rows) {
  Preferences& store = Use<Preferences>();
  const int count = static_cast<int>(rows.size());
  // Rows of an earlier, longer board are not erased, but reading stops at this count.
  store.SetInt(kCount, count);
  for (int i = 0; i < count; ++i) WriteRow(store, i, *rows[i]);
}

void Stamp(std::string_view key) {
  Use<Preferences>().SetString(key, Device::FormatDateTime(Time::WallNow()));
}

std::optional<double> HoursSince(std::string_view key) {
  const std::optional<double> then = Device::ParseDateTime(Use<Preferences>().GetString(key));
  if (!then) return std::nullopt;
  // The difference is in seconds, so 5400 give 1.5 hours.
  return (Time::WallNow() - *then) / TimeUtils::secondsPerHour;
}

}  // namespace game::LeaderboardStore
