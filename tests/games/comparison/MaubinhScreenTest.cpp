#include <set>

#include <fmt/format.h>

#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "core/session/model/Money.h"
#include "games/comparison/maubinh/MaubinhBitmapTable.h"
#include "games/comparison/maubinh/NewMaubinhBitmapTable.h"
#include "tests/support/TableFixture.h"

namespace pelvaro {
namespace {

constexpr auto kFoulQuestion = "Bạn bị binh lủng. Bạn chắc chắn muốn dừng xếp?";
/// The middle row's full house beats the back row's straight.
constexpr auto kFouled = "2c 3d 5h 9s 9h 9c Kd Kh 4c 5d 6h 7c 8d";
constexpr auto kClean = "Ac Kd 7h 2c 2d 5h 9s Jc 4c 4d 6h 6s Qd";
/// Front pair above the middle row, which fouls it: it loses every row to a clean hand.
constexpr auto kFouledToo = "Qc Qh 3s 7c 8d Th Js Ks 3c 5c 8c 9c Tc";
/// Thirteen numbers.
constexpr auto kDragon = "Ah 2h 3s 4d 5s 6d 7s 8d 9h Th Jd Qd Kc";

MaubinhCardSuite hand(std::string_view text) {
    return MaubinhCardSuite(parseCards(text));
}

Packet seatCards(Packet packet, Seat seat, std::string_view cards) {
    return packet.byte(seat).byte(hand(cards).count()).cards(hand(cards));
}

/// One row's money at my seat: the type of my row there, its multiplier, the change that my seat shows and
/// what my cash takes.
struct RowMoney {
    const char* type;
    int rate;
    int shown;
    int credited;
};

/// I own a table of four and nobody has started; the test speaks for the dealer.
class MaubinhScreenTest : public TableFixture {
protected:
    void sitAt(GameId game, int players = 4) {
        sitDown(game, {players, true});
        ASSERT_TRUE(waitUntil([&] { return std::ssize(serverTable().readySeats()) == players; }));
        pauseTable();
        peer().silence(Request::Discard);
        peer().silence(Request::AutoArrange);
        peer().forgetRequests();
        for (Seat seat = 0; seat < players; ++seat) cashBefore_[seat] = serverTable().cash(seat);
    }
    void deal(std::string_view cards) { announce(Packet(MaubinhEvent::Deal).cards(hand(cards)), 1); }
    int gain(Seat seat) { return table().getPlayer(seat)->getCash() - cashBefore_[seat]; }
    std::vector<int> gains() {
        std::vector<int> result;
        for (Seat seat = 0; seat < table().getNumberOfPlayerInTabler(); ++seat) result.push_back(gain(seat));
        return result;
    }
    /// The cards that the last request of that kind carried.
    BaseCardSuite sentCards(Request request) {
        const auto sent = peer().requests(request);
        if (sent.empty()) return {};
        BufferReader in(sent.back());
        return BaseCardSuite(readCards(in));
    }
    void dragCard(const Node& from, Vec2 to) { drag(toPixel(from.getPosition()), toPixel(to)); }
    /// Plays the reveal of the older table's finish, and checks each row's money at my seat as it comes, and
    /// the net result that stands once the alerts have played.
    void expectRows(const Packet& finish, std::span<const RowMoney> rows, int net) {
        const MaubinhBitmapPlayer& me = *table<MaubinhBitmapTable>().getMe();
        push(finish);
        std::vector<RowMoney> seen;
        std::set<std::string> texts;
        int cash = me.getCash();
        const auto watch = [&] {
            if (me.getCash() != cash) {
                const auto row = static_cast<int>(seen.size());
                const ChiMauBinhCardSuite chi = me.getHandCardSuite().getChi(row);
                seen.push_back({ChiMauBinhCardSuite::typeName(chi.getListType()), chi.getWinRate(row),
                                me.getCurrentChangeCash(), me.getCash() - cash});
                cash = me.getCash();
            }
            for (const std::string& text : this->texts()) texts.insert(text);
            return table().getGameStatus() == GameStatus::Finished && sees(formatAlertMoney(net));
        };
        ASSERT_TRUE(waitUntil(watch, 30)) << "no net result of " << net;
        ASSERT_EQ(seen.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const auto& [type, rate, shown, credited] = rows[row];
            EXPECT_EQ(std::string(seen[row].type), type) << "row " << row;
            EXPECT_EQ(seen[row].rate, rate) << "row " << row;
            EXPECT_EQ(seen[row].shown, shown) << "row " << row;
            EXPECT_EQ(seen[row].credited, credited) << "row " << row;
            if (shown > 0) {
                EXPECT_TRUE(texts.contains(fmt::format("Thắng\n+{}$", shown))) << "row " << row;
            }
        }
    }

    std::array<int, 4> cashBefore_{};
};

// The older table.

TEST_F(MaubinhScreenTest, NamesRowsSwapsADroppedCardAndAsksBeforeSendingAFoul) {
    sitAt(GameId::Maubinh);
    deal(kFouled);
    shot("maubinh-deal");
    for (const char* name : {"Mậu thầu", "Cù lũ", "Sảnh"}) EXPECT_TRUE(sees(name)) << name;
    MauBinhBitmapCardSuite& view = table<MaubinhBitmapTable>().getMe()->getArrangeView();

    // Onto the upper half of the front row's first card, which the middle row leaves uncovered.
    const Vec2 target = view.get(0)->getPosition() + Vec2{0, 0.3f * view.cardHeight()};
    dragCard(*view.get(12), target);
    wait(1);
    EXPECT_EQ(view.getCardSuite().cards(), parseCards("8d 3d 5h 9s 9h 9c Kd Kh 4c 5d 6h 7c 2c"));
    dragCard(*view.get(12), view.get(12)->getPosition() + Vec2{1.5f * view.cardWidth(), 0});
    tap(*view.get(1));
    wait(1);
    EXPECT_EQ(view.getCardSuite().cards(), parseCards("8d 3d 5h 9s 9h 9c Kd Kh 4c 5d 6h 7c 2c"));

    tapText("Xếp xong");
    EXPECT_TRUE(sees(kFoulQuestion));
    EXPECT_EQ(peer().count(Request::Discard), 0);
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::Discard));
    EXPECT_EQ(sentCards(Request::Discard), view.getCardSuite());

    announce(Packet(MaubinhEvent::Discard).byte(0));
    EXPECT_FALSE(offers("Xếp xong"));
    EXPECT_FALSE(view.get(0)->getHandling().allowTouch);
}

TEST_F(MaubinhScreenTest, RevealsRowByRowAndSettlesOnlyThoseWhoShowedAWholeHand) {
    sitAt(GameId::Maubinh);
    deal(kClean);
    // Seat 2 shows five cards and seat 3 nothing, so neither takes part; seat 9 is nobody.
    Packet finish(MaubinhEvent::Finish);
    finish = seatCards(seatCards(seatCards(seatCards(finish, 0, kClean), 9, kClean), 1, kFouledToo), 2,
                       "2c 3c 4c 5c 6c");
    push(finish);
    wait(4);
    shot("maubinh-reveal");
    EXPECT_TRUE(SessionManager::getInstance().isNetworkLocked());
    EXPECT_EQ(table().getGameStatus(), kArranging);
    wait(7);
    EXPECT_EQ(table().getGameStatus(), GameStatus::Finished);
    EXPECT_FALSE(SessionManager::getInstance().isNetworkLocked());
    shot("maubinh-settled");
    // The fouled seat loses all three rows, each for one stake, and the winner keeps 95 %.
    EXPECT_THAT(gains(), testing::ElementsAre(3 * 950, -3000, 0, 0));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 0);
}

TEST_F(MaubinhScreenTest, EachRowPaysItsMultiplierAndMyCashIsTheSumOfTheRows) {
    sitAt(GameId::Maubinh, 2);
    announce(Packet(Event::BetMoneyChanged, 100));
    // Sám cô, Cù lũ and Tứ quý against Mậu thầu, Đôi and Sám cô.
    constexpr auto kMine = "2c 2d 2h 3c 3d 3h 4c 4d Kc Kd Kh Ks 5c";
    deal(kMine);
    Packet finish(MaubinhEvent::Finish);
    finish = seatCards(seatCards(finish, 0, kMine), 1, "6c 8d Th 7c 7d 9h Jc Qd Ac Ad Ah 5d 9c");
    const RowMoney kRows[] = {{"Sám cô", 6, 600, 570}, {"Cù lũ", 4, 400, 380}, {"Tứ quý", 8, 800, 760}};
    expectRows(finish, kRows, 570 + 380 + 760);
    EXPECT_THAT(gains(), testing::ElementsAre(1710, -1800));
}

// I take every row from a fouled seat, and split the other two rows with the third seat: a row in which I
// win a stake and lose one shows nothing, and costs me the house's part of what I won.
TEST_F(MaubinhScreenTest, TheRowsShowWhatTheLosersPaidAndTheResultWhatIKept) {
    sitAt(GameId::Maubinh, 3);
    deal(kClean);
    Packet finish(MaubinhEvent::Finish);
    finish = seatCards(seatCards(seatCards(finish, 0, kClean), 1, kFouledToo), 2,
                       "8h 9d Jd Ad Ah 3d 4h 7s 5d 5s 6c 6d Kc");
    const RowMoney kRows[] = {{"Mậu thầu", 1, 2000, 1900}, {"Đôi", 1, 0, -50}, {"Thú", 1, 0, -50}};
    // The rows show 2.000 in all, and I keep 1.800: 95 % of the four stakes that I won, less the two I lost.
    expectRows(finish, kRows, 1800);
    EXPECT_THAT(gains(), testing::ElementsAre(1800, -6000, 5 * 950 - 1000));
}

TEST_F(MaubinhScreenTest, AnInstantWinnerCollectsFromEveryOtherPlayer) {
    sitAt(GameId::Maubinh);
    deal(kClean);
    announce(seatCards(Packet(MaubinhEvent::AutoWin).byte(MaubinhCardSuite::SanhRong), 1, kDragon), 2);
    shot("maubinh-autowin");
    EXPECT_TRUE(seesImage("Thangtrang.png"));
    EXPECT_EQ(table().getGameStatus(), GameStatus::Finished);
    EXPECT_THAT(gains(), testing::ElementsAre(-39000, 3 * 37050, -39000, -39000));
}

TEST_F(MaubinhScreenTest, TwoInstantWinnersDoNotPayEachOther) {
    sitAt(GameId::Maubinh);
    deal(kClean);
    Packet autoWin = Packet(MaubinhEvent::AutoWin).byte(MaubinhCardSuite::SanhRong);
    announce(seatCards(seatCards(autoWin, 1, kDragon), 3, kDragon), 2);
    EXPECT_THAT(gains(), testing::ElementsAre(-78000, 2 * 37050, -78000, 2 * 37050));
}

TEST_F(MaubinhScreenTest, ALeaverPaysEveryOtherPlayerAndNobodyElseCountsAsALeaver) {
    sitAt(GameId::Maubinh);
    deal(kClean);
    back();
    EXPECT_TRUE(seesPart("Bạn sẽ bị phạt 18.000"));
    tapText("Thôi");
    announce(Packet(MaubinhEvent::LeftDuringGame).byte(99).int32(6000));
    announce(Packet(MaubinhEvent::Discard).byte(-5));
    EXPECT_THAT(gains(), testing::ElementsAre(0, 0, 0, 0));
    announce(Packet(MaubinhEvent::LeftDuringGame).byte(3).int32(6000));
    EXPECT_THAT(gains(), testing::ElementsAre(5700, 5700, 5700, -18000));
    EXPECT_EQ(table().getGameStatus(), kArranging);
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 0);
}

// The newer table.

TEST_F(MaubinhScreenTest, SendsAnArrangementThatStaysUnchangedButNeverAFoul) {
    sitAt(GameId::NewMaubinh);
    deal(kClean);
    wait(2);
    shot("newmaubinh-arranging");
    EXPECT_TRUE(seesImage("xepbai_bg.png"));
    wait(6);
    EXPECT_EQ(peer().count(Request::AutoArrange), 1);
    EXPECT_EQ(sentCards(Request::AutoArrange), hand(kClean));

    // The cards that make each row's combination are tinted once they have turned face up, and only they.
    NewMaubinhBitmapCardSuite& view = table<NewMaubinhBitmapTable>().getMe()->getCardView();
    const auto tinted = [&] {
        std::vector<Card> cards;
        for (const auto& card : view)
            if (card->getColor() != colors::kWhite || card->getOpacity() != 255)
                cards.push_back(card->getCard());
        return cards;
    };
    EXPECT_EQ(tinted(), parseCards("Ac 2c 2d 4c 4d 6h 6s"));

    // Tap two cards in turn: they change places, and the middle row falls below the front one.
    tapUncovered(*view.get(3));
    tapUncovered(*view.get(10));
    wait(1);
    EXPECT_EQ(view.getCardSuite().cards(), parseCards("Ac Kd 7h 6h 2d 5h 9s Jc 4c 4d 2c 6s Qd"));
    EXPECT_TRUE(seesImage("binhlung.png"));
    EXPECT_TRUE(tinted().empty()) << "a fouled hand shows no combinations";
    shot("newmaubinh-fouled");
    // The badge stands where the front row leaves room, over no card.
    const std::vector<ShownItem> items = look();
    const auto badge = std::ranges::find(items, std::string("binhlung.png"), &ShownItem::image);
    ASSERT_NE(badge, items.end());
    for (const ShownItem& item : items) {
        if (item.image.starts_with("card") && item.image != "card_border.png") {
            EXPECT_FALSE(badge->box.intersects(item.box)) << item.image << " lies under the foul badge";
        }
    }

    // Dragged back, the cards are the clean hand again: the tint of the drag is gone, and only the
    // combinations are tinted.
    dragCard(*view.get(10), view.get(3)->getPosition());
    wait(1);
    EXPECT_EQ(view.getCardSuite(), hand(kClean));
    EXPECT_EQ(tinted(), parseCards("Ac 2c 2d 4c 4d 6h 6s"));
    EXPECT_FALSE(seesImage("binhlung.png"));
    tapUncovered(*view.get(3));
    tapUncovered(*view.get(10));
    wait(1);
    peer().forgetRequests();
    wait(10);
    EXPECT_EQ(peer().count(Request::AutoArrange), 0);
    tapText("Xếp xong");
    EXPECT_TRUE(sees(kFoulQuestion));
}

TEST_F(MaubinhScreenTest, AnAcceptedArrangementCanBeTakenBack) {
    sitAt(GameId::NewMaubinh);
    deal(kFouled);
    wait(2);
    tapText("Xếp xong");
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::Discard));
    announce(Packet(MaubinhEvent::Discard).bytes(0, 1));
    EXPECT_TRUE(offers("Xếp lại"));
    EXPECT_TRUE(seesImage("xepxong.png"));
    shot("newmaubinh-done");

    peer().forgetRequests();
    tapText("Xếp lại");
    ASSERT_TRUE(waitForRequest(Request::Discard));
    EXPECT_TRUE(sentCards(Request::Discard).empty());
    announce(Packet(MaubinhEvent::Discard).bytes(0, 0));
    EXPECT_TRUE(offers("Xếp xong"));
    EXPECT_TRUE(table<NewMaubinhBitmapTable>().getMe()->getCardView().get(0)->getHandling().allowTouch);
}

TEST_F(MaubinhScreenTest, AnInstantWinIsSentWithoutTheFoulQuestion) {
    sitAt(GameId::NewMaubinh);
    // Three flushes, the middle one above the back one.
    deal("2c 7c 9c 3d 5d 8d Td Qd 2h 4h 6h 9h Jh");
    wait(2);
    tapText("Xếp xong");
    EXPECT_FALSE(sees(kFoulQuestion));
    EXPECT_TRUE(waitForRequest(Request::Discard));
}

TEST_F(MaubinhScreenTest, WithoutAFinishTheTableIsGivenUpTenSecondsAfterTheCount) {
    sitAt(GameId::NewMaubinh);
    deal(kClean);
    wait(2 + 60 + 5);
    EXPECT_TRUE(screen<NewMaubinhBitmapTable>());
    wait(10);
    EXPECT_FALSE(screen<NewMaubinhBitmapTable>());
}

TEST_F(MaubinhScreenTest, TheLastOpponentLeavingDuringTheDealEndsTheHandForGood) {
    sitAt(GameId::NewMaubinh, 2);
    deal(kClean);
    announce(Packet(MaubinhEvent::LeftDuringGame).byte(1).int32(2000));
    EXPECT_EQ(table().getGameStatus(), GameStatus::Finished);
    EXPECT_THAT(gains(), testing::ElementsAre(1900, -2000));
    wait(80);
    EXPECT_TRUE(screen<NewMaubinhBitmapTable>());
    EXPECT_FALSE(seesImage("xepbai_bg.png"));
    EXPECT_FALSE(seesImage("countdown_text.png"));
}

TEST_F(MaubinhScreenTest, TheFinishStagesInstantWinsRowsAndResults) {
    sitAt(GameId::NewMaubinh);
    deal(kClean);
    wait(2);
    Packet finish(MaubinhEvent::Finish);
    // Six instant-win amounts and a negative scoop count: four are kept, and there are no scoops.
    finish.byte(6);
    for (const int amount : {-39000, 117000, -39000, -39000, 5, 5}) finish.int32(amount);
    finish.byte(-3);
    const auto entry = [&](Seat seat, int kind, const char* cards, int result, std::array<int, 3> rows) {
        finish.bytes(seat, kind, 13).cards(hand(cards)).int32(result);
        for (const int amount : rows) finish.int32(amount);
    };
    entry(0, 0, kClean, -37000, {0, 0, 0});
    entry(1, MaubinhCardSuite::SanhRong, kDragon, 117000, {0, 0, 0});
    entry(2, 0, kFouledToo, -41000, {1000, 1000, 1000});
    entry(3, 0, kFouled, -39000, {-1000, 1000, 0});
    push(finish);
    wait(1);
    EXPECT_TRUE(seesImage("maubinh.png"));
    wait(6);
    shot("newmaubinh-reveal");
    wait(14);
    shot("newmaubinh-result");
    EXPECT_TRUE(seesImage("ketthuc.png"));
    // Each seat's result, with the finish's amount, beside the plate of what its cash did.
    EXPECT_EQ(countImages("ketquathang.png"), 1);
    EXPECT_EQ(countImages("ketquathua.png"), 3);
    for (const int result : {-37000, 117000, -41000, -39000})
        EXPECT_TRUE(sees(formatAlertMoney(result))) << result;
    EXPECT_TRUE(sees(formatAlertMoney(creditAfterFee(117000))));
    EXPECT_FALSE(seesImage("Thang.png") || seesImage("Thua.png"));
    EXPECT_EQ(table().getGameStatus(), GameStatus::Finished);
    EXPECT_THAT(gains(), testing::ElementsAre(-37000, creditAfterFee(117000), -41000, -39000));
    EXPECT_FALSE(SessionManager::getInstance().isNetworkLocked());
}

// The foul question asks whether to stop arranging; once my arranging is over, whatever ended it, there is
// nothing left to answer, and the question goes with it while the reveal plays.
enum class ArrangingEnd { Clock, Accepted, Finish };

struct FoulQuestionCase {
    const char* what;
    GameId game;
    ArrangingEnd end;
};

std::ostream& operator<<(std::ostream& out, const FoulQuestionCase& row) {
    return out << row.what;
}

class FoulQuestion : public MaubinhScreenTest, public testing::WithParamInterface<FoulQuestionCase> {
protected:
    Packet finish() const {
        const std::pair<Seat, const char*> hands[] = {
            {0, kFouled}, {1, kClean}, {2, kFouledToo}, {3, kDragon}};
        Packet out(MaubinhEvent::Finish);
        if (GetParam().game == GameId::Maubinh) {
            for (const auto& [seat, cards] : hands) out = seatCards(std::move(out), seat, cards);
            return out;
        }
        // No instant win and no scoop; every row even.
        out.bytes(0, 0);
        for (const auto& [seat, cards] : hands)
            out.bytes(seat, 0, 13).cards(hand(cards)).int32(0).int32(0).int32(0).int32(0);
        return out;
    }
};

TEST_P(FoulQuestion, ClosesWhenMyArrangingEnds) {
    const bool newer = GetParam().game == GameId::NewMaubinh;
    sitAt(GetParam().game);
    deal(kFouled);
    if (newer) wait(2);
    tapText("Xếp xong");
    ASSERT_TRUE(sees(kFoulQuestion));
    announce(newer ? Packet(MaubinhEvent::Discard).bytes(1, 1) : Packet(MaubinhEvent::Discard).byte(1));
    EXPECT_TRUE(sees(kFoulQuestion)) << "the others' arranging is theirs";

    switch (GetParam().end) {
        case ArrangingEnd::Clock: wait(61); break;
        case ArrangingEnd::Accepted:
            announce(newer ? Packet(MaubinhEvent::Discard).bytes(0, 1)
                           : Packet(MaubinhEvent::Discard).byte(0));
            break;
        case ArrangingEnd::Finish:
            announce(finish(), 1);
            EXPECT_EQ(table().getGameStatus(), kArranging) << "the reveal has only begun";
            break;
    }
    EXPECT_FALSE(sees(kFoulQuestion));
    if (GetParam().end == ArrangingEnd::Finish)
        shot(newer ? "newmaubinh-reveal-after-foul" : "maubinh-reveal-after-foul");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FoulQuestion,
    testing::Values(FoulQuestionCase{"older, the clock", GameId::Maubinh, ArrangingEnd::Clock},
                    FoulQuestionCase{"older, my rows taken", GameId::Maubinh, ArrangingEnd::Accepted},
                    FoulQuestionCase{"older, the finish", GameId::Maubinh, ArrangingEnd::Finish},
                    FoulQuestionCase{"newer, my rows taken", GameId::NewMaubinh, ArrangingEnd::Accepted},
                    FoulQuestionCase{"newer, the finish", GameId::NewMaubinh, ArrangingEnd::Finish}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(MaubinhScreenTest, TheNewerTableKeepsAPlayerUntilTheHandIsOver) {
    sitAt(GameId::NewMaubinh);
    deal(kClean);
    back();
    EXPECT_TRUE(sees("Xin đợi ván bài kết thúc để thoát"));
    EXPECT_TRUE(screen<NewMaubinhBitmapTable>());
}

}  // namespace
}  // namespace pelvaro
