#include "tests/support/TableFixture.h"

#include "core/net/Traffic.h"
#include "core/session/SessionManager.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/support/FuzzScript.h"

namespace pelvaro {
namespace {

constexpr int kRoom = 1;
constexpr int kTableId = 1;
/// Longer than any reveal at the end of a hand, and the count-down after it.
constexpr double kBetweenHands = 60;

// Climbs from the node through its parents; a node lies within itself, and the null above the root
// ends the climb with false.
bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->getParent(), ancestor));
}

}  // namespace

void TableFixture::sitDown(GameId game, Seating seating) {
    account().money = kMoney;
    logIn();
    setUpTable(game, seating);
    recordSeed(fuzz::kTableSelector | static_cast<std::uint8_t>(game));
    server().find<standin::Tables>().join(client(), serverTable_, {});
    ASSERT_TRUE(waitForScreen<GameBitmapTable>());
    ASSERT_TRUE(
        waitUntil([&] { return table().getNumberOfPlayerInTabler() == seating.players; }, kBetweenHands));
}

void TableFixture::setUpTable(GameId game, Seating seating) {
    serverTable_ = server().find<standin::Tables>().find(game, kRoom, kTableId);
    serverTable_->setUp({.stake = kStake,
                         .capacity = getNumberOfSeats(game),
                         .computers = seating.owner ? 0 : seating.players - 1,
                         .fillTo = seating.players,
                         .running = seating.running});
}

void TableFixture::startHand() {
    // At a guest's table the next hand may be dealt as soon as the table runs again.
    const int dealt = serverTable().handsDealt();
    serverTable().setPaused(false);
    const auto isDealt = [&] { return serverTable().handsDealt() > dealt; };
    for (double waited = 0; !isDealt() && waited < kBetweenHands; waited += 0.5) {
        // A lone player is not enough: with one seat taken and ready, 1 is compared with 2. Until
        // all are ready the start caption is an empty string, which the loop skips.
        const bool allReady =
            std::ssize(serverTable().readySeats()) == std::max(2, serverTable().playerCount());
        for (const char* caption : {"Tiếp tục", "Sẵn sàng", allReady ? "Bắt đầu" : ""})
            if (*caption && !isDealt() && sees(caption)) Driver::tapText(caption);
        std::ignore = waitUntil(isDealt, 0.5);
    }
    ASSERT_TRUE(isDealt()) << "no hand was dealt";
    ASSERT_TRUE(waitUntil([&] { return isHandInProgress(table().getGameStatus()); }, kBetweenHands))
        << "the deal was not taken";
}

bool TableFixture::offers(std::string_view caption) const {
    return std::ranges::count(table().getControlBar().getVisibleCaptions(), caption) > 0;
}

bool TableFixture::tapUncovered(const Node& node) {
    const std::vector<ShownItem> items = look();
    // Goes through the shown items from last to first and stops at the first that holds the point;
    // the point is free if that item belongs to the node. Items that take no touches are passed
    // over unless they are part of the node.
    const auto isFree = [&](Vec2 point) {
        const auto front = std::find_if(items.rbegin(), items.rend(), [&](const ShownItem& item) {
            const bool takesTouches = dynamic_cast<const BaseBitmapCard*>(item.node) ||
                                      dynamic_cast<const BaseBitmapPlayer*>(item.node) ||
                                      dynamic_cast<const MenuItem*>(item.node->getParent());
            return (takesTouches || isWithin(item.node, node)) && item.node->containsPoint(point);
        });
        return front != items.rend() && isWithin(front->node, node);
    };
    const auto [width, height] = node.getContentSize();
    // Tries the middle first and then places near the edges, so a card of 100 by 140 whose right
    // half is covered is still hit at (10, 70).
    for (const float y : {0.5f, 0.9f, 0.1f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            const Vec2 point = node.convertToWorldSpace({x * width, y * height});
            if (isFree(point)) return tap(toPixel(point)), true;
        }
    }
    return false;
}

void TableFixture::select(const BaseCardSuite& wanted) {
    const SingleLineBitmapCardSuite& row = table().getMe()->getHandRow();
    ASSERT_TRUE(waitUntil([&] { return std::ranges::none_of(row, &Node::hasRunningActions); }));
    // A tap may select a whole set as a hint, so each is followed by a fresh look.
    const auto isWrong = [&](const auto& view) {
        return view->isSelected() != wanted.contains(view->getCard());
    };
    for (int taps = 0; taps < 4 * row.count(); ++taps) {
        // Missing cards are tapped first and surplus ones when none is missing: if tapping one
        // card of a pair brings up both, the unwanted one is put back in a later round.
        const auto missing =
            std::ranges::find_if(row, [&](const auto& view) { return isWrong(view) && !view->isSelected(); });
        const auto wrong = missing != row.end() ? missing : std::ranges::find_if(row, isWrong);
        if (wrong == row.end()) return;
        ASSERT_TRUE(tapUncovered(**wrong)) << (*wrong)->getCard() << " is covered";
    }
    FAIL() << "cannot select " << wanted;
}

std::vector<int> TableFixture::faceUpCards() const {
    std::vector<int> codes;
    for (const BaseBitmapCard* view : findAll<BaseBitmapCard>())
        if (view->getFaceState() == FaceState::Up) codes.push_back(view->getCard().encode());
    std::ranges::sort(codes);
    return codes;
}

void TableFixture::pauseTable() {
    // Longer than a screen waits between an event and what it then does by itself (Phỏm's show step after
    // the last draw), since the server still answers what the screen sends.
    constexpr int kQuietFrames = 60;
    serverTable().setPaused(true);
    int quiet = 0;
    Traffic last = currentTraffic();
    ASSERT_TRUE(waitUntil(
        [&] {
            const Traffic now = currentTraffic();
            const bool still = now == last && !SessionManager::getInstance().isNetworkLocked();
            last = now;
            // Counts checks in a row without traffic or a network lock; one busy check sets it
            // back to 0, and the 61st quiet one ends the wait.
            return (quiet = still ? quiet + 1 : 0) > kQuietFrames;
        },
        kBetweenHands))
        << "the screen does not come to rest";
}

void TableFixture::expectCashAgrees() {
    for (const Seat seat : serverTable().seats()) {
        // Fatal, as the next line dereferences the player; a difference in cash is merely noted,
        // so the remaining seats are still compared.
        ASSERT_TRUE(table().getPlayer(seat)) << "seat " << seat << " is empty on screen";
        EXPECT_EQ(table().getPlayer(seat)->getCash(), serverTable().cash(seat))
            << "seat " << seat << " after hand " << serverTable().handsDealt();
    }
}

void TableFixture::setCash(Seat seat, int money) {
    standin::Account& player = *serverTable().at(seat)->account;
    // The event carries the difference, so it is built before the account is overwritten: from
    // 5000000 to 3000 it says -4997000.
    push(Packet(Event::PlayerMoneyChanged, player.name, money - player.money));
    player.money = money;
}

void TableFixture::notAtTable() const {
    ADD_FAILURE() << "the client is at " << screenName() << ", not at the table";
    std::abort();
}

void TableFixture::expectEachRefused(std::span<const Packet> events,
                                     const std::function<std::string()>& describe) {
    const std::string before = describe();
    for (const Packet& event : events) {
        // Cleared for each event, so that a count of 1 belongs to this one alone. The state is
        // compared with the one before the first event, so small changes cannot add up unseen.
        peer().forgetRequests();
        announce(event);
        EXPECT_EQ(peer().count(Request::GetGameTableInfor), 1) << +event.getType();
        EXPECT_EQ(describe(), before) << +event.getType();
    }
}

}  // namespace pelvaro
