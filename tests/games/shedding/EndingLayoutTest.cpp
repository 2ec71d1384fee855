#include <fmt/format.h>

#include "tests/games/LayoutRules.h"

namespace pelvaro {
namespace {

/// Plays a hand to one of its rare endings, as the table would see it.
using Ending = std::function<void(LayoutFixture&)>;

struct EndingCase {
    GameId game;
    const char* ending;
    Size window;
    Ending play;
};

std::ostream& operator<<(std::ostream& out, const EndingCase& param) {
    return out << "Game" << toInt(param.game) << "_" << param.ending << "_" << param.window.width << "x"
               << param.window.height;
}

/// Passes whenever the turn is offered: the seat keeps every card it was dealt.
void keepEveryCard(LayoutFixture& at) {
    at.startHand();
    while (at.serverTable().isPlaying() && !testing::Test::HasFailure()) {
        at.wait(0.25);
        if (at.offers("Bỏ lượt")) at.tapText("Bỏ lượt");
    }
}

/// The deck begins with the hand of seat 0, me, and goes on with those of seats 1, 2 and 3.
Ending dealtFirst(const char* hand) {
    return [hand](LayoutFixture& at) {
        at.serverTable().stackDeck(parseCards(hand));
        at.startHand();
        ASSERT_TRUE(at.waitUntil([&] { return !at.serverTable().isPlaying(); }, 30));
    };
}

constexpr auto kFourTwosAtTheRight = "3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh 3d 4s 2c 2d 2h 2s";

class EndingLayout : public LayoutFixture, public testing::WithParamInterface<EndingCase> {
protected:
    EndingLayout() : LayoutFixture(GetParam().game, GetParam().window) {}
};

TEST_P(EndingLayout, EverySeatAndCardStaysInSight) {
    const EndingCase& param = GetParam();
    ASSERT_NO_FATAL_FAILURE(sitDown(param.game, {}));
    ASSERT_TRUE(waitUntil([&] { return std::ssize(serverTable().readySeats()) == 4; }));
    ASSERT_NO_FATAL_FAILURE(param.play(*this));
    ASSERT_NO_FATAL_FAILURE(pauseTable());
    ASSERT_TRUE(waitUntil([&] { return !isHandInProgress(table().getGameStatus()); }, 60));
    for (int second = 0; second < 4 && !HasFailure(); ++second) {
        wait(1);
        expectClear(fmt::format("{} s after the end", second + 1), second > 0);
    }
    shot(fmt::format("ending-{}-{}-{}x{}", toInt(param.game), param.ending, param.window.width,
                     param.window.height));
}

std::vector<EndingCase> cases() {
    struct Row {
        GameId game;
        const char* ending;
        Ending play;
    };
    const Row kRows[] = {
        {GameId::TLMN, "FourTwos", dealtFirst("2c 2d 2h 2s")},
        {GameId::TLMN, "FourTwosAtTheRight", dealtFirst(kFourTwosAtTheRight)},
        {GameId::TLMN, "Cold", keepEveryCard},
        {GameId::TLMNDemla, "FourTwos", dealtFirst("2c 2d 2h 2s")},
        {GameId::TLMNDemla, "FourTwosAtTheRight", dealtFirst(kFourTwosAtTheRight)},
        {GameId::TLMNDemla, "Cold", keepEveryCard},
    };
    std::vector<EndingCase> all;
    for (const Row& row : kRows)
        for (const Size window : {Size{960, 640}, Size{1280, 720}})
            all.push_back({row.game, row.ending, window, row.play});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingLayout, testing::ValuesIn(cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
