/*
 * Plays whole hands of Phom and Chan at two window sizes and checks that no card leaves the window
 * or covers a header button, a seat's plate or another seat's card. Each LayoutCase brings its own
 * function for collecting a seat's card boxes, so that expectClear needs to know nothing of either
 * game. The test alternates between letting the hand run and pausing the table to measure, because
 * boxes taken in mid-movement would tell nothing about where cards come to rest.
 */
#include <fmt/format.h>

#include "engine/Menu.h"
#include "games/shedding/chan/ChanBitmapPlayer.h"
#include "games/shedding/chan/ChanBitmapTable.h"
#include "games/shedding/phom/PhomBitmapPlayer.h"
#include "games/shedding/phom/PhomBitmapTable.h"
#include "standin/games/shedding/ChanDealer.h"
#include "standin/games/shedding/PhomDealer.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/Players.h"

namespace pelvaro {
namespace {

/// The cards that a seat lays on the table, each where it lies on the window.
using CardsOf = std::function<std::vector<Rect>(GameBitmapPlayer&)>;

// Takes any row whose elements point to views. The boxes are in window coordinates, so cards of
// different rows and seats can be compared directly.
template <class Row>
void addBoxes(const Row& row, std::vector<Rect>& boxes) {
    for (const auto& view : row) boxes.push_back(view->getWorldBox());
}

std::vector<Rect> phomCards(GameBitmapPlayer& seat) {
    // The cast to a reference throws if this function is paired with a table of another game.
    auto& phom = dynamic_cast<PhomBitmapPlayer&>(seat);
    std::vector<Rect> boxes;
    addBoxes(phom.getHandRow(), boxes);
    addBoxes(phom.getDiscardRow(), boxes);
    addBoxes(phom.getPhomRows(), boxes);
    return boxes;
}

/// My fanned hand turns about its anchor, and its box is no picture of it: only the straight rows.
std::vector<Rect> chanCards(GameBitmapPlayer& seat) {
    auto& chan = dynamic_cast<ChanBitmapPlayer&>(seat);
    std::vector<Rect> boxes;
    const ChanBitmapCardSuite& table = chan.getTableRow();
    const ChanBitmapCardSuite& pairs = chan.getChanRow();
    for (const ChanBitmapCardSuite* row : {&table, &pairs})
        for (int i = 0; i < row->count(); ++i) boxes.push_back(row->get(i)->getWorldBox());
    return boxes;
}

/// A seat's plate with what hangs from it, such as the points over it.
Rect plateOf(const GameBitmapPlayer& seat) {
    Rect box = seat.getWorldBox();
    for (const auto& child : seat.getChildren()) {
        // Hidden or empty children are left out, since even an empty box would stretch the union
        // to wherever it lies.
        if (!child->isVisible() || child->getWorldBox().isEmpty()) continue;
        const Rect part = child->getWorldBox();

        // The new corner is kept apart because the width and height still need the old box. A box
        // at (10, 10) of 100 by 50 joined with a part at (20, 50) of 30 by 20 gives 100 by 60 at
        // (10, 10).
        const float left = std::min(box.x, part.x);
        const float bottom = std::min(box.y, part.y);
        box = {left, bottom, std::max(box.x + box.width, part.x + part.width) - left,
               std::max(box.y + box.height, part.y + part.height) - bottom};
    }
    return box;
}

/// Overlaps of a pixel or less are no overlap.
bool overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    // Both sides must exceed a pixel: a strip 1 wide and 80 high is only a shared edge.
    return both.width > 1 && both.height > 1;
}

bool inside(const Rect& box, Size window) {
    // The same pixel of tolerance holds at each edge: in a window 960 wide a card may begin at -1
    // and end at 961.
    return box.x >= -1 && box.y >= -1 && box.x + box.width <= window.width + 1 &&
           box.y + box.height <= window.height + 1;
}

struct LayoutCase {
    GameId game;
    CardsOf cards;
    Size window;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& param) {
    // The printed text becomes the name of the case, as in Phom960x640, so it may hold only
    // letters, digits and underscores.
    return out << (param.game == GameId::Phom ? "Phom" : "Chan") << param.window.width << "x"
               << param.window.height;
}

/// Plays full tables, and looks, whenever the screen comes to rest, at where every seat's cards lie.
class MeldingLayout : public TableFixture, public testing::WithParamInterface<LayoutCase> {
protected:
    // The size is set in the constructor because GoogleTest runs it before SetUp.
    MeldingLayout() { options().size = GetParam().window; }

    void expectClear(const std::string& when) {
        const GameBitmapTable& screen = table();
        // The buttons along the top: those of the menus there.
        std::vector<Rect> header;
        for (const Menu* menu : findAll<Menu>())
            for (const auto& button : menu->getChildren()) {
                const Rect box = button->getWorldBox();
                // The height grows upwards, and the middle of the button decides: in a window 640
                // high it must lie above 512, so a button 40 high counts from a bottom edge just
                // over 492.
                if (button->isVisible() && box.y + box.height / 2 > 0.8f * windowSize().height)
                    header.push_back(box);
            }
        const auto seats = screen.getGameLogic().getPlayers();

        for (GameBitmapPlayer* seat : seats) {
            for (const Rect& card : GetParam().cards(*seat)) {
                const std::string where =
                    fmt::format("{}: a card of seat {} at ({}, {})", when, seat->getSeat(), card.x, card.y);
                EXPECT_TRUE(inside(card, windowSize())) << where << " leaves the window";
                for (const Rect& button : header)
                    EXPECT_FALSE(overlap(card, button)) << where << " covers a header button";
                for (GameBitmapPlayer* other : seats) {
                    // The seat's own plate is tested too, so this comes before the seat itself is
                    // skipped. Cards of one seat may cover each other, as they do in a packed row.
                    EXPECT_FALSE(overlap(card, plateOf(*other)))
                        << where << " covers seat " << other->getSeat();
                    if (other == seat) continue;
                    for (const Rect& theirs : GetParam().cards(*other))
                        EXPECT_FALSE(overlap(card, theirs))
                            << where << " covers a card of seat " << other->getSeat();
                }
            }
        }
    }
};

TEST_P(MeldingLayout, EverySeatKeepsToItsArea) {
    const GameId game = GetParam().game;
    ASSERT_NO_FATAL_FAILURE(sitDown(game, {.players = 4}));
    // Hands that end in a win, melds laid and pairs shown, as well as those that run the stock out.
    if (auto* chan = dynamic_cast<standin::ChanDealer*>(serverTable().dealer())) chan->setStackingWins(true);
    // The pointer cast gives null for another game's dealer, so only the dealer at this table is
    // changed.
    if (auto* phom = dynamic_cast<standin::PhomDealer*>(serverTable().dealer())) phom->setDealingMelds(true);
    const Move move = playerOf(game);
    for (int hand = 0; hand < 4 && !HasFailure(); ++hand) {
        ASSERT_NO_FATAL_FAILURE(startHand());
        // The limit ends the wait for a hand that does not finish: 200 looks of at most 8 quarter
        // seconds make 400 seconds of play.
        for (int look = 0; serverTable().isPlaying() && look < 200 && !HasFailure(); ++look) {
            for (int step = 0; step < 8 && serverTable().isPlaying(); ++step) {
                wait(0.25);
                move(*this);
            }
            ASSERT_NO_FATAL_FAILURE(pauseTable());
            expectClear(fmt::format("hand {}, look {}", hand, look));
            // The hand has to run on after each look, or the next steps would find the same
            // standing table.
            serverTable().setPaused(false);
        }
        ASSERT_NO_FATAL_FAILURE(pauseTable());
        // Gives the result of the hand a second to settle before it is measured.
        wait(1);
        expectClear(fmt::format("the end of hand {}", hand));
        serverTable().setPaused(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, MeldingLayout,
                         testing::Values(LayoutCase{GameId::Phom, phomCards, {960, 640}},
                                         LayoutCase{GameId::Phom, phomCards, {1280, 720}},
                                         LayoutCase{GameId::Chan, chanCards, {960, 640}},
                                         LayoutCase{GameId::Chan, chanCards, {1280, 720}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
