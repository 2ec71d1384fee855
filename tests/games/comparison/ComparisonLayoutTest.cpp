#include <fmt/format.h>

#include <regex>

#include "engine/Engine.h"
#include "tests/games/Players.h"

namespace pelvaro {
namespace {

struct Layout {
    GameId game;
    Size window;
};

/// How the end of a hand of every comparison game lies with a full table, at the window sizes that players
/// use: no card lies on a seat, a button of the header or the table's name, no result lies on a seat, and
/// neither cards nor results are cut by the window's edge.
class ComparisonLayout : public TableFixture, public testing::WithParamInterface<Layout> {
protected:
    ComparisonLayout() { options().size = GetParam().window; }

    void playToTheEnd() {
        const GameId game = GetParam().game;
        ASSERT_NO_FATAL_FAILURE(sitDown(game, {.players = getNumberOfSeats(game), .owner = false}));
        ASSERT_NO_FATAL_FAILURE(startHand());
        const Move move = playerOf(game);
        const std::int64_t end = server().now() + 600'000;
        while (serverTable().isPlaying() && server().now() < end && !HasFailure()) {
            wait(0.25);
            if (move) move(*this);
        }
        ASSERT_FALSE(serverTable().isPlaying()) << "the hand does not end";
        serverTable().setPaused(true);
        ASSERT_TRUE(waitUntil([&] { return !isHandInProgress(table().getGameStatus()); }, 60));
        wait(2);  // the last results grow in, and the next-hand banner appears
    }
};

bool matches(const ShownItem& item, const std::regex& pattern) {
    return std::regex_match(item.image, pattern);
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 2;  // frames that only touch do not hide one another
    return std::min(a.maxX(), b.maxX()) - std::max(a.x, b.x) > kTouch &&
           std::min(a.maxY(), b.maxY()) - std::max(a.y, b.y) > kTouch;
}

/// What of the item is drawn: the next-hand banner's pill leaves room for its shadow around it, and a seat's
/// frame is taller than the seat only by the tab of its frame text, the third of its tiles.
Rect drawn(const ShownItem& item) {
    const Rect& box = item.box;
    if (item.image == "player_frames.png" && item.tile != 2) {
        const float tab = box.height * 19 / 152;
        return {box.x, box.y + tab, box.width, box.height - tab};
    }
    if (item.image != "continue_text.png") return box;
    return {box.x + box.width * 8 / 362, box.y + box.height * 4 / 52, box.width * 346 / 362,
            box.height * 44 / 52};
}

std::string describe(const ShownItem& item) {
    return fmt::format("{}{} at [{}, {}, {}, {}]", item.image, item.text, item.box.x, item.box.y,
                       item.box.maxX(), item.box.maxY());
}

TEST_P(ComparisonLayout, TheEndOfAHandHidesNothing) {
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    const std::regex card(R"((card\d+|behind_card|vedivizodu_bg_card)\.png)");
    const std::regex result(R"(ketqua(thang|thua)\.png)");
    // The seats, the header's buttons, the table's name and the next-hand banner.
    const std::regex fixed(
        R"(player_frames\.png|btn_(gameback|chat|setting|payment)\.png|goldbox_.*\.png|text_.*\.png)"
        R"(|continue_text\.png)");
    const std::vector<ShownItem> shown = look();
    const Size window = GetParam().window;
    int cards = 0;
    for (const ShownItem& item : shown) {
        const bool isCard = matches(item, card);
        if (!isCard && !matches(item, result)) continue;
        cards += isCard;
        EXPECT_TRUE(item.box.x > 0 && item.box.y > 0 && item.box.maxX() < window.width &&
                    item.box.maxY() < window.height)
            << describe(item) << " is cut by the window's edge";
        for (const ShownItem& other : shown) {
            if (!matches(other, fixed)) continue;
            EXPECT_FALSE(overlap(item.box, drawn(other))) << describe(item) << " lies on " << describe(other);
        }
    }
    EXPECT_GE(cards, 2 * getNumberOfSeats(GetParam().game)) << "the hands are not on the table";
}

constexpr GameId kGames[] = {GameId::Maubinh, GameId::NewMaubinh, GameId::XiDzach, GameId::Poker,
                             GameId::Lieng,   GameId::Xito,       GameId::Bacay};

std::vector<Layout> layouts() {
    std::vector<Layout> all;
    for (const Size window : {Size{960, 640}, Size{1280, 720}})
        for (const GameId game : kGames) all.push_back({game, window});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Games, ComparisonLayout, testing::ValuesIn(layouts()),
                         [](const testing::TestParamInfo<Layout>& info) {
                             return fmt::format("Game{}At{}x{}", static_cast<int>(info.param.game),
                                                info.param.window.width, info.param.window.height);
                         });

}  // namespace
}  // namespace pelvaro
