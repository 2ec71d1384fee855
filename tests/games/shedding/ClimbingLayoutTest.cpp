#include <fmt/format.h>

#include "core/net/wire/WireCards.h"
#include "games/shedding/sam/XamBitmapTable.h"
#include "games/shedding/sam/rules/XamEvent.h"
#include "games/shedding/tienlen/TLMNDemlaBitmapTable.h"
#include "games/shedding/tienlen/rules/TLMNDemlaEvent.h"
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/support/TableFixture.h"

namespace pelvaro {
namespace {

/// The end of a hand of a climbing game in which the other seats keep as many cards as they can: at both
/// sizes of the window, the cards on the table lie whole in it, clear of every plate, of the places where
/// the seats' amounts and ribbons stand, and of one another's seats.
class ClimbingLayout : public TableFixture, public testing::WithParamInterface<Size> {
protected:
    ClimbingLayout() { options().size = GetParam(); }

    void sitDownAt(GameId game) {
        sitDown(game, {});
        ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 4; }));
        pauseTable();
        peer().silence(Request::Discard);
        peer().silence(Request::BaoXam);
    }

    void expectCardsClear(const std::vector<ClimbingBitmapPlayer*>& seats, std::string_view game) {
        wait(1);  // every card has arrived
        shot(fmt::format("{}-end-{}x{}", game, GetParam().width, GetParam().height));
        struct Shown {
            Rect box;
            const ClimbingBitmapPlayer* seat;
        };
        std::vector<Shown> cards;
        const auto seatOf = [&](const BaseBitmapCard& view) -> const ClimbingBitmapPlayer* {
            for (const auto* seat : seats) {
                for (const auto& card : seat->getHandRow())
                    if (card.get() == &view) return seat;
                for (const auto& card : seat->getShownRow())
                    if (card.get() == &view) return seat;
            }
            return nullptr;  // the middle
        };
        for (const BaseBitmapCard* view : findAll<BaseBitmapCard>())
            cards.push_back({view->getWorldBox(), seatOf(*view)});
        ASSERT_GT(cards.size(), 30u);

        const Rect window{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        const auto name = [](const ClimbingBitmapPlayer* seat) {
            return seat ? fmt::format("seat {}", seat->getSeat()) : std::string("the middle");
        };
        for (const Shown& card : cards) {
            EXPECT_NEAR(card.box.intersection(window).width, card.box.width, 0.5f) << name(card.seat);
            EXPECT_NEAR(card.box.intersection(window).height, card.box.height, 0.5f) << name(card.seat);
            for (const auto* seat : seats) {
                EXPECT_FALSE(card.box.intersects(seat->getWorldBox()))
                    << "a card of " << name(card.seat) << " covers the plate of " << name(seat);
                for (const Rect& place : {seat->getWordPlace(), seat->getRibbonPlace()})
                    EXPECT_FALSE(card.box.intersects(place))
                        << "a card of " << name(card.seat) << " lies in the places of " << name(seat);
            }
            for (const Shown& other : cards) {
                if (other.seat == card.seat) continue;
                EXPECT_FALSE(card.box.intersects(other.box))
                    << "cards of " << name(card.seat) << " and " << name(other.seat) << " meet";
            }
        }
    }
};

TEST_P(ClimbingLayout, DemlaShowsThirteenCardsAtEverySeat) {
    ASSERT_NO_FATAL_FAILURE(sitDownAt(GameId::TLMNDemla));
    constexpr auto cards = suiteOf<TLMNCardSuite>;
    constexpr const char* kKept[] = {"", "3c 4d 5c 6c 7c 8d 9c Tc Jc Qc Kc Ac 2c",
                                     "3d 4h 5d 6d 7d 8h 9h Td Jd Qd Kd Ad 2d",
                                     "3h 4s 5h 6s 7h 8s 9s Th Jh Qh Kh Ah 2h"};
    announce(Packet(TLMNDemlaEvent::Deal).byte(0).cards(cards("3s 4c 5s 6h 7s 8c 9d Ts Js Qs Ks As 2s")));
    announce(Packet(TLMNDemlaEvent::Discard).cards(cards("3s")));
    announce(Packet(TLMNDemlaEvent::Discard));
    ASSERT_TRUE(seesImage("lostturn.png"));
    for (Seat seat = 0; seat < 4; ++seat)
        announce(
            Packet(TLMNDemlaEvent::Finish).byte(seat).int32(seat ? -1'000 : 3'000).cards(cards(kKept[seat])));
    // The turn is over, and its pass mark would hide a plate.
    EXPECT_FALSE(seesImage("lostturn.png"));
    auto& table = this->table<TLMNDemlaBitmapTable>();
    std::vector<ClimbingBitmapPlayer*> seats;
    for (Seat seat = 0; seat < 4; ++seat) seats.push_back(table.getPlayer(seat));
    expectCardsClear(seats, "demla");
}

/// A hand of Sâm in which seat 1 declares and plays first, seat 2 stops him with the second play, and every
/// seat shows what it kept.
struct StoppedDeclaration {
    const char* what;
    const char* plays[2];
    const char* kept[4];
};

class SamLayout : public ClimbingLayout {
protected:
    void stopDeclaration(const StoppedDeclaration& hand) {
        ASSERT_NO_FATAL_FAILURE(sitDownAt(GameId::Xam));
        constexpr auto cards = suiteOf<XamCardSuite>;
        announce(Packet(XamEvent::Deal).byte(1).cards(cards(hand.kept[0])));
        announce(Packet(XamEvent::BaoXam).byte(1).byte(1));
        for (const char* play : hand.plays) announce(Packet(XamEvent::Discard).cards(cards(play)));
        Packet results(XamEvent::Finish);
        results.byte(kNoSeat);
        for (Seat seat = 0; seat < 4; ++seat) writeCountedCards(results.byte(seat), cards(hand.kept[seat]));
        announce(results);
        ASSERT_TRUE(seesImage("Denxam.png"));
    }

    void expectCardsClear(std::string_view what) {
        auto& table = this->table<XamBitmapTable>();
        std::vector<ClimbingBitmapPlayer*> seats;
        for (Seat seat = 0; seat < 4; ++seat) seats.push_back(table.getPlayer(seat));
        ClimbingLayout::expectCardsClear(seats, what);
    }
};

TEST_P(SamLayout, ShowsWhatEverySeatKeptAfterAStoppedDeclaration) {
    ASSERT_NO_FATAL_FAILURE(
        stopDeclaration({"sam",
                         {"3c", "5d"},
                         {"3s 4s 6d 8d 9d Jd Qs Kh Ah 7h", "4c 5c 6c 7c 8c 9c Tc Jc Qc",
                          "3d 4d 6h 8h 9h Td Jh Qd Kd", "3h 4h 5h 6s 7s 8s 9s Ts Js Ks"}}));
    // Nine beside a side seat: four, and five in the second line.
    const auto& nine = table<XamBitmapTable>().getPlayer(1)->getShownRow();
    EXPECT_EQ(std::ranges::count_if(nine, [](const auto& card) { return card->getTag() == 0; }), 4);
    EXPECT_EQ(nine.getCurrentLine(), 1);
    expectCardsClear("sam");
}

TEST_P(SamLayout, SideRowsEndShortOfALongLastPlay) {
    // The side seats keep all that they can beside a straight of five: their lines close up, take a third
    // line and grow smaller rather than reach the middle.
    ASSERT_NO_FATAL_FAILURE(stopDeclaration({"sam-straight",
                                             {"3c 4c 5c 6c 7c", "4d 5d 6d 7d 8d"},
                                             {"3s 4s 6h 8h 9h Jh Qs Kh Ah 7h", "8c 9c Tc Jc Qc",
                                              "3d 9d Td Jd Qd", "3h 4h 5h 6s 7s 8s 9s Ts Js Ks"}}));
    expectCardsClear("sam-straight");
}

std::string sizeName(const testing::TestParamInfo<Size>& size) {
    return fmt::format("{}x{}", size.param.width, size.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClimbingLayout, testing::Values(Size{960, 640}, Size{1280, 720}), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, SamLayout, testing::Values(Size{960, 640}, Size{1280, 720}), sizeName);

}  // namespace
}  // namespace pelvaro
