#include "standin/table/Records.h"

#include <algorithm>
#include <string>
#include <utility>

#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

constexpr auto kLastWinGame = "record.lastWin.game";
constexpr auto kLastWinAmount = "record.lastWin.amount";
constexpr auto kLastWinAt = "record.lastWin.at";
constexpr auto kDay = "record.day";
constexpr auto kDayPlayed = "record.day.played";
constexpr auto kDayWins = "record.day.wins";

std::string keyOf(GameId game, const char* field) {
    return "record." + std::to_string(static_cast<int>(game)) + "." + field;
}

std::int64_t numberOf(const Account& account, const std::string& key) {
    const auto found = account.numbers.find(key);
    return found == account.numbers.end() ? 0 : found->second;
}

}  // namespace

GameRecord recordOf(const Account& account, GameId game) {
    return {.wins = numberOf(account, keyOf(game, "wins")),
            .played = numberOf(account, keyOf(game, "played")),
            .draws = numberOf(account, keyOf(game, "draws")),
            .earned = numberOf(account, keyOf(game, "earned")),
            .best = numberOf(account, keyOf(game, "best"))};
}

GameRecord todayOf(const Account& account, std::int64_t now) {
    if (numberOf(account, kDay) != now / kDayMillis) return {};
    return {.wins = numberOf(account, kDayWins), .played = numberOf(account, kDayPlayed)};
}

void countHand(Account& account, GameId game, std::int64_t gain, std::int64_t now) {
    if (std::exchange(account.numbers[kDay], now / kDayMillis) != now / kDayMillis)
        account.numbers[kDayPlayed] = account.numbers[kDayWins] = 0;
    ++account.numbers[kDayPlayed];
    ++account.numbers[keyOf(game, "played")];
    ++account.numbers[gain > 0 ? kWins : gain < 0 ? kLosses : kDraws];
    if (gain == 0) ++account.numbers[keyOf(game, "draws")];
    if (gain <= 0) return;
    ++account.numbers[kDayWins];
    ++account.numbers[keyOf(game, "wins")];
    account.numbers[keyOf(game, "earned")] += gain;
    std::int64_t& best = account.numbers[keyOf(game, "best")];
    best = std::max(best, gain);
    account.numbers[kLastWinGame] = static_cast<int>(game);
    account.numbers[kLastWinAmount] = gain;
    // Later than any time at which nothing was won, 0 included.
    account.numbers[kLastWinAt] = now + 1;
}

std::optional<LastWin> lastWin(const Account& account) {
    const std::int64_t at = numberOf(account, kLastWinAt);
    if (at == 0) return std::nullopt;
    return LastWin{static_cast<GameId>(numberOf(account, kLastWinGame)),
                   static_cast<int>(std::min<std::int64_t>(numberOf(account, kLastWinAmount), INT32_MAX)),
                   at};
}

}  // namespace pelvaro::standin
