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
};

std::ostream& operator<<(std::ostream& out, const SeatLayoutCase& param) {
    return out << "Game" << toInt(param.game) << "At" << param.window.width << "x" << param.window.height;
}

/// Plays a hand of a card game at a full table and looks, all through it and at its end, at what stands
/// beside the seats.
class SeatLayout : public LayoutFixture, public testing::WithParamInterface<SeatLayoutCase> {
protected:
    SeatLayout() : LayoutFixture(GetParam().game, GetParam().window, GetParam().knownFaults) {}
};

TEST_P(SeatLayout, NothingCoversAPlayerOrTheHeader) {
    const GameId game = GetParam().game;
    ASSERT_NO_FATAL_FAILURE(sitDown(game, {.players = getNumberOfSeats(game), .owner = false}));
    ASSERT_NO_FATAL_FAILURE(startHand());
    const Move move = playerOf(game);
    for (int look = 0; serverTable().isPlaying() && look < 150 && !HasFailure(); ++look) {
        for (int step = 0; step < 8 && serverTable().isPlaying() && !HasFailure(); ++step) {
            wait(0.25);
            if (move) move(*this);
            expectClear(fmt::format("look {}, step {}", look, step), false);
        }
        ASSERT_NO_FATAL_FAILURE(pauseTable());
        expectClear(fmt::format("look {} at rest", look), true);
        serverTable().setPaused(false);
    }
    ASSERT_FALSE(serverTable().isPlaying()) << "the hand does not end";
    ASSERT_NO_FATAL_FAILURE(pauseTable());
    ASSERT_TRUE(waitUntil([&] { return !isHandInProgress(table().getGameStatus()); }, 60));
    for (int second = 0; second < 4 && !HasFailure(); ++second) {
        wait(1);
        expectClear(fmt::format("{} s after the end", second + 1), second > 0);
    }
    shot(fmt::format("seats-{}-{}x{}", toInt(game), GetParam().window.width, GetParam().window.height));
}

/// A rule that a game does not hold yet, at one size or at both (an empty window).
struct KnownFault {
    GameId game;
    Rule rule;
    Size window{};
};

std::vector<SeatLayoutCase> cases() {
    constexpr GameId kGames[] = {GameId::TLMN,  GameId::TLMNDemla, GameId::Xam,        GameId::Phom,
                                 GameId::Chan,  GameId::Maubinh,   GameId::NewMaubinh, GameId::XiDzach,
                                 GameId::Poker, GameId::Lieng,     GameId::Xito,       GameId::Bacay};
    // Expected failures, each to be dropped once its table holds the rule.
    const std::vector<KnownFault> kKnownFaults = {};
    std::vector<SeatLayoutCase> all;
    for (const Size window : {Size{960, 640}, Size{1280, 720}})
        for (const GameId game : kGames) {
            SeatLayoutCase one{game, window};
            for (const KnownFault& fault : kKnownFaults)
                if (fault.game == game && (fault.window.width == 0 || fault.window == window))
                    one.knownFaults.push_back(fault.rule);
            all.push_back(one);
        }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Games, SeatLayout, testing::ValuesIn(cases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
