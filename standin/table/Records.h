#pragma once

#include <cstdint>
#include <optional>

#include "core/session/model/GameId.h"
#include "standin/Account.h"

namespace pelvaro::standin {

/// What an account has done at the tables of one game.
struct GameRecord {
    std::int64_t wins = 0;
    std::int64_t played = 0;
    /// Of those played, the ones that were neither won nor lost.
    std::int64_t draws = 0;
    /// The sum of its wins, and the most it won in one hand.
    std::int64_t earned = 0;
    std::int64_t best = 0;
};

/// The last hand that an account won, at any table.
struct LastWin {
    GameId game;
    int amount;
    std::int64_t at;
};

inline constexpr std::int64_t kDayMillis = 86'400'000;
/// A level for every ten wins in a game.
inline constexpr int kWinsPerLevel = 10;

GameRecord recordOf(const Account& account, GameId game);
/// Every game's together.
GameRecord totalOf(const Account& account);
/// The hands of every game that the account played and won on the day of `now`.
GameRecord todayOf(const Account& account, std::int64_t now);
/// Those of one game.
GameRecord todayOf(const Account& account, GameId game, std::int64_t now);
int levelOf(const GameRecord& record);
/// How far, in percent, the next level is.
int levelPercentOf(const GameRecord& record);
/// Counts a hand that the account played, which `gain` above 0 makes a win, below 0 a loss, and 0 a draw.
void countHand(Account& account, GameId game, std::int64_t gain, std::int64_t now);
std::optional<LastWin> lastWin(const Account& account);

/// Gives every computer player that has none the record of what it played before these tables opened, so that
/// the regulars of the portal have a history: every game tried, most hands at a few favourites, as many hands
/// as its level suggests, wins at a rate of its own and draws only in the games that have them. The same seed
/// gives the same records; hands played from then on are counted on top.
void recordPastHands(Accounts& accounts, std::uint32_t seed);
/// Gives every computer player, once a day, the hands it has played so far that day: most regulars have been
/// at a table or two, at games they often play, and some not at all. Drawn from the seed and the day, and
/// counted in the records as any hand is, so that the rising boards rank somebody from the first look.
void recordTodaysHands(Accounts& accounts, std::uint32_t seed, std::int64_t now);

}  // namespace pelvaro::standin
