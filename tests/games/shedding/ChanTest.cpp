#include <fmt/ranges.h>

#include <ranges>

#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "games/shedding/chan/ChanBitmapTable.h"
#include "games/shedding/chan/ChanSettingDialog.h"
#include "standin/games/shedding/ChanDealer.h"
#include "tests/games/LayoutRules.h"
#include "tests/games/TableTest.h"
#include "tests/games/shedding/ChanEvents.h"
#include "tests/games/shedding/ChanPlayer.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

// Sorted, so that two hands with the same cards compare equal however the screen arranges them.
// Use it where order means nothing; duplicates stay, as a hand may hold several copies of a card.
std::vector<int> codesOf(const std::vector<ChanCard>& cards) {
    std::vector<int> codes;
    for (const ChanCard card : cards) codes.push_back(card.encode());
    std::ranges::sort(codes);
    return codes;
}

// Unsorted on purpose: in a row of discards the order is part of the state, and a resync that
// shuffled it has to show up as a difference.
std::vector<int> inOrder(const std::vector<ChanCard>& cards) {
    std::vector<int> codes;
    for (const ChanCard card : cards) codes.push_back(card.encode());
    return codes;
}

/// What a sync carries: the status, and while cards are being played, the turn, the buttons, the stock and
/// the cards of every seat; during a declaration, whether the win is on the notice.
std::string describeChan(TableFixture& fixture) {
    ChanBitmapTable& table = chanTable(fixture);
    std::string text = fmt::format("status {}\n", static_cast<int>(table.getGameStatus()));
    for (const GameBitmapPlayer* player : table.getGameLogic().getPlayers())
        text += fmt::format("seat {}: {} has {}\n", player->getSeat(), player->getName(), player->getCash());
    // The declaration has to be tested before the check below, so that its line about the notice
    // is not lost should that check count a declaration as no longer in progress.
    if (table.getGameStatus() == chan::kDeclaring)
        return text + fmt::format("win shown {}\n", !table.getThongBaoText().empty());
    if (table.getGameLogic().notInGameProgress()) return text;
    // The captions are part of the text, so two descriptions match only if the same moves are on
    // offer, not just the same cards on the table.
    text += fmt::format("turn {}, stock {}\nbuttons {}\n", table.getGameLogic().getActivePlayerPosition(),
                        table.getNocCount(), table.getControlBar().getVisibleCaptions());
    for (const ChanBitmapPlayer* player : table.getGameLogic().getReadyPlayers()) {
        text += fmt::format("seat {}{}: table {} taken {} hand {}\n", player->getSeat(),
                            player->isFault() ? " faulted" : "", inOrder(player->getTableRow().getCards()),
                            codesOf(player->getChanRow().getCards()), codesOf(player->getHandCards()));
    }
    return text;
}

}  // namespace

PELVARO_TABLE_TEST(Chan, {.game = GameId::Chan, .move = playChanTurn, .describe = describeChan});

namespace {

/// I am seat 0 of four; the test speaks for the dealer.
using ChanDealerTest = TableFixture;

class ChanScreen : public TableFixture {
protected:
    // Code 25. It stands in the deal three times in my hand, so a fourth copy thrown by another
    // seat is what a chíu needs.
    static constexpr int kSixSuit1 = 6 * 4 + 1;

    // The order matters: the four seats must be ready before the table is paused, and the cash is
    // read after that, when play no longer moves it. The silenced requests are still recorded, so
    // tests can wait for them or count them, but the answer comes from the event that the test
    // pushes next. Continue is the exception and gets its reply at once.
    void SetUp() override {
        sitDown(GameId::Chan, {});
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        for (const Request request :
             {Request::Discard, Request::PickCard, Request::TakeCard, Request::Forfeit, Request::Chiu,
              Request::TraCua, Request::ShowUPushReturn, Request::XuongCuoc})
            peer().silence(request);
        peer().answer(Request::Continue, Packet(Event::ContinueGame));
        for (Seat seat = 0; seat < 4; ++seat) cashBefore_[seat] = serverTable().cash(seat);
    }

    // The wait gives the screen time to take in the event and move its cards before the next
    // check. Events with longer animations need more than the default: the deal takes 3.5 seconds,
    // a win 1.
    void announce(const Packet& event, double seconds = 0.6) {
        push(event);
        wait(seconds);
    }
    /// Seat 1 has the extra card; my hand holds three 6 of suit 1.
    void deal() { announce(chanDeal(), 3.5); }
    ChanBitmapTable& chan() { return table<ChanBitmapTable>(); }
    Seat active() { return chan().getGameLogic().getActivePlayerPosition(); }
    // The cash shown on the screen minus the server's figure from SetUp, by seat. As the paused
    // server settles nothing, a difference can come only from the events a test has pushed.
    std::array<int, 4> gains() {
        std::array<int, 4> result{};
        for (Seat seat = 0; seat < 4; ++seat)
            result[seat] = chan().getPlayer(seat)->getCash() - cashBefore_[seat];
        return result;
    }
    // The second byte is the chíu offer: with true, the screen offers me the discarded card for my
    // three of a kind.
    Packet discard(int code, bool chiu = false) {
        return Packet(ChanEvent::Discard).byte(static_cast<std::int8_t>(code)).byte(chiu);
    }
    /// Seat `seat` wins with `hand` and the ù card 40.
    void win(Seat seat, const std::vector<ChanCard>& hand) { announce(chanWin(seat, hand), 1); }
    /// No card of the winning hand lies over a seat's name, avatar or cash, or over the places beside it.
    void expectWinningHandClearOfTheSeats() {
        const std::vector<ShownItem> shown = look();
        // And each card on the table shows its signs.
        for (const std::string& hidden : hiddenIndexes(shown)) ADD_FAILURE() << hidden;
        std::vector<Rect> seats;
        // Two sorts of forbidden area are gathered for a seat: the boxes of its visible face
        // parts, and one box for the places of its word and ribbon, which count even while nothing
        // stands there.
        for (const ChanBitmapPlayer* player : chan().getGameLogic().getPlayers()) {
            for (const ShownItem& item : shown)
                if (player->isFacePart(*item.node)) seats.push_back(item.box);
            const Rect word = player->getWordPlace();
            const Rect ribbon = player->getRibbonPlace();
            // Two opposite corners are converted, the top left of the word's place and the bottom
            // right of the ribbon's. Minimum and absolute difference then give a box with a
            // positive size, whichever way the y axis runs in pixels.
            const Vec2 a = toPixel({word.x, word.maxY()});
            const Vec2 b = toPixel({ribbon.maxX(), ribbon.y});
            seats.push_back(
                {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
        const auto rows = {&chan().getUChanRow(), &chan().getCaRow(), &chan().getURow()};
        for (const ShownItem& item : shown) {
            // Only cards in the three rows of the winning hand are measured. Cards that lie in
            // front of the seats, such as their discards, are passed over.
            const auto* card = dynamic_cast<const ChanBitmapCard*>(item.node);
            if (!card || std::ranges::none_of(rows, [&](const auto* row) { return row->holds(*card); }))
                continue;
            for (const Rect& seat : seats) {
                const Rect both = seat.intersection(item.box);
                // Both sides of the overlap must exceed 2 pixels to count. A strip 40 wide and 1.5
                // high passes as a touching edge, while a corner of 3 by 3 fails.
                EXPECT_FALSE(both.width > 2 && both.height > 2)
                    << "the card at [" << item.box.x << ", " << item.box.y << "] lies on a seat";
            }
        }
    }

private:
    std::array<int, 4> cashBefore_{};
};

// The samples fit tile = (number - 2) * 3 + suit + 1: 2 of suit 0 gives 1, and 9 of suit 2 gives 7
// * 3 + 2 + 1 = 24. The 10 has tile 0 in the suits tried. A card lying face down, or a number or
// suit outside the deck, gives the back, 25, instead of an index beyond the tiles.
TEST(ChanCardView, ShowsTheTileOfItsCardAndTheBackForAnyOther) {
    const std::tuple<int, int, FaceState, int> kCases[] = {
        {2, 0, FaceState::Up, 1},  {9, 2, FaceState::Up, 24},   {10, 0, FaceState::Up, 0},
        {10, 2, FaceState::Up, 0}, {5, 1, FaceState::Down, 25}, {11, 0, FaceState::Up, 25},
        {1, 2, FaceState::Up, 25}, {4, 3, FaceState::Up, 25},   {-3, -1, FaceState::Up, 25},
    };
    for (const auto& [number, suit, face, tile] : kCases)
        EXPECT_EQ(ChanBitmapCard::tileOf(ChanCard::create(number, suit), face), tile)
            << number << "/" << suit;
}

TEST_F(ChanScreen, DealsThePlaysOfATurnAndChecksATake) {
    deal();
    EXPECT_EQ(active(), 1);
    // Of 100 cards, four hands of 19 and the one extra card make 77, which leaves 23 in the stock.
    EXPECT_EQ(chan().getNocCount(), 23);
    EXPECT_EQ(chan().getMe()->getHandCards().size(), 19u);
    shot("chan-deal");
    announce(discard(21));  // 5 of suit 1, from seat 1
    EXPECT_EQ(active(), 2);
    announce(Packet(ChanEvent::Draw).byte(29).byte(0));  // seat 2 draws a 7
    EXPECT_EQ(chan().getNocCount(), 22);
    announce(Packet(ChanEvent::Pass));
    announce(discard(36));  // seat 3, a 9 of suit 0
    ASSERT_TRUE(chan().isMyTurn());
    EXPECT_THAT(chan().getControlBar().getVisibleCaptions(), testing::ElementsAre("Ăn bài", "Bốc bài"));

    tapText("Ăn bài");
    EXPECT_TRUE(sees("Bạn chưa chọn lá bài nào"));
    // Code 8 is the 2 of suit 0. It shares the suit of the 9 on the table but not its number, so
    // the pair is refused on the screen itself and no request goes out.
    ASSERT_TRUE(selectInHand(*this, ChanCard::decode(8)));
    tapText("Ăn bài");
    EXPECT_TRUE(sees("ăn bài không tạo thành cạ hoặc chắn"));
    EXPECT_EQ(peer().count(Request::TakeCard), 0);
    // Code 37 is the 9 of suit 1, the same number as 36 in another suit, which is enough for a cạ.
    // The request must carry 37 alone, without the 8 tried before.
    ASSERT_TRUE(selectInHand(*this, ChanCard::decode(37)));
    tapText("Ăn bài");
    ASSERT_TRUE(waitForRequest(Request::TakeCard));
    EXPECT_EQ(peer().requests(Request::TakeCard).back().getSource().getBytes(),
              Packet(Request::TakeCard).byte(37).toEvent().getSource().getBytes());

    announce(Packet(ChanEvent::Take).byte(37));
    // Nothing moves on the request; the Take event puts both cards into my row and clears the 9
    // from seat 3's. After a take the one move left is to discard.
    EXPECT_EQ(codesOf(chan().getMe()->getChanRow().getCards()), (std::vector<int>{36, 37}));
    EXPECT_TRUE(chan().getPlayer(3)->getTableRow().empty());
    EXPECT_THAT(chan().getControlBar().getVisibleCaptions(), testing::ElementsAre("Đánh bài"));
    shot("chan-take");
}

// Wherever a card of the fanned hand shows, a tap there takes that card, whether another one is raised or
// not.
TEST_F(ChanScreen, ATapTakesTheCardThatShowsUnderTheFinger) {
    deal();
    RoundChanBitmapCardSuite& hand = chan().getMe()->getHandRow();
    // A card with a higher index lies in front, so a point inside one of those belongs to that
    // card and is no fair test of the one at `index`.
    const auto covered = [&](int index, Vec2 point) {
        for (int front = index + 1; front < hand.count(); ++front)
            if (hand.get(front)->containsPoint(point)) return true;
        return false;
    };
    // No card raised, then the first, one in the middle and the last but one of the 19.
    for (const int raised : {-1, 0, 9, 17}) {
        for (int index = 0; index < hand.count(); ++index) {
            // The raised card starts out selected, so it is left out: the check is about a tap
            // that moves the selection to another card.
            if (index == raised) continue;
            const auto card = hand.get(index);
            const Size size = card->getContentSize();
            for (const float along : {0.1f, 0.5f, 0.9f}) {
                for (const float across : {0.15f, 0.5f, 0.85f}) {
                    // Selection is reset for each of the nine sample points, because the tap
                    // before has changed it. The card is raised before `covered` is asked, since a
                    // raised card may cover other points than one at rest.
                    hand.unselecCards();
                    if (raised >= 0) hand.get(raised)->select(true);
                    const Vec2 point = card->convertToWorldSpace({across * size.width, along * size.height});
                    if (covered(index, point)) continue;
                    tap(toPixel(point));
                    // The tap has to drop the raised card as well. With card 0 raised and card 5
                    // tapped, the answer must be card 5.
                    EXPECT_EQ(hand.findFirstSelectedCard(), card)
                        << "card " << index << " at " << across << ", " << along << " with " << raised
                        << " raised";
                }
            }
        }
    }
}

TEST_F(ChanScreen, ChiusAndGivesBack) {
    deal();
    announce(discard(kSixSuit1, true));
    EXPECT_TRUE(sees("Chíu"));
    EXPECT_TRUE(sees("Không chíu"));
    shot("chan-chiu-offer");
    tapText("Chíu");
    ASSERT_TRUE(waitForRequest(Request::Chiu));
    announce(Packet(ChanEvent::Chiu).byte(0).byte(1));
    // Three cards from my hand and the one thrown make a row of 4, and 19 - 3 leaves 16 in hand.
    // The thrown card also has to leave seat 1's row, or it would lie on the table twice.
    EXPECT_EQ(chan().getMe()->getChanRow().count(), 4);
    EXPECT_EQ(chan().getMe()->getHandCards().size(), 16u);
    EXPECT_TRUE(chan().getPlayer(1)->getTableRow().empty());
    EXPECT_THAT(chan().getControlBar().getVisibleCaptions(), testing::ElementsAre("Trả cửa"));
    shot("chan-chiu");

    ASSERT_TRUE(selectInHand(*this, ChanCard::decode(8)));
    tapText("Trả cửa");
    ASSERT_TRUE(waitForRequest(Request::TraCua));
    // Not the active seat: the card goes to the row of the seat before it, and the turn stays.
    announce(Packet(ChanEvent::TraCua).byte(0).byte(8).byte(0));
    // Seat 2 is active, so the card lands at seat 1. That row was emptied by the chíu, hence it
    // holds just the 8.
    EXPECT_EQ(chan().getPlayer(1)->getTableRow().getCards(), std::vector<ChanCard>{ChanCard::decode(8)});
    EXPECT_EQ(active(), 2);
}

TEST_F(ChanScreen, DeclaresAndSettlesAWin) {
    deal();
    announce(discard(40));
    announce(Packet(ChanEvent::MayWin));
    tapText("Báo Ù");
    EXPECT_TRUE(seesPart("Bạn báo Ù."));
    win(0, chan().getMe()->getHandCards());
    ASSERT_TRUE(chan().isDeclaring());
    expectWinningHandClearOfTheSeats();
    // The ù card stands in a row of its own, apart from the hand it completes.
    EXPECT_EQ(chan().getURow().getCards(), std::vector{ChanCard::decode(40)});
    EXPECT_EQ(chan().getCaRow().count(), 14);
    EXPECT_EQ(chan().getStockRow().count(), 2);
    EXPECT_THAT(chan().getControlBar().getVisibleCaptions(), testing::ElementsAre("Xướng cước", "Xóa"));
    // Tapping Tôm twice counts it twice rather than taking it back, and the notice sums it up as
    // "2 Tôm".
    for (const char* row : {"Chì", "Tôm", "Tôm"}) tapText(row);
    EXPECT_EQ(chan().getThongBaoText(), "Chì, 2 Tôm");
    shot("chan-declare");
    tapText("Xướng cước");
    ASSERT_TRUE(waitForRequest(Request::XuongCuoc));
    // The request gives the number of entries and then the entries: 3, followed by 1 for Chì and 3
    // twice for the two Tôm.
    EXPECT_EQ(peer().requests(Request::XuongCuoc).back().getSource().getBytes(),
              Packet(Request::XuongCuoc).bytes(3, 1, 3, 3).toEvent().getSource().getBytes());

    announce(Packet(ChanEvent::Declaration).bytes(0, 6, 0, 10, 0, 0, 3, 1, 3, 3), 1);
    EXPECT_FALSE(chan().isDeclaring());
    EXPECT_EQ(chan().getThongBaoText(), "Chì, 2 Tôm\nXướng đúng. \n6 điểm, 0 gà");
    // The three losers pay 6,000 each, 18,000 together, and the winner is credited with 95 percent
    // of it: 17,100.
    EXPECT_THAT(gains(), testing::ElementsAre(17'100, -6'000, -6'000, -6'000));
    EXPECT_EQ(countImages("Thang.png"), 1) << "the box tells how the hand was won, the ribbon who won it";
    wait(1);  // the alerts have risen
    EXPECT_TRUE(sees("+17.100$")) << "the winner's net result stays beside him";
    EXPECT_TRUE(sees("Tiếp tục"));
    // Checked a second time because the settlement adds amounts and a ribbon at the seats while
    // the winning hand still lies on the table.
    expectWinningHandClearOfTheSeats();
    shot("chan-result");
}

TEST_F(ChanScreen, AWinnersLongHandKeepsBetweenTheSeats) {
    deal();
    announce(discard(40));
    std::vector<ChanCard> hand;
    // Eighteen cards in nine pairs of equal codes, so the whole hand is chắn with no cạ to share
    // the length with another row. Seat 1 wins, which tests the layout with the winner away from
    // my place.
    for (const int code : {8, 8, 9, 9, 13, 13, 17, 17, 20, 20, 22, 22, 24, 24, 28, 28, 30, 30})
        hand.push_back(ChanCard::decode(static_cast<std::int8_t>(code)));
    win(1, hand);
    ASSERT_EQ(chan().getGameStatus(), chan::kDeclaring);
    expectWinningHandClearOfTheSeats();
    shot("chan-long-win");
}

TEST_F(ChanScreen, ADrawGameShowsTheStockWhileItsButtonIsHeld) {
    deal();
    announce(discard(21));
    announce(Packet(ChanEvent::DrawGame).byte(33), 1);
    EXPECT_EQ(chan().getThongBaoText(), "Hòa");
    EXPECT_EQ(chan().getGameStatus(), GameStatus::Finished);
    // The event names the one card left, 33. It is already in the row but stays invisible until
    // the button is held, so existence and visibility are checked apart.
    ASSERT_EQ(chan().getStockRow().count(), 1);
    EXPECT_FALSE(chan().getStockRow().get(0)->isVisible());
    const auto button = findAll<TouchBitmapButton>();
    // These buttons are told apart by their image, as a caption search would not do for them.
    const auto held = std::ranges::find_if(
        button, [](const TouchBitmapButton* each) { return each->getTextureName() == "btn_xem_noc.png"; });
    ASSERT_NE(held, button.end());
    const Vec2 point = toPixel((*held)->getPosition());
    press(point);
    wait(0.1);
    EXPECT_TRUE(chan().getStockRow().get(0)->isVisible());
    shot("chan-draw-game");
    release(point);
    wait(0.1);
    EXPECT_FALSE(chan().getStockRow().get(0)->isVisible());

    // The seats' cards stay on the table, and the button keeps its place among them while the gà list, which
    // hangs from the top, comes and goes.
    const auto ga = std::ranges::find_if(
        button, [](const TouchBitmapButton* each) { return each->getTextureName() == "btn_xem_ga.png"; });
    ASSERT_NE(ga, button.end());
    // Remembered before the gà list opens, so that a button shifted by the list and not put back
    // is caught at the end.
    const Vec2 stand = (*held)->getPosition();
    press(toPixel((*ga)->getPosition()));
    wait(0.1);
    EXPECT_NE(chan().getThongBaoText(), "Hòa");
    release(toPixel((*ga)->getPosition()));
    wait(0.1);
    EXPECT_EQ((*held)->getPosition(), stand);
}

TEST_F(ChanScreen, AClaimCanBeOvertaken) {
    deal();
    announce(discard(40));
    announce(Packet(ChanEvent::MayWin));
    tapText("Báo Ù");
    ASSERT_TRUE(waitForRequest(Request::ShowUPushReturn));
    announce(Packet(ChanEvent::Win).byte(3).bytes(0, 0, 0), 1);
    EXPECT_EQ(chan().getThongBaoText(),
              "Bạn bị ù đè bởi " + chan().getPlayer(3)->getName() + ".\n Chờ xướng cước");
    EXPECT_FALSE(chan().isDeclaring());
    EXPECT_EQ(chan().getGameStatus(), chan::kDeclaring);
    EXPECT_TRUE(chan().getControlBar().getVisibleCaptions().empty());
    announce(Packet(ChanEvent::Declaration).bytes(3, 1, 0, 10, 30, -9, 1, 0), 1);
    EXPECT_EQ(chan().getThongBaoText(), "Xuông\nXướng sai. Thiếu cước Chíu\n- 1 điểm, 0 gà");
    // A wrong declaration turns the payment round: seat 3 pays 1,000 to each of the others, 3,000
    // in all, and 95 percent of each share arrives, 950.
    EXPECT_THAT(gains(), testing::ElementsAre(950, 950, 950, -3'000));
}

TEST_F(ChanScreen, ALeaverEndsTheHandAndClosesTheDeclaration) {
    deal();
    announce(discard(40));
    Packet win(ChanEvent::Win);
    win.byte(0).bytes(0, 0, 0);
    announce(win, 1);
    ASSERT_TRUE(chan().isDeclaring());
    EXPECT_GT(chan().getMe()->getPositionY(), ui::height());
    announce(Packet(ChanEvent::LeftDuringGame).byte(2).int32(20'000), 0.5);
    EXPECT_FALSE(chan().isDeclaring());
    EXPECT_LT(chan().getMe()->getPositionY(), ui::height());
    // The event carries the share for one opponent, 20,000. The leaver pays it three times,
    // 60,000, and each of the others receives 95 percent, 19,000.
    EXPECT_THAT(gains(), testing::ElementsAre(19'000, 19'000, -60'000, 19'000));
    EXPECT_TRUE(sees("Phạt\n-60.000$"));
    EXPECT_TRUE(sees("Tiếp tục"));
}

TEST_F(ChanScreen, AnEventThatDoesNotFitAsksForTheTable) {
    deal();
    // Without an answer from the server no fresh table arrives to cover up a change that a refused
    // event has made.
    peer().silence(Request::GetGameTableInfor);
    // The first seven name a seat outside 0 to 3, on both sides of the range. The last two name
    // valid seats or cards but come at a moment when no card lies on the table.
    const Packet kMisfits[] = {
        Packet(ChanEvent::Deal).byte(9).byte(12),
        Packet(ChanEvent::Chiu).byte(4).byte(0),
        Packet(ChanEvent::TraCua).byte(-1).byte(8).byte(0),
        Packet(ChanEvent::Fault).byte(7).byte(17),
        Packet(ChanEvent::Win).byte(5).bytes(0, 0, 0),
        Packet(ChanEvent::Declaration).bytes(6, 1, 0, 0, 0, 0, 0),
        Packet(ChanEvent::LeftDuringGame).byte(-3).int32(100),
        // Nobody has discarded, so there is nothing to take or claim.
        Packet(ChanEvent::Take).byte(8),
        Packet(ChanEvent::Chiu).byte(0).byte(1),
    };
    expectEachRefused(kMisfits, [&] { return describeChan(*this); });
    // My own discard of a card that I do not hold.
    announce(discard(21));
    // Two passes, by seats 2 and 3, bring the turn to me, so the refusal below is due to the card
    // and not to the seat.
    announce(Packet(ChanEvent::Pass));
    announce(Packet(ChanEvent::Pass));
    ASSERT_TRUE(chan().isMyTurn());
    // Clears the requests of the refusals above; the count of 1 at the end then belongs to the
    // Take alone, and shows that the draw before it was accepted.
    peer().forgetRequests();
    announce(Packet(ChanEvent::Draw).byte(29).byte(0));
    announce(Packet(ChanEvent::Take).byte(32));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 1);
}

TEST_F(ChanScreen, AFaultedPlayerNeitherTakesNorWaits) {
    announce(Packet(ChanEvent::Settings).bytes(0, 0, 0, 0, 0, 0));
    deal();
    announce(Packet(ChanEvent::Fault).byte(0).byte(17));
    EXPECT_TRUE(seesPart("Bạn phạm lỗi: ăn cạ đánh con cùng hàng."));
    EXPECT_TRUE(chan().getMe()->isFault());
    announce(discard(21));
    announce(Packet(ChanEvent::Pass));
    announce(Packet(ChanEvent::Pass));
    // Nobody has tapped anything: once the turn reaches me, the screen asks for a card by itself,
    // and after the draw it gives the card up in the same way. Otherwise the table would wait for
    // a player who may not act.
    EXPECT_EQ(peer().count(Request::PickCard), 1);
    announce(Packet(ChanEvent::Draw).byte(29).byte(0));
    EXPECT_EQ(peer().count(Request::Forfeit), 1);
    EXPECT_FALSE(sees("Ăn bài"));
    shot("chan-fault");
}

TEST_F(ChanScreen, SyncRestoresAChiuOffer) {
    Packet sync(Event::TableSync, GameStatus{2});
    sync.bytes(30, 15, 2, 3, kSixSuit1, 1, 5, 0);
    sync.bytes(0, 0, 0, 0);
    // Code 99 would be number 24 of suit 3, which no card has. It comes in the counted list of
    // four but must be dropped on reading, leaving three.
    const std::vector<ChanCard> hand = {ChanCard::decode(kSixSuit1), ChanCard::decode(kSixSuit1),
                                        ChanCard::decode(kSixSuit1), ChanCard::decode(99)};
    writeCountedCards(sync, hand);
    sync.bytes(1, 1, 1, kSixSuit1, 2, 9, 9);
    announce(sync, 1);
    EXPECT_EQ(chan().getNocCount(), 20);
    EXPECT_EQ(chan().getMe()->getHandCards().size(), 3u);  // the card that is no card is not shown
    EXPECT_TRUE(chan().getPlayer(1)->isFault());
    EXPECT_THAT(chan().getControlBar().getVisibleCaptions(), testing::ElementsAre("Chíu", "Không chíu"));
    // The table is waiting for my answer to the chíu, so no clock may run at seat 2.
    EXPECT_FALSE(chan().getPlayer(2)->isTimerRunning());
    // The hand takes taps after a sync.
    EXPECT_TRUE(selectInHand(*this, ChanCard::decode(kSixSuit1)));
}

TEST_F(ChanScreen, TheOwnerChangesTheRules) {
    EXPECT_TRUE(sees("Luật cơ bản"));
    ASSERT_TRUE(sees("Đổi luật"));
    tapText("Đổi luật");
    for (const char* choice : {"Luật nâng cao", "Ù 4-11", "2 gà", "không gà", "bạch định, tôm"})
        tapText(choice);
    ASSERT_TRUE(find<ChanSettingDialog>());
    EXPECT_THAT(find<ChanSettingDialog>()->chosenBytes(), testing::ElementsAre(1, 0, 1, 1, 1, 0));
    shot("chan-settings");
    peer().forgetRequests();
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::SetupChanTable));
    // SetUp paused the table, and the new rules come from the server, so it has to run again
    // before the screen can show them.
    serverTable().setPaused(false);
    ASSERT_TRUE(waitUntil([&] { return sees("Luật nâng cao\nÙ 4-11"); }));
    EXPECT_FALSE(seesPart("Chủ bàn vừa thay đổi"));  // not to the owner
}

TEST_F(ChanDealerTest, LeavingInMidHandWarnsOfTheFineAndChargesIt) {
    sitDown(GameId::Chan, {});
    startHand();
    back();
    EXPECT_TRUE(seesPart("Bạn sẽ bị phạt 60.000"));
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] { return !screen<GameBitmapTable>(); }));
    // The money is read once the table screen has gone. The fine equals three shares of 20,000,
    // one for each opponent left behind.
    EXPECT_EQ(account().money, kMoney - 60'000);
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

TEST_F(ChanDealerTest, ARejoinedScreenStillOffersAChiuWhileAWinIsAskedFirst) {
    sitDown(GameId::Chan, {});
    // I start and let go of a 9; seat 1 draws the fourth of my three 6 of suit 1, which completes its hand:
    // it is asked about the win while the screens already offer me the chíu.
    const ChanCard six = ChanCard::create(6, 1);
    const ChanCard nine = ChanCard::create(9, 2);
    std::vector<ChanCard> pool = chanDeck();
    // Moves cards from the pool into a hand, one copy for each mention, so the stacked deck stays
    // a true deck. A card asked for must still be in the pool: `find` would otherwise return the
    // end, which `erase` does not accept.
    const auto takeOut = [&](std::vector<ChanCard> cards) {
        for (const ChanCard card : cards) pool.erase(std::ranges::find(pool, card));
        return cards;
    };
    std::vector<ChanCard> mine = takeOut({six, six, six, nine});
    std::vector<ChanCard> winner =
        takeOut({ChanCard::create(6, 0), ChanCard::create(10, 0), ChanCard::create(10, 0),
                 ChanCard::create(2, 2), ChanCard::create(2, 2)});
    // Seven pairs join the two of 10 and 2, nine in all, with a single 6 of suit 0 over: 5 + 14 =
    // 19 cards. The loop skips 6 because that single card waits for the 6 on top of the stock.
    for (const int number : {2, 3, 4, 5, 7, 8, 9}) {
        const auto pair = takeOut({ChanCard::create(number, 0), ChanCard::create(number, 0)});
        winner.insert(winner.end(), pair.begin(), pair.end());
    }
    const std::vector<ChanCard> stockTop = takeOut({six});
    // Tops a hand up from the front of the pool. It runs after the chosen cards, including the one
    // for the stock, have been taken out, so it cannot use them up.
    const auto fill = [&](std::vector<ChanCard>& hand, std::size_t size) {
        while (hand.size() < size) {
            hand.push_back(pool.front());
            pool.erase(pool.begin());
        }
    };
    fill(mine, 19);
    std::vector<ChanCard> third, fourth, extra;
    fill(third, 19);
    fill(fourth, 19);
    fill(extra, 1);
    std::vector<ChanCard> stacked;
    // The order is the order of dealing: four hands of 19, the extra card, the top of the stock
    // and then the rest, 76 + 1 + 1 + 22 = 100.
    for (const std::vector<ChanCard>& cards : {mine, winner, third, fourth, extra, stockTop, pool})
        stacked.insert(stacked.end(), cards.begin(), cards.end());
    ASSERT_EQ(stacked.size(), 100u);
    auto* dealer = dynamic_cast<standin::ChanDealer*>(serverTable().dealer());
    ASSERT_TRUE(dealer);
    dealer->stackNextDeal(stacked);

    ASSERT_NO_FATAL_FAILURE(startHand());
    ASSERT_TRUE(waitUntil([&] { return offers("Đánh bài"); }));
    // Retried until it works, because the cards may still be moving when the button appears.
    ASSERT_TRUE(waitUntil([&] { return selectInHand(*this, nine); }));
    tapText("Đánh bài");
    ASSERT_TRUE(waitUntil([&] { return offers("Chíu"); }));
    // Paused while seat 1 is still being asked about the win, so the state described here is the
    // one that the rejoined screen must show. The stock reads 22: the 23 after the deal less the
    // card seat 1 drew.
    pauseTable();
    const std::string stayed = describeChan(*this);
    EXPECT_THAT(stayed, testing::HasSubstr("turn 1, stock 22\nbuttons [\"Chíu\", \"Không chíu\"]"));

    peer().forgetRequests();
    peer().cutConnections();
    serverTable().send(mySeat(), Packet(Event::PlayerNewLevel).byte(mySeat()).int32(account().level));
    ASSERT_TRUE(waitForRequest(Request::Syn, 40));
    pauseTable();
    EXPECT_EQ(describeChan(*this), stayed);

    // My claim, made while the win is still asked, is overtaken by the win.
    tapText("Chíu");
    // My claim was made on a paused table; only now can the dealer weigh it against the win.
    serverTable().setPaused(false);
    ASSERT_TRUE(waitUntil([&] { return !serverTable().isPlaying(); }, 30));
    ASSERT_TRUE(waitUntil([&] { return table().getGameStatus() == GameStatus::Finished; }));
    EXPECT_THAT(table<ChanBitmapTable>().getThongBaoText(), testing::HasSubstr("\nXướng "));
    expectCashAgrees();
}

TEST_F(ChanDealerTest, HandsEndInDeclarationsAndSometimesInADraw) {
    sitDown(GameId::Chan, {});
    // The cast to a reference throws if the dealer is of another type, so the test cannot go on
    // with hands that are not stacked.
    dynamic_cast<standin::ChanDealer&>(*serverTable().dealer()).setStackingWins(true);
    std::map<std::string, int> endings;
    bool declaredMyself = false;
    for (int hand = 0; hand < 12 && !HasFailure(); ++hand) {
        ASSERT_NO_FATAL_FAILURE(startHand());
        while (serverTable().isPlaying() && !HasFailure()) {
            wait(0.25);
            // Sampled before the turn is played, as playing it may complete my declaration. The
            // `|=` keeps the answer over all hands; one declaration of mine in twelve is enough.
            declaredMyself |= table<ChanBitmapTable>().isDeclaring();
            playChanTurn(*this);
        }
        ASSERT_TRUE(waitUntil([&] { return table().getGameStatus() == GameStatus::Finished; }));
        const std::string notice = table<ChanBitmapTable>().getThongBaoText();
        // A notice that is neither a draw nor a declaration becomes its own key. The sum below
        // then falls short of 12, and the printed map shows the text that was not expected.
        ++endings[notice == "Hòa"                                ? "draw"
                  : notice.find("\nXướng ") != std::string::npos ? "declared"
                                                                 : notice];
        expectCashAgrees();
    }
    EXPECT_GE(endings["declared"], 6) << testing::PrintToString(endings);
    EXPECT_EQ(endings["declared"] + endings["draw"], 12) << testing::PrintToString(endings);
    EXPECT_TRUE(declaredMyself);
}

}  // namespace
}  // namespace pelvaro
