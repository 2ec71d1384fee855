#include <fmt/format.h>

#include "tests/games/LayoutRules.h"
#include "tests/games/Players.h"

namespace pelvaro {
namespace {

struct SeatLayoutCase {
    GameId game;
    Size window;
    /// The rules that the table does not hold yet, each an expected failure.
    std::vector<Rule> knownFaults;
    /// Of the deals and the computer players' choices.
    std::uint32_t seed = 1;
};

std::ostream& operator<<(std::ostream& out, const SeatLayoutCase& param) {
    out << "Game" << toInt(param.game) << "At" << param.window.width << "x" << param.window.height;
    return param.seed == 1 ? out : out << "Seed" << param.seed;
}

/// Plays a hand of a card game at a full table and looks, all through it and at its end, at what stands
/// beside the seats.
class SeatLayout : public LayoutFixture, public testing::WithParamInterface<SeatLayoutCase> {
protected:
    SeatLayout() : LayoutFixture(GetParam().game, GetParam().window, GetParam().knownFaults) {
        options().seed = GetParam().seed;
    }
};

TEST_P(SeatLayout, NothingCoversAPlayerOrTheHeader) {
    const GameId game = GetParam().game;
    ASSERT_NO_FATAL_FAILURE(sitDown(game, {.players = getNumberOfSeats(game), .owner = false}));
    ASSERT_NO_FATAL_FAILURE(startHand());
    playAndLook(playerOf(game), "seats");
}

std::vector<SeatLayoutCase> cases() {
    constexpr GameId kGames[] = {GameId::TLMN,  GameId::TLMNDemla, GameId::Xam,        GameId::Phom,
                                 GameId::Chan,  GameId::Maubinh,   GameId::NewMaubinh, GameId::XiDzach,
                                 GameId::Poker, GameId::Lieng,     GameId::Xito,       GameId::Bacay};
    // PELVARO_SEED plays other hands; the hands that once showed a fault stay among those played.
    const char* seed = std::getenv("PELVARO_SEED");
    const auto first = static_cast<std::uint32_t>(seed ? std::max(std::atoi(seed), 1) : 1);
    struct Deal {
        GameId game;
        std::uint32_t seed;
    };
    const std::vector<Deal> kRevealingDeals = {
        // A long middle row among the side seats' places.
        {GameId::TLMN, 10},
        // Two lines of my melds under the table's name.
        {GameId::Phom, 3},
        {GameId::Phom, 8},
        {GameId::Phom, 16},
        // Drawn hands that leave the stock button and the notice among the seats' cards.
        {GameId::Chan, 2},
        {GameId::Chan, 8},
        {GameId::Chan, 18},
        // A foul told just before the hand is won, whose toast lay over the winning hand.
        {GameId::Chan, 9},
    };
    std::vector<SeatLayoutCase> all;
    for (const Size window : {Size{960, 640}, Size{1280, 720}}) {
        for (const GameId game : kGames) all.push_back({game, window, knownFaults(game, window), first});
        for (const Deal& deal : kRevealingDeals)
            if (deal.seed != first)
                all.push_back({deal.game, window, knownFaults(deal.game, window), deal.seed});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Games, SeatLayout, testing::ValuesIn(cases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
