/*
 * Tests the Phom table from the player's seat, first with the test speaking as dealer and then
 * against the test server's own dealing. In the first half SetUp pauses the server and mutes its
 * replies, so the game advances on packets the test pushes; the tests then read back the requests
 * sent, the hands, the cash and the pictures shown. A test starts from deal() for a fresh hand or
 * from sync() for a late stage of one. The second half stacks the deck or plays turns on the
 * running server, and checks the account or that a held table stays still.
 */
#include "core/net/wire/WireCards.h"
#include "core/session/model/Money.h"
#include "games/shedding/phom/PhomBitmapTable.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/games/TableTest.h"
#include "tests/games/shedding/PhomEvents.h"
#include "tests/games/shedding/PhomPlayer.h"
#include "ui/widgets/BitmapAlertText.h"

namespace pelvaro {
PELVARO_TABLE_TEST(Phom, {.game = GameId::Phom, .move = playPhomTurn});

}  // namespace pelvaro

namespace pelvaro {
namespace {

constexpr auto cards = suiteOf<PhomCardSuite>;

/// I am seat 0 of four; the test speaks for the dealer.
class PhomScreen : public TableFixture {
protected:
    // The seats must be filled before the rest runs, since the last loop reads the cash of seats 0
    // to 3. With the table paused and these requests silenced, a tap leaves a request to inspect
    // but brings no reply; the test pushes the reply itself.
    void SetUp() override {
        sitDown(GameId::Phom, {});
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        for (const Request request :
             {Request::Discard, Request::PickCard, Request::TakeCard, Request::ShowPhom, Request::SendCard,
              Request::BaoU, Request::GetGameTableInfor})
            peer().silence(request);
        for (Seat seat = 0; seat < 4; ++seat) cashBefore_[seat] = serverTable().cash(seat);
    }

    // The wait gives the screen time to work through the event before the test looks at it. A test
    // that needs to act while the event is still being played out calls push() with a shorter wait
    // of its own.
    void announce(const Packet& event, double seconds = 0.6) {
        push(event);
        wait(seconds);
    }
    void deal(const char* hand) { announce(Packet(PhomEvent::Deal).byte(0).cards(cards(hand))); }
    /// Another seat draws and discards.
    void turnOf(const char* discard) {
        // Neither packet names a seat, so the screen has to credit both to the seat it holds to be
        // active. Calls must therefore follow the turn order: after my discard, three of them
        // bring the turn back to me.
        announce(Packet(PhomEvent::OtherPickCard));
        announce(Packet(PhomEvent::Discard).cards(cards(discard)));
    }
    // Describes a whole table at once, so a test may call it again to set up its next situation.
    // The picked count takes in the starter's tenth card as well as the draws; with four seats, a
    // count above 3 * 4 = 12 means the last round has begun.
    void sync(GameStatus status, Seat active, Seat firstFinish, int picked, const char* lastDiscard,
              std::initializer_list<SyncedSeat> seats) {
        announce(phomSync(status, active, firstFinish, picked, lastDiscard, seats), 1);
    }
    // Compares the cash on the screen with the baseline from SetUp. The baseline is not renewed by
    // deal() or sync(), so the result is the total since then, not that of the latest event.
    std::array<int, 4> gains() {
        std::array<int, 4> result{};
        for (Seat seat = 0; seat < 4; ++seat)
            result[seat] = table().getPlayer(seat)->getCash() - cashBefore_[seat];
        return result;
    }
    PhomBitmapTable& phom() { return table<PhomBitmapTable>(); }
    PhomBitmapPlayer& me() { return *phom().getMe(); }
    BaseCardSuite selected() { return me().getHandRow().getSelectedCards(); }
    // Returns what follows the first three bytes of the newest such request. The result is empty
    // both when nothing was sent and when the request carries no data, so a test that expects an
    // empty one first waits for the request or counts it.
    std::vector<std::uint8_t> lastRequest(Request request) {
        const auto& sent = peer().requests(request);
        if (sent.empty()) return {};
        const std::string bytes = sent.back().getSource().getBytes();
        return {bytes.begin() + 3, bytes.end()};
    }
    Vec2 pixelOf(const Node& node) { return toPixel(node.getPosition()); }
    /// Where the floating amount with this text stands, in the table's coordinates.
    std::optional<Vec2> alertAt(std::string_view text) {
        // The text belongs to a label inside the alert, while the position returned is that of the
        // alert itself. The first match wins, so two alerts with the same amount cannot be told
        // apart.
        for (const BitmapAlertText* alert : findAll<BitmapAlertText>())
            for (const auto& child : alert->getChildren())
                if (const auto* label = dynamic_cast<const Label*>(child.get());
                    label && label->getString() == text)
                    return alert->getPosition();
        return std::nullopt;
    }
    /// The amount rises in the places of the seat it tells of.
    void expectAlertBeside(std::string_view text, Seat seat) {
        const std::optional<Vec2> at = alertAt(text);
        // Stops this helper before the empty optional is read below. It does not stop the test
        // that called it.
        ASSERT_TRUE(at) << text << " is not shown";
        EXPECT_TRUE(table().getPlayer(seat)->getWordPlace().contains(*at))
            << text << " is not beside seat " << seat;
    }
    /// The strip of a card that the next line of its melds leaves uncovered.
    Vec2 visiblePartOf(const Node& card) {
        return toPixel(card.getPosition() + Vec2{0, 0.4f * card.getScaledSize().height});
    }

private:
    // Taken from the server at the end of SetUp, indexed by seat, and not written again.
    std::array<int, 4> cashBefore_{};
};

// Builds the expected bytes of a request. An empty card text adds no card and a negative number
// adds no byte, so {"7c", 1} gives two bytes and {"", 1} gives the 1 alone.
std::vector<std::uint8_t> codes(std::initializer_list<std::pair<const char*, int>> cardsAndBytes) {
    std::vector<std::uint8_t> result;
    for (const auto& [card, byte] : cardsAndBytes) {
        if (*card) result.push_back(static_cast<std::uint8_t>(parseCards(card).front().encode()));
        if (byte >= 0) result.push_back(static_cast<std::uint8_t>(byte));
    }
    return result;
}

TEST_F(PhomScreen, AnEventThatDoesNotFitAsksForTheTable) {
    deal("7c 7d 8h 8s 9c 9d Ts Js Qd Kh");
    const Packet kMisfits[] = {
        Packet(PhomEvent::PickCard).cards(cards("2c")),
        Packet(PhomEvent::OtherPickCard),
        Packet(PhomEvent::TakeCard),
        Packet(PhomEvent::Discard).cards(cards("2c")),
        Packet(PhomEvent::Discard).byte(60),
        writeMelds(Packet(PhomEvent::ShowPhom), {{1, "2c 3c 4c"}}),
        Packet(PhomEvent::SendCard).cards(cards("Ts")).bytes(1, 1),
        Packet(PhomEvent::ShowU).bytes(7, -1),
        Packet(PhomEvent::ShowU).bytes(1, 1),
        Packet(PhomEvent::Finish).byte(1).cards(cards("2c")),
        Packet(PhomEvent::LeftDuringGame).byte(-128).int32(5000),
        Packet(PhomEvent::Deal).byte(9).cards(cards("2c")),
        Packet(PhomEvent::Deal).byte(0).cards(cards("Ac 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc")),
    };
    expectEachRefused(kMisfits, [&] { return describeTable(*this); });
    shot("phom-deal");
}

// A draw with a visible card is valid only for me, and one without a card only for the others. The
// requests are forgotten just before each misfit, so a count of 1 belongs to that packet alone. As
// the request for the table goes unanswered, play simply carries on from the same state.
TEST_F(PhomScreen, ADrawOnAnotherTurnOrAHiddenOneOnMineAsksForTheTable) {
    deal("7c 7d 8h 8s 9c 9d Ts Js Qd Kh");
    announce(Packet(PhomEvent::Discard).cards(cards("Kh")));
    peer().forgetRequests();
    announce(Packet(PhomEvent::PickCard).cards(cards("2c")));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 1) << "not my turn";
    turnOf("2d");
    turnOf("3d");
    turnOf("4d");
    peer().forgetRequests();
    announce(Packet(PhomEvent::OtherPickCard));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 1) << "my turn";
    EXPECT_TRUE(offers("Bốc bài"));
}

TEST_F(PhomScreen, TakesCostMoreEachTimeAndTheThirdDeclaresU) {
    deal("7c 7d 8h 8s 9c 9d Ts Js Qd Kh");
    EXPECT_EQ(table().getControlBar().getVisibleCaptions(), std::vector<std::string>{"Đánh bài"});
    announce(Packet(PhomEvent::Discard).cards(cards("Kh")));
    for (const auto& [mine, taken] : {std::pair("Qd", "7h"), {"Js", "8c"}, {"Ts", "9h"}}) {
        turnOf("2d");
        turnOf("3d");
        announce(Packet(PhomEvent::OtherPickCard));
        announce(Packet(PhomEvent::Discard).cards(cards(taken)));
        ASSERT_TRUE(offers("Ăn bài")) << taken;
        tapText("Ăn bài");
        ASSERT_TRUE(waitForRequest(Request::TakeCard));
        announce(Packet(PhomEvent::TakeCard));
        // The literals are compared through string_view because comparing two char pointers would
        // compare addresses, not text.
        if (std::string_view(taken) == "7h") shot("phom-take");
        // The third take ends the hand, so no discard may follow it; the Ts paired with it stays
        // in my hand as the tenth card.
        if (std::string_view(taken) == "9h") break;
        EXPECT_TRUE(offers("Đánh bài"));
        announce(Packet(PhomEvent::Discard).cards(cards(mine)));
    }
    EXPECT_TRUE(heard("laught.wav"));
    EXPECT_EQ(me().getTakeCount(), 3);
    EXPECT_THAT(gains(), testing::ElementsAre(950 + 1900 + 2850, 0, 0, -6000));
    ASSERT_TRUE(waitForRequest(Request::BaoU)) << "ù after the third take";
    // Each card is followed by the id of its meld, which makes 9 * 2 = 18 bytes.
    EXPECT_EQ(lastRequest(Request::BaoU).size(), 18u) << "nine cards in three melds";
}

TEST_F(PhomScreen, ATakeInTheLastRoundCostsFourBetsAndNoMoreThanTheCash) {
    sync(kPhomDiscarding, 3, 0, 13, "", {{.seat = 0, .hand = "7c 7d 8h 8s 9c 9d Ts Js Qd"}, {.seat = 3}});
    serverTable().at(3)->account->money = 0;
    table().getPlayer(3)->setCash(1500);
    announce(Packet(PhomEvent::Discard).cards(cards("7h")));
    ASSERT_TRUE(offers("Ăn bài"));
    announce(Packet(PhomEvent::TakeCard));
    EXPECT_EQ(table().getPlayer(3)->getCash(), 0);
    EXPECT_EQ(gains()[0], creditAfterFee(1500));
    EXPECT_EQ(table().getGameStatus(), kPhomShowing) << "13 cards drawn, more than three rounds";
}

// The hand is sent unsorted and with the taken 7h in it. The screen has to put it in order and
// still know which seven was taken, because a taken card must later be part of a shown meld.
TEST_F(PhomScreen, ASyncRestoresTheTakesAndOrdersMyHand) {
    sync(kPhomDrawing, 0, 1, 5, "4d",
         {{.seat = 0, .discards = "Kh", .taken = "7h", .hand = "Kd 7h 2s 7c 7d"},
          {.seat = 1, .discards = "Qd", .taken = "5s"},
          {.seat = 2, .discards = "Qs", .melds = {{1, "2c 3c 4c"}}},
          {.seat = 3, .discards = "4d"}});
    EXPECT_EQ(me().getTakeCount(), 1);
    EXPECT_EQ(phom().getPlayer(1)->getTakeCount(), 1);
    // cards() is compared as a list, so the order within the three sevens counts too.
    EXPECT_EQ(me().getHandCardSuite().cards(), parseCards("2s 7d 7c 7h Kd"));
    EXPECT_TRUE(PhomCardSuite::isTaken(*me().getHandCardSuite().findCard(7, 2)));
    EXPECT_EQ(phom().getPlayer(2)->getShownPhom(1).count(), 3);
    EXPECT_TRUE(offers("Bốc bài"));
    EXPECT_FALSE(offers("Ăn bài")) << "the 4d fits nothing of mine";
    shot("phom-sync");
}

// Runs through three hands in the show step. The first is shown normally, the second leaves out a
// taken card and is refused, and the third has one card outside its melds and so declares ù
// instead of showing.
TEST_F(PhomScreen, ShowingMeldsAsksBeforeShowingNoneAndSendsUWhenOneCardWouldBeLeft) {
    sync(kPhomShowing, 0, 0, 13, "", {{.seat = 0, .hand = "7c 7d 7h 9s Ts Js Kd Qh 2c 5d"}});
    EXPECT_EQ(selected(), cards("7c 7d 7h 9s Ts Js"));
    shot("phom-show");
    // Clearing the choice while the hand does hold melds is what brings up the question. Answering
    // no puts the recommended cards back, so the second tap lays them without asking.
    select(cards(""));
    tapText("Hạ phỏm");
    EXPECT_TRUE(sees("Bạn có chắc chắn không muốn \n hạ phỏm đang có trong bài?"));
    tapText("Thôi");
    EXPECT_EQ(selected(), cards("7c 7d 7h 9s Ts Js"));
    tapText("Hạ phỏm");
    ASSERT_TRUE(waitForRequest(Request::ShowPhom));
    EXPECT_EQ(lastRequest(Request::ShowPhom),
              codes({{"7h", 1}, {"7d", 1}, {"7c", 1}, {"9s", 2}, {"Ts", 2}, {"Js", 2}}));
    EXPECT_EQ(peer().count(Request::BaoU), 0);

    announce(writeMelds(Packet(PhomEvent::ShowPhom), {{1, "7c 7d 7h"}, {2, "9s Ts Js"}}));
    EXPECT_EQ(table().getGameStatus(), kPhomDiscarding);
    EXPECT_EQ(me().getHandCardSuite(), cards("2c 5d Qh Kd"));
    EXPECT_EQ(me().getPhomRows().count(), 6);
    shot("phom-shown");

    // The seven of hearts was taken from another seat, which makes its meld compulsory. An empty
    // choice is now an error, where the same choice above only raised a question.
    sync(kPhomShowing, 0, 0, 13, "", {{.seat = 0, .taken = "7h", .hand = "7c 7d 7h 9s Ts Js Qs Kd 2c 5d"}});
    select(cards(""));
    tapText("Hạ phỏm");
    EXPECT_TRUE(sees("Phỏm hạ không hợp lệ")) << "the taken seven must be shown";

    // Eight cards: three sevens and a run of four spades make seven, and only the Kd is left.
    sync(kPhomShowing, 0, 0, 13, "", {{.seat = 0, .hand = "7c 7d 7h 9s Ts Js Qs Kd"}});
    peer().forgetRequests();
    tapText("Hạ phỏm");
    ASSERT_TRUE(waitForRequest(Request::BaoU)) << "showing would leave one card";
    EXPECT_EQ(peer().count(Request::ShowPhom), 0);
}

// "Hạ phỏm" shows with my last draw, and my melds are picked only once my hand has settled: a tap in
// between lays what the pick would choose, and only a hand with no meld is asked whether to lay none.
TEST_F(PhomScreen, HaPhomTappedBeforeTheMeldsArePickedLaysThePickedMelds) {
    constexpr auto kQuestion = "Bạn có chắc chắn không muốn \n hạ phỏm đang có trong bài?";
    // An empty list in shown marks the case without a meld and sends the loop below down the path
    // with the question.
    struct Case {
        const char* what;
        const char* hand;
        const char* taken;
        std::vector<std::uint8_t> shown;
    };
    const Case kCases[] = {
        {"a run of spades", "8s 9s Ts 2c 5d Jh Kd Qc 3h", "", codes({{"8s", 1}, {"9s", 1}, {"Ts", 1}})},
        {"a run with a taken ten", "8s 9s Ts 2c 5d Jh Kd Qc 3h", "Ts",
         codes({{"8s", 1}, {"9s", 1}, {"Ts", 1}})},
        {"no meld", "8s Tc 2c 5d Jh Kd Qc 3h Ad", "", {}},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.what);
        // Twelve cards are drawn and it is my turn, so the 4h pushed below is the thirteenth and
        // opens the show step. It completes no meld in these hands.
        sync(kPhomDrawing, 0, 0, 12, "", {{.seat = 0, .taken = each.taken, .hand = each.hand}});
        peer().forgetRequests();
        push(Packet(PhomEvent::PickCard).cards(cards("4h")));
        // Long enough for the button to appear, yet before the melds are picked. A longer wait
        // here would test the ordinary tap instead.
        wait(0.1);
        ASSERT_TRUE(offers("Hạ phỏm"));
        tapText("Hạ phỏm");
        wait(2);
        EXPECT_FALSE(sees("Phỏm hạ không hợp lệ"));
        if (!each.shown.empty()) {
            if (*each.taken) shot("phom-shown-at-once");
            EXPECT_FALSE(sees(kQuestion));
            ASSERT_TRUE(waitForRequest(Request::ShowPhom));
            EXPECT_EQ(lastRequest(Request::ShowPhom), each.shown);
            continue;
        }
        ASSERT_TRUE(sees(kQuestion));
        shot("phom-no-meld-question");
        EXPECT_EQ(peer().count(Request::ShowPhom), 0) << "nothing is laid before the answer";
        tapText("Đồng ý");
        ASSERT_TRUE(waitForRequest(Request::ShowPhom));
        EXPECT_EQ(peer().count(Request::ShowPhom), 1);
        // Laying nothing is still a request, only one without data; the count above proves it was
        // sent.
        EXPECT_TRUE(lastRequest(Request::ShowPhom).empty());
    }
}

// The sevens and the run of spades take out six of the ten cards. What remains scores by number, 2
// + 5 + 12 + 13 = 32, and both the hand and the row on screen must be left with those four cards.
TEST_F(PhomScreen, TheMeldsOfTheBestSplitLeaveMyHandWithTheirIds) {
    sync(kPhomDiscarding, 1, 0, 13, "", {{.seat = 0, .hand = "7c 7d 7h 9s Ts Js Kd Qh 2c 5d"}});
    EXPECT_EQ(me().getBestFinalPoint(), 2 + 5 + 12 + 13);
    const PhomCardSuite melds = me().createPhomsAndRemoveItFromHandCardSuite();
    EXPECT_EQ(melds.cards(), parseCards("7h 7d 7c 9s Ts Js"));
    EXPECT_TRUE(melds.isValidPhoms()) << "each card keeps the meld it was found in";
    EXPECT_EQ(me().getHandCardSuite(), cards("2c 5d Qh Kd"));
    EXPECT_EQ(me().getHandRow().count(), 4);
}

// Tries two melds that must refuse the card and then one that accepts it. The drag only proposes:
// the melds change when the dealer's SendCard packet arrives, not on release.
TEST_F(PhomScreen, ACardIsSentByDraggingItOntoAMeld) {
    sync(kPhomDiscarding, 0, 0, 14, "",
         {{.seat = 0, .melds = {{1, "7d 7h 7s"}}, .hand = "7c Kd 2s"},
          {.seat = 1, .melds = {{1, "4c 5c 6c"}, {2, "Qs Qh Qd"}}}});
    PhomBitmapPlayer& other = *phom().getPlayer(1);
    const Node& target = *other.getPhomRows().get(0);
    // Leaves the card held over the target so that the test can look at the highlight before it
    // lets go. The start point is looked up on every call because cards move when the hand
    // changes.
    const auto dragOnto = [&](const char* card, const Node& onto) {
        const Card moved = parseCards(card).front();
        const Vec2 from = pixelOf(*me().getHandRow().findCard(moved.number, moved.suit));
        press(from);
        moveTo((from + visiblePartOf(onto)) * 0.5f);
        moveTo(visiblePartOf(onto));
    };
    dragOnto("Kd", target);
    EXPECT_EQ(phom().getSendTargetSeat(), 1);
    EXPECT_EQ(target.getOpacity(), 150) << "the meld under the card stands out";
    shot("phom-drag");
    release(visiblePartOf(target));
    wait(0.5);
    EXPECT_EQ(peer().count(Request::SendCard), 0) << "a king does not fit a run of clubs";
    EXPECT_EQ(target.getOpacity(), 255);

    // The first meld has three cards, so index 3 of the rows is the first queen.
    dragOnto("7c", *other.getPhomRows().get(3));
    release(visiblePartOf(*other.getPhomRows().get(3)));
    wait(0.5);
    EXPECT_EQ(peer().count(Request::SendCard), 0) << "nor a seven a set of queens";

    dragOnto("7c", target);
    release(visiblePartOf(target));
    ASSERT_TRUE(waitForRequest(Request::SendCard));
    // The card is followed by the receiving seat and then the meld id, both 1 here. The dealer's
    // packet below has the same layout.
    EXPECT_EQ(lastRequest(Request::SendCard), codes({{"7c", 1}, {"", 1}}));
    announce(Packet(PhomEvent::SendCard).cards(cards("7c")).bytes(1, 1), 1);
    EXPECT_EQ(other.getShownPhom(1), cards("4c 5c 6c 7c"));
    EXPECT_EQ(me().getHandCardSuite(), cards("2s Kd"));
}

// Cards are sent singly, and a run grows only at its ends, so their order matters: 5d must join 6d
// before 4d and 3d can follow. The ace goes below the two. In a set the new king is simply placed
// last.
TEST_F(PhomScreen, ASentCardTakesItsPlaceInTheRunWhoeverSendsIt) {
    sync(kPhomDiscarding, 2, 0, 14, "",
         {{.seat = 0, .hand = "2c 2s"},
          {.seat = 1, .melds = {{1, "6d 7d 8d 9d"}, {2, "2h 3h 4h 5h"}, {3, "Ks Kh Kc"}}},
          {.seat = 2, .melds = {{1, "Qc Qd Qs"}}}});
    const std::tuple<int, const char*, const char*> kSends[] = {
        {1, "5d 4d 3d", "3d 4d 5d 6d 7d 8d 9d"},
        {2, "Ah 6h 7h", "Ah 2h 3h 4h 5h 6h 7h"},
        {3, "Kd", "Kc Kh Ks Kd"},
    };
    PhomBitmapPlayer& target = *phom().getPlayer(1);
    for (const auto& [meld, sent, shown] : kSends) {
        for (const Card& card : parseCards(sent))
            announce(Packet(PhomEvent::SendCard).cards(std::vector{card}).bytes(1, meld));
        std::vector<Card> inRow;
        std::vector<float> xs;
        for (const auto& view : target.getPhomRows()) {
            // The rows hold all of the seat's melds in one list, so the meld id picks out the one
            // under test.
            if (view->meldId != meld) continue;
            inRow.push_back(view->getCard());
            xs.push_back(view->getPosition().x);
        }
        EXPECT_EQ(inRow, parseCards(shown)) << "meld " << meld;
        EXPECT_TRUE(std::ranges::is_sorted(xs))
            << "meld " << meld << " lies left to right as the row lists it";
    }
}

// 8c extends the run 5c 6c 7c and 9d goes below Td, which leaves 2s alone and so ends in ù. One
// tap starts the chain, and each further step waits for the dealer to confirm the one before.
TEST_F(PhomScreen, AutoSendingGoesOnAfterEachSendAndUEndsIt) {
    sync(
        kPhomShowing, 0, 0, 14, "",
        {{.seat = 0, .hand = "7d 7h 7s 8c 9d 2s"}, {.seat = 1, .melds = {{1, "5c 6c 7c"}, {2, "Td Jd Qd"}}}});
    tapText("Hạ phỏm");
    ASSERT_TRUE(waitForRequest(Request::ShowPhom));
    announce(writeMelds(Packet(PhomEvent::ShowPhom), {{1, "7d 7h 7s"}}));
    EXPECT_EQ(selected(), cards("8c 9d")) << "what fits is recommended";
    ASSERT_TRUE(offers("Tự động gửi"));
    shot("phom-send");
    tapText("Tự động gửi");
    ASSERT_TRUE(waitForRequest(Request::SendCard));
    EXPECT_EQ(lastRequest(Request::SendCard), codes({{"8c", 1}, {"", 1}}));
    announce(Packet(PhomEvent::SendCard).cards(cards("8c")).bytes(1, 1));
    // The count is never reset in this test, so 2 means the first request and exactly one more.
    EXPECT_EQ(peer().count(Request::SendCard), 2) << "the next card goes by itself";
    EXPECT_EQ(lastRequest(Request::SendCard), codes({{"9d", 1}, {"", 2}}));
    EXPECT_EQ(peer().count(Request::BaoU), 0);
    announce(Packet(PhomEvent::SendCard).cards(cards("9d")).bytes(1, 2));
    ASSERT_TRUE(waitForRequest(Request::BaoU)) << "one card is left";
    // This ù carries no cards, unlike the one after a third take, because the melds already lie on
    // the table.
    EXPECT_TRUE(lastRequest(Request::BaoU).empty());
}

// Seat 2 wins with 2 points. Seats 0 and 1 tie on 4, and seat 1 ranks higher because it was first
// to show, so it pays 1000 and seat 0 pays 2000. Seat 3 showed no meld and pays 4000 although its
// ace and two make only 3 points. The winner gets 1000 + 2000 + 4000 = 7000, less the fee.
TEST_F(PhomScreen, TheEndOfAHandRanksByPointsAndThenByWhoShowsFirst) {
    sync(kPhomDiscarding, 0, 1, 16, "",
         {{.seat = 0, .melds = {{1, "7c 7d 7h"}}, .hand = "4c 6d"},
          {.seat = 1, .melds = {{1, "2c 3c 4s"}}},
          {.seat = 2, .melds = {{1, "Js Qs Ks"}}},
          {.seat = 3}});
    // Sixteen cards are drawn, four rounds of four, so this discard is the last move of the hand.
    announce(Packet(PhomEvent::Discard).cards(cards("6d")));
    EXPECT_EQ(table().getGameStatus(), GameStatus::Finished);
    announce(Packet(PhomEvent::Finish).byte(0).cards(cards("4c")));
    announce(Packet(PhomEvent::Finish).byte(1).cards(cards("4d")));
    announce(Packet(PhomEvent::Finish).byte(2).cards(cards("2d")));
    EXPECT_THAT(gains(), testing::ElementsAre(0, 0, 0, 0)) << "not before every seat is known";
    announce(Packet(PhomEvent::Finish).byte(3).cards(cards("Ah 2h")), 1);
    EXPECT_EQ(table().getPlayer(3)->getFrameText(), "Móm");
    EXPECT_THAT(gains(), testing::ElementsAre(-2000, -1000, creditAfterFee(7000), -4000));
    EXPECT_TRUE(seesImage("Nhat.png"));
    EXPECT_TRUE(seesImage("Chay.png"));
    shot("phom-end");
}

// The packet names the winner, seat 1, and then the payer, seat 0. Three losers at 5 bets of 1000
// owe 15000, and seat 0 pays it all while seats 2 and 3 pay nothing.
TEST_F(PhomScreen, UPaidForEverybodyByTheOneWhoseCardWasTaken) {
    sync(kPhomDiscarding, 1, 1, 5, "", {{.seat = 0, .hand = "2c 5d Kd"}});
    announce(
        writeMelds(Packet(PhomEvent::ShowU).bytes(1, 0), {{1, "7c 7d 7h"}, {2, "9s Ts Js"}, {3, "Qc Qd Qh"}}),
        1);
    EXPECT_THAT(gains(), testing::ElementsAre(-15000, creditAfterFee(15000), 0, 0));
    expectAlertBeside("-15.000$", 0);
    // The alert shows the full amount, although the cash grows by the amount less the fee.
    expectAlertBeside("+15.000$", 1);
    EXPECT_TRUE(seesImage("U.png"));
    EXPECT_TRUE(seesImage("Den.png"));
    EXPECT_EQ(table().getGameStatus(), GameStatus::Finished);
    shot("phom-u");
    // The whole hand is shown, and each of its lines shows half its cards, more than their corners.
    const MultiLineBitmapCardSuite& lines = phom().getPlayer(1)->getPhomRows();
    ASSERT_EQ(lines.count(), 9);
    // Three cards make a line, so i - 3 is the card right above i. The limit is a little under one
    // half to leave room for rounding.
    for (int i = 3; i < lines.count(); i += 3)
        EXPECT_GE(lines.get(i - 3)->getPosition().y - lines.get(i)->getPosition().y,
                  0.45f * lines.get(i)->getScaledSize().height)
            << "line " << i / 3;
}

// A payer of -1 means that no single seat pays for the others. The height of my hand is read
// before the packet is pushed, because the melds then take its place.
TEST_F(PhomScreen, MyUShowsMyMeldsWhereMyHandLay) {
    sync(kPhomDiscarding, 0, 0, 5, "", {{.seat = 0, .hand = "7c 7d 7h 9s Ts Js Qc Qd Qh 2c"}});
    const float handY = me().getHandRow().getCenter().y;
    announce(writeMelds(Packet(PhomEvent::ShowU).bytes(0, -1),
                        {{1, "7c 7d 7h"}, {2, "9s Ts Js"}, {3, "Qc Qd Qh"}}),
             1);
    ASSERT_TRUE(seesImage("U.png"));
    shot("phom-my-u");
    const MultiLineBitmapCardSuite& lines = me().getPhomRows();
    ASSERT_EQ(lines.count(), 9);
    EXPECT_NEAR(lines.get(8)->getPosition().y, handY, 1) << "the last line lies where my hand lay";
    for (int i = 3; i < lines.count(); i += 3)
        EXPECT_GE(lines.get(i - 3)->getPosition().y - lines.get(i)->getPosition().y,
                  0.45f * lines.get(i)->getScaledSize().height)
            << "line " << i / 3;
}

// The sum is 3 other players at 5 bets of 1000, the same amount that the test of leaving on the
// running server sees charged.
TEST_F(PhomScreen, LeavingInMidHandWarnsOfTheFine) {
    deal("7c 7d 8h 8s 9c 9d Ts Js Qd Kh");
    back();
    EXPECT_TRUE(seesPart("Bạn sẽ bị phạt 15.000"));
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

using PhomDealer = TableFixture;

// The first nine cards of the stacked deck are my hand. No take is involved, so the three others
// pay 5 stakes apiece, and the fee is taken from the total.
TEST_F(PhomDealer, ADealtHandOfThreeMeldsIsUAtOnce) {
    sitDown(GameId::Phom, {});
    serverTable().stackDeck(parseCards("2c 3c 4c 7d 7h 7s Jc Jd Js"));
    startHand();
    ASSERT_TRUE(waitUntil([&] { return offers("Báo ù"); }));
    tapText("Báo ù");
    ASSERT_TRUE(waitUntil([&] { return seesImage("U.png"); }));
    EXPECT_EQ(account().money, kMoney + creditAfterFee(3 * 5 * kStake));
    expectCashAgrees();
}

// With no meld in my hand, my draw in the last round is followed by a show of nothing, which the server
// answers while it holds the table; the screen leaves the show step half a second after that answer.
TEST_F(PhomDealer, ATableHeldStillAfterMyLastDrawWaitsForTheShowItLeadsTo) {
    constexpr int kPlayers = 2;
    sitDown(GameId::Phom, {.players = kPlayers});
    // Neither seat can meld or take. The stock is drawn from its end: my tenth card, then a draw each, in
    // turn.
    std::vector<Card> deck = parseCards("Ac 2s 3d 4c 5h 7s 9c Jd Kh 2c 3c 4d 5s 6s 8c 9s Js Qc");
    const std::vector<Card> drawn = parseCards("Qs 4h Td Ah 8h 7c 6d");
    // Adds the remaining cards between the two hands and the planned draws, so the deck is
    // complete, without duplicates, and the planned draws stay at its end.
    for (int number = Card::kAce; number <= Card::kKing; ++number) {
        for (int suit = 0; suit < Card::kSuitCount; ++suit) {
            const Card card = Card::create(number, suit);
            if (std::ranges::count(deck, card) + std::ranges::count(drawn, card) == 0) deck.push_back(card);
        }
    }
    deck.insert(deck.end(), drawn.begin(), drawn.end());
    serverTable().stackDeck(deck);
    startHand();

    const auto& logic = table<PhomBitmapTable>().getGameLogic();
    // The draw that leads to the show step.
    const auto isMyLastDraw = [&] {
        // The count includes my tenth card, 6d. After it come 7c, 8h, Ah, Td and 4h, which makes 6
        // = 3 * 2, and my next draw is Qs.
        return logic.isMyTurn() && offers("Bốc bài") && logic.getNumberOfPickenCards() == 3 * kPlayers;
    };
    // Looks at most 400 times at quarter-second steps, so a hand that never gets there fails the
    // assertion below instead of hanging.
    for (int look = 0; look < 400 && !isMyLastDraw(); ++look) {
        wait(0.25);
        playPhomTurn(*this);
    }
    ASSERT_TRUE(isMyLastDraw()) << describeTable(*this);
    tapText("Bốc bài");
    // Must come straight after the tap: the point is that pausing waits for the show request and
    // its answer. The two seconds below outlast the half second the screen still needs, so a pause
    // that returned too early would show up as a changed description.
    pauseTable();
    EXPECT_EQ(peer().count(Request::ShowPhom), 1);
    const std::string held = describeTable(*this);
    wait(2);
    EXPECT_EQ(describeTable(*this), held);
    EXPECT_EQ(table().getGameStatus(), kPhomDiscarding);
}

// The fine is taken in full, without a fee, and is charged by the time the table screen is gone.
TEST_F(PhomDealer, LeavingInMidHandIsFined) {
    sitDown(GameId::Phom, {});
    startHand();
    back();
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] { return !screen<GameBitmapTable>(); }));
    EXPECT_EQ(account().money, kMoney - 3 * 5 * kStake);
}

}  // namespace
}  // namespace pelvaro
