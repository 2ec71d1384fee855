#include "standin/table/Records.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/session/model/LeaderBoards.h"
#include "standin/table/Tables.h"

namespace pelvaro::standin {
namespace {

constexpr auto kLastWinGame = "record.lastWin.game";
constexpr auto kLastWinAmount = "record.lastWin.amount";
constexpr auto kLastWinAt = "record.lastWin.at";
constexpr auto kDay = "record.day";
constexpr auto kDayPlayed = "record.day.played";
constexpr auto kDayWins = "record.day.wins";
/// Set once a computer player has the record of what it played before.
constexpr auto kPastRecorded = "record.past";
/// The last day on which a computer player was given the hands it had played that day.
constexpr auto kTodayRecorded = "record.today";

std::string keyOf(GameId game, const char* field) {
    return "record." + std::to_string(static_cast<int>(game)) + "." + field;
}

std::int64_t numberOf(const Account& account, const std::string& key) {
    const auto found = account.numbers.find(key);
    return found == account.numbers.end() ? 0 : found->second;
}

/// A hand that ends with every stake handed back: a draw agreed or forced on the board, a tie with the
/// banker, rows that cancel out.
bool hasDraws(GameId game) {
    switch (game) {
        case GameId::Cotuong:
        case GameId::Coup:
        case GameId::XiDzach:
        case GameId::Maubinh:
        case GameId::NewMaubinh: return true;
        default: return false;
    }
}

/// A regular's stakes follow its money.
int usualStake(const Account& account) {
    return std::clamp(account.money / 100, 1'000, 2'000'000);
}

void addHands(Account& account, GameId game, const GameRecord& hands) {
    account.numbers[keyOf(game, "played")] += hands.played;
    account.numbers[keyOf(game, "wins")] += hands.wins;
    account.numbers[keyOf(game, "draws")] += hands.draws;
    account.numbers[keyOf(game, "earned")] += hands.earned;
    std::int64_t& best = account.numbers[keyOf(game, "best")];
    best = std::max(best, hands.best);
    account.numbers[kWins] += hands.wins;
    account.numbers[kLosses] += hands.played - hands.wins - hands.draws;
    account.numbers[kDraws] += hands.draws;
}

void recordPastOf(Account& account, std::mt19937& random) {
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::vector<GameId> games;
    for (const LeaderBoardEntry& board : kLeaderBoards)
        if (board.game != GameId::None) games.push_back(board.game);
    std::ranges::shuffle(games, random);

    // Most hands go to a few favourites; every other game has been tried a little.
    const int favourites = between(2, 4);
    std::vector<int> weights;
    for (int i = 0; i < favourites; ++i) weights.push_back(between(2, 6));
    const int weight = std::accumulate(weights.begin(), weights.end(), 0);
    const int hands = account.level * between(40, 80) + between(20, 60);
    // The most it won in a hand is a few to many of its stakes.
    const int stake = usualStake(account);
    const int skill = between(36, 48) + std::min(account.level, 40) / 4;
    for (std::size_t i = 0; i < games.size(); ++i) {
        GameRecord past;
        past.played = i < weights.size() ? std::int64_t{hands} * weights[i] / weight : between(0, 12);
        if (hasDraws(games[i])) {
            const bool board = games[i] == GameId::Cotuong || games[i] == GameId::Coup;
            past.draws = past.played * (board ? between(6, 14) : between(2, 6)) / 100;
        }
        past.wins = (past.played - past.draws) * std::clamp(skill + between(-8, 8), 5, 95) / 100;
        if (past.wins > 0) {
            // The more hands it has won, the likelier that one of them was big.
            past.best =
                std::int64_t{stake} * between(2, 4 + static_cast<int>(std::min<std::int64_t>(past.wins, 26)));
            past.earned = std::max(past.best, past.wins * stake * between(12, 30) / 10);
        }
        addHands(account, games[i], past);
    }
}

/// Adds hands to the counts of the day, in all and in the game, each begun afresh on a new day.
void countInDay(Account& account, GameId game, std::int64_t now, const GameRecord& hands) {
    const std::int64_t day = now / kDayMillis;
    const auto count = [&](const std::string& dayKey, const std::string& played, const std::string& wins) {
        if (std::exchange(account.numbers[dayKey], day) != day)
            account.numbers[played] = account.numbers[wins] = 0;
        account.numbers[played] += hands.played;
        account.numbers[wins] += hands.wins;
    };
    count(kDay, kDayPlayed, kDayWins);
    count(keyOf(game, "day"), keyOf(game, "day.played"), keyOf(game, "day.wins"));
}

/// Some hands of a game or two that the player often plays, at its usual rate of wins.
void recordTodayOf(Account& account, std::mt19937& random, std::int64_t now) {
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    if (between(0, 3) == 0) return;  // not at a table yet today
    std::vector<std::pair<std::int64_t, GameId>> played;
    for (const LeaderBoardEntry& board : kLeaderBoards)
        if (board.game != GameId::None) played.emplace_back(recordOf(account, board.game).played, board.game);
    std::ranges::sort(played, std::greater{});
    const int stake = usualStake(account);
    const int games = std::min<int>(between(1, 2), static_cast<int>(played.size()));
    for (int i = 0; i < games; ++i) {
        // One of its four favourites.
        const GameId game =
            played[static_cast<std::size_t>(between(0, std::min<int>(3, std::ssize(played) - 1)))].second;
        const GameRecord record = recordOf(account, game);
        const std::int64_t rate = record.played > 0 ? 100 * record.wins / record.played : 40;
        GameRecord today;
        today.played = between(2, 24);
        if (hasDraws(game))
            today.draws = today.played * record.draws / std::max<std::int64_t>(record.played, 1);
        today.wins = std::min(today.played - today.draws, (today.played * rate + between(0, 99)) / 100);
        if (today.wins > 0) {
            today.best = std::int64_t{stake} * between(2, 6);
            today.earned = std::max(today.best, today.wins * stake * between(12, 30) / 10);
        }
        addHands(account, game, today);
        countInDay(account, game, now, today);
    }
}

}  // namespace

GameRecord recordOf(const Account& account, GameId game) {
    return {.wins = numberOf(account, keyOf(game, "wins")),
            .played = numberOf(account, keyOf(game, "played")),
            .draws = numberOf(account, keyOf(game, "draws")),
            .earned = numberOf(account, keyOf(game, "earned")),
            .best = numberOf(account, keyOf(game, "best"))};
}

GameRecord totalOf(const Account& account) {
    GameRecord total;
    for (int id = 0; id < kGameIdCount; ++id) {
        const GameRecord record = recordOf(account, static_cast<GameId>(id));
        total.wins += record.wins;
        total.played += record.played;
        total.draws += record.draws;
        total.earned += record.earned;
        total.best = std::max(total.best, record.best);
    }
    return total;
}

GameRecord todayOf(const Account& account, std::int64_t now) {
    if (numberOf(account, kDay) != now / kDayMillis) return {};
    return {.wins = numberOf(account, kDayWins), .played = numberOf(account, kDayPlayed)};
}

GameRecord todayOf(const Account& account, GameId game, std::int64_t now) {
    if (numberOf(account, keyOf(game, "day")) != now / kDayMillis) return {};
    return {.wins = numberOf(account, keyOf(game, "day.wins")),
            .played = numberOf(account, keyOf(game, "day.played"))};
}

int levelOf(const GameRecord& record) {
    return static_cast<int>(std::min<std::int64_t>(record.wins / kWinsPerLevel, INT32_MAX));
}

int levelPercentOf(const GameRecord& record) {
    return static_cast<int>(record.wins % kWinsPerLevel * 100 / kWinsPerLevel);
}

void countHand(Account& account, GameId game, std::int64_t gain, std::int64_t now) {
    countInDay(account, game, now, {.wins = gain > 0 ? 1 : 0, .played = 1});
    ++account.numbers[keyOf(game, "played")];
    ++account.numbers[gain > 0 ? kWins : gain < 0 ? kLosses : kDraws];
    if (gain == 0) ++account.numbers[keyOf(game, "draws")];
    if (gain <= 0) return;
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

void recordPastHands(Accounts& accounts, std::uint32_t seed) {
    for (Account* account : accounts.computers()) {
        if (std::exchange(account->numbers[kPastRecorded], 1) != 0) continue;
        // Each player's own stream, so that one's record does not hang on how many others there are.
        std::seed_seq sequence{seed, static_cast<std::uint32_t>(account->id)};
        std::mt19937 random(sequence);
        recordPastOf(*account, random);
    }
}

void recordTodaysHands(Accounts& accounts, std::uint32_t seed, std::int64_t now) {
    const std::int64_t day = now / kDayMillis;
    for (Account* account : accounts.computers()) {
        if (std::exchange(account->numbers[kTodayRecorded], day + 1) == day + 1) continue;
        std::seed_seq sequence{seed, static_cast<std::uint32_t>(account->id),
                               static_cast<std::uint32_t>(day)};
        std::mt19937 random(sequence);
        recordTodayOf(*account, random, now);
    }
}

}  // namespace pelvaro::standin
