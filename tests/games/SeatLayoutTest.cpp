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
    playAndLook(playerOf(game), "seats");
}

std::vector<SeatLayoutCase> cases() {
    constexpr GameId kGames[] = {GameId::TLMN,  GameId::TLMNDemla, GameId::Xam,        GameId::Phom,
                                 GameId::Chan,  GameId::Maubinh,   GameId::NewMaubinh, GameId::XiDzach,
                                 GameId::Poker, GameId::Lieng,     GameId::Xito,       GameId::Bacay};
    std::vector<SeatLayoutCase> all;
    for (const Size window : {Size{960, 640}, Size{1280, 720}})
        for (const GameId game : kGames) all.push_back({game, window, knownFaults(game, window)});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Games, SeatLayout, testing::ValuesIn(cases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
