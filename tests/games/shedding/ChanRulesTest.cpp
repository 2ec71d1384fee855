/*
 * Checks the Chắn rules without a screen: the texts of declarations, the sorting and laying out of
 * hands, the settings bytes, the money and the dealer's judgement of a win. Cards are written as
 * number/suit text and counts as id pairs, which small helpers turn into the rules' own types. The
 * money cases each carry a function that settles their seats, after which the cash and the shown
 * changes are compared.
 */
#include <gmock/gmock.h>

#include "games/shedding/chan/rules/ChanCardSuite.h"
#include "games/shedding/chan/rules/ChanMoneyLogic.h"
#include "games/shedding/chan/rules/ChanSettings.h"
#include "standin/games/shedding/ChanDealer.h"

namespace pelvaro {
namespace {

/// "7/0 3/1": number / suit.
std::vector<ChanCard> chan(std::string_view text) {
    std::vector<ChanCard> cards;
    for (std::size_t at = 0; at < text.size();) {
        // Without a further space find gives npos, which min cuts to the size, so the last word
        // ends there and at = end + 1 stops the loop. Words must be parted by exactly one space,
        // since std::stoi throws on an empty word.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        const std::size_t slash = word.find('/');
        cards.push_back(ChanCard::create(std::stoi(std::string(word.substr(0, slash))),
                                         std::stoi(std::string(word.substr(slash + 1)))));
        at = end + 1;
    }
    return cards;
}

cuoc::Counts countsOf(std::initializer_list<std::pair<int, int>> entries) {
    cuoc::Counts counts{};
    for (const auto& [id, count] : entries) counts[static_cast<std::size_t>(id)] = count;
    return counts;
}

TEST(ChanRules, ComposesTheDeclarationInItsFixedOrder) {
    using namespace cuoc;
    // The order of the entries does not matter: kChi and kTom give "Chì, có Tôm", where "Có" turns
    // small after the first place. A count above one is written in front, as in "3 Lèo", and kDiaU
    // with kChiuU merge into one name.
    const std::pair<Counts, std::string> kCases[] = {
        {{}, ""},
        {countsOf({{kTom, 1}}), "Có Tôm"},
        {countsOf({{kChi, 1}, {kTom, 1}}), "Chì, có Tôm"},
        {countsOf({{kLeo, 3}}), "3 Lèo"},
        {countsOf({{kDiaU, 1}, {kChiuU, 1}, {kBachThu, 1}}), "Địa Chíu Ù, Bạch Thủ"},
        {countsOf({{kChiuU, 1}}), "Chíu Ù"},
        {countsOf({{kXuong, 1}, {kThong, 1}, {kTamDo, 1}, {kBon, 2}}), "Thông, Xuông, 2 Bòn, Tám Đỏ"},
        {countsOf({{kKinhTuChi, 1}, {kCaLoiSanDinh, 1}, {kChiu, 1}}),
         "Cá Lội Sân Đình, có Chíu, Kính Tứ Chi"},
    };
    for (const auto& [counts, text] : kCases) EXPECT_EQ(getCuocXuongText(counts), text);
}

TEST(ChanRules, CyclesCountsAndSendsIdsInOrder) {
    cuoc::Counts counts{};
    // Each tap adds one up to five, and the sixth returns the count to 0.
    for (int tap = 1; tap <= 5; ++tap) {
        cuoc::cycle(counts, cuoc::kThienKhai);
        EXPECT_EQ(counts[cuoc::kThienKhai], tap);
    }
    cuoc::cycle(counts, cuoc::kThienKhai);
    EXPECT_EQ(counts[cuoc::kThienKhai], 0);
    cuoc::cycle(counts, 20);  // no such row
    EXPECT_EQ(counts, cuoc::Counts{});

    // An empty declaration is sent as the single id 0. Otherwise an id is repeated as often as it
    // is counted, so kTom twice gives 3, 3; countIds reverses this and drops ids that are no row,
    // here 20 and -1.
    EXPECT_THAT(cuoc::declaredIds({}), testing::ElementsAre(0));
    EXPECT_THAT(cuoc::declaredIds(countsOf({{cuoc::kChi, 1}, {cuoc::kTom, 2}})),
                testing::ElementsAre(1, 3, 3));
    const std::int8_t ids[] = {3, 3, 20, -1, 9};
    EXPECT_EQ(cuoc::countIds(ids), countsOf({{cuoc::kTom, 2}, {cuoc::kChiu, 1}}));
}

TEST(ChanRules, NamesCombinationsAndFouls) {
    EXPECT_EQ(ChanCardSuite::getCuocNameText(19), "Cá Lội Sân Đình");
    // Ids on either side of 1 to 19 fall back to the plain name.
    for (const int id : {0, -3, 20, 127}) EXPECT_EQ(ChanCardSuite::getCuocNameText(id), "Xuông");
    EXPECT_EQ(ChanError::getErrorDescription(21), "ăn bài không tạo thành cạ hoặc chắn");
    for (const int code : {7, 19, 0, 23, -1})
        EXPECT_EQ(ChanError::getErrorDescription(code), "không xác định");
    for (const int code : {1, 5, 22}) EXPECT_TRUE(ChanError::isTreoTranh(code));
    for (const int code : {0, 6, 21, 23}) EXPECT_FALSE(ChanError::isTreoTranh(code));
}

TEST(ChanRules, WritesTheResultNotice) {
    struct Case {
        ChanDeclarationResult result;
        bool u411;
        std::string notice;
    };
    // A gà adds five points: 3 base points and 1 gà read as 8. In the wrong declarations a
    // difference of -3 reads as a missing Tôm, which is id 3, and 0 as a surplus Xuông. Ids
    // without a name are dropped, so {9, 99} reads as Có Chíu, and an empty list leaves the first
    // line blank while {0} reads as Xuông.
    const Case kCases[] = {
        {{.basePoints = 3, .ga = 1, .code = 0, .ids = {7}}, false, "Tám Đỏ\nXướng đúng. \n8 điểm, 1 gà"},
        {{.basePoints = 2, .code = 0, .ids = {0}}, true, "Xuông\nXướng đúng. Không đủ 4 điểm\n2 điểm, 0 gà"},
        // A foul under four points still reads as a correct declaration under Ù 4-11.
        {{.basePoints = 2, .code = 12, .ids = {0}}, true, "Xuông\nXướng đúng. Không đủ 4 điểm\n2 điểm, 0 gà"},
        {{.basePoints = 5, .code = 30, .difference = -3, .ids = {0}},
         false,
         "Xuông\nXướng sai. Thiếu cước Tôm\n- 5 điểm, 0 gà"},
        {{.basePoints = 5, .code = 30, .difference = 0, .ids = {0}},
         false,
         "Xuông\nXướng sai. Thừa cước Xuông\n- 5 điểm, 0 gà"},
        {{.basePoints = 5, .code = 1, .ids = {}}, false, "\nLỗi: ăn treo tranh\n Không được ăn tiền ù"},
        {{.basePoints = 5, .code = 14, .ids = {9, 99}},
         false,
         "Có Chíu\nLỗi: ăn rồi đánh lại đúng cây đó\n Phải đền cho những người chơi khác"},
    };
    for (const Case& each : kCases) EXPECT_EQ(resultNotice(each.result, each.u411), each.notice);
}

// The result also depends on the order given: 5/2 5/1 comes out as 5/1 5/2, and 4/0 4/1 4/2 as 4/2
// 4/1 with 4/0 left over. Leftover cards keep their given order, as 2/0 before 10/0.
TEST(ChanRules, SortsIdenticalPairsFirstThenSameNumbers) {
    const std::pair<const char*, const char*> kCases[] = {
        {"7/0 3/1 7/0 7/0 7/0 5/2 5/1 2/0", "7/0 7/0 7/0 7/0 5/1 5/2 3/1 2/0"},
        {"6/1 2/0 6/1 6/1", "6/1 6/1 6/1 2/0"},
        {"4/0 9/2 4/1 4/2 9/0", "9/0 9/2 4/2 4/1 4/0"},
        // What is no card of the deck is left out.
        {"11/0 3/3 2/0 10/0", "2/0 10/0"},
    };
    for (const auto& [hand, sorted] : kCases)
        EXPECT_EQ(sortCardsByChansAndCa(chan(hand)), chan(sorted)) << hand;
}

// Number and suit must both match: 6/0 and 6/2 do not help a 6/1, and a fourth 6/1 in hand is
// refused as well.
TEST(ChanRules, ChiuNeedsExactlyThree) {
    const ChanCard card = ChanCard::create(6, 1);
    EXPECT_TRUE(canChiu(chan("6/1 6/1 2/0 6/1"), card));
    EXPECT_FALSE(canChiu(chan("6/1 6/1 2/0"), card));
    EXPECT_FALSE(canChiu(chan("6/1 6/1 6/1 6/1"), card));
    EXPECT_FALSE(canChiu(chan("6/0 6/2 6/1"), card));
}

TEST(ChanRules, LaysOutAWinningHand) {
    struct Case {
        const char* hand;
        const char* taken;
        std::optional<ChanCard> winning;
        const char *chanRow, *caRow, *uRow;
    };
    // The winning card goes to the ù row after its partner from the hand, as 9/2 9/1. Taken cards
    // pair off two by two as they lie: 5/0 5/0 is a chắn, 5/0 5/2 a cạ, and the fifth, 7/1, is
    // dropped. In the chắn row the hand's pairs come first, in the cạ row the taken ones.
    const Case kCases[] = {
        // Three of the winning card make four in the ù row.
        {"5/1 5/1 5/1 2/0 2/0", "", ChanCard::create(5, 1), "2/0 2/0", "", "5/1 5/1 5/1 5/1"},
        {"3/0 3/0 4/1 9/2 4/0", "5/0 5/0 5/0 5/2 7/1", ChanCard::create(9, 1), "3/0 3/0 5/0 5/0",
         "5/2 5/0 4/1 4/0", "9/2 9/1"},
        // Without the winning card; the last card of an odd count of taken cards is ignored.
        {"8/0 8/2", "6/1 6/1 2/2", std::nullopt, "6/1 6/1", "8/0 8/2", ""},
    };
    for (const Case& each : kCases) {
        const std::vector<ChanCard> hand = chan(each.hand);
        const std::vector<ChanCard> taken = *each.taken ? chan(each.taken) : std::vector<ChanCard>();
        const ChanWinLayout layout = layOutWin(hand, taken, each.winning);
        const auto row = [](const char* text) { return *text ? chan(text) : std::vector<ChanCard>(); };
        EXPECT_EQ(layout.chan, row(each.chanRow)) << each.hand;
        EXPECT_EQ(layout.ca, row(each.caRow)) << each.hand;
        EXPECT_EQ(layout.u, row(each.uRow)) << each.hand;
    }
}

TEST(ChanRules, SettingsTravelAsSixBytes) {
    // The bytes are advanced, u411, then the four gà options. The second is inverted: u411 set is
    // sent as 0, while advanced set is sent as 1.
    const ChanSettings chosen{.advanced = true, .u411 = true, .ga = {1, 0, 1, 1}};
    EXPECT_THAT(chosen.toWire(), testing::ElementsAre(1, 0, 1, 0, 1, 1));
    const ChanSettings basic = ChanSettings::fromWire({0, 1, 0, 0, 0, 0});
    EXPECT_FALSE(basic.advanced);
    EXPECT_EQ(basic.label(), "Luật cơ bản");
    EXPECT_EQ(chosen.label(), "Luật nâng cao\nÙ 4-11");
    // A gà byte other than 0 or 1 still chooses the option.
    EXPECT_EQ(ChanSettings::fromWire({0, 1, 7, -1, 0, 1}).ga, (std::array<int, 4>{1, 1, 0, 1}));

    // Lines are counted as line breaks plus one. Choosing the second option alone shortens the
    // list from 7 lines to 6.
    const auto lines = [](const ChanSettings& settings) {
        return std::ranges::count(settings.gaList(), '\n') + 1;
    };
    EXPECT_EQ(lines(ChanSettings{.ga = {0, 1, 0, 0}}), 6);
    EXPECT_EQ(lines(ChanSettings{.ga = {0, 0, 0, 0}}), 7);
    const ChanSettings options{.ga = {1, 0, 1, 1}};
    EXPECT_THAT(options.gaList(),
                testing::AllOf(testing::HasSubstr("Bạch định tôm"), testing::HasSubstr("Tám đỏ lèo"),
                               testing::HasSubstr("Chì bạch thủ: 2 gà")));
}

// Money. Seats are (ready, faulted, cash); the results are each seat's cash change and shown change.

struct MoneyCase {
    const char* name;
    ChanSeats seats;
    std::function<void(ChanSeats&)> settle;
    // What a seat receives is shown in full, but 5 percent is kept back from its cash, so the two
    // arrays differ for those who gain and agree for those who pay.
    std::array<int, 4> cashChanges;
    std::array<int, 4> shownChanges;
};

// Seats not listed keep their default values; the list must not be longer than ChanSeats, as copy
// does not check.
ChanSeats seatsOf(std::initializer_list<ChanSeatMoney> list) {
    ChanSeats seats{};
    std::ranges::copy(list, seats.begin());
    return seats;
}

// The declarer is always seat 0, the seat the cases settle for. The code picks the outcome: 0 is
// correct, 30 wrong, 12 a foul, and 2 forfeits the win.
ChanDeclarationResult declared(int points, int code, int penalty = 0) {
    return {.seat = 0, .basePoints = points, .penalty = penalty, .code = code};
}

TEST(ChanMoney, SettlesDeclarationsAndLeavers) {
    const ChanSeatMoney rich{true, false, 1'000'000};
    // In the first case 6 points at 1000 make 6000 a seat, but seat 2 has only 4000, so 16000 is
    // shown and 15200 reaches the cash. With seat 2 faulted the others pay nothing, and its debt
    // is cut to the same 4000. Under Ù 4-11 the 5 points declared are ignored: 11 at 100 make 1100
    // for each of two seats. The winner with 1001 owes 800 to each of two, so it loses everything
    // and each is shown 500, the half rounded down.
    const MoneyCase kCases[] = {
        {"a correct declaration is paid by everybody, up to their cash",
         seatsOf({rich, {true, false, 10'000}, {true, false, 4'000}, {true, false, 8'000}}),
         [](ChanSeats& s) { ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 1000, declared(6, 0), false); },
         {15'200, -6'000, -4'000, -6'000},
         {16'000, -6'000, -4'000, -6'000}},
        {"a faulted player pays for everybody",
         seatsOf({rich, {true, false, 10'000}, {true, true, 4'000}, {true, false, 8'000}}),
         [](ChanSeats& s) { ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 1000, declared(6, 0), false); },
         {3'800, 0, -4'000, 0},
         {4'000, 0, -4'000, 0}},
        {"a wrong declaration under Ù 4-11 is charged 11 points",
         seatsOf({rich, {true, false, 50'000}, {true, false, 50'000}, {}}),
         [](ChanSeats& s) { ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 100, declared(5, 30), true); },
         {-2'200, 1'045, 1'045, 0},
         {-2'200, 1'100, 1'100, 0}},
        {"a correct declaration under four points pays as a wrong one",
         seatsOf({rich, {true, false, 50'000}, {}, {}}),
         [](ChanSeats& s) { ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 100, declared(3, 0), true); },
         {-1'100, 1'045, 0, 0},
         {-1'100, 1'100, 0, 0}},
        {"a foul is charged the penalty, and so is a faulted player",
         seatsOf({rich, {true, false, 50'000}, {true, true, 50'000}, {true, false, 50'000}}),
         [](ChanSeats& s) {
             // 20 points at 100 make 2000. Seats 0 and 2 each pay that to seats 1 and 3, so the
             // payers lose 4000 and the receivers are shown 4000.
             ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 100, declared(8, 12, 20), false);
         },
         {-4'000, 3'800, -4'000, 3'800},
         {-4'000, 4'000, -4'000, 4'000}},
        {"a result that forfeits the win moves nothing",
         seatsOf({rich, {true, false, 50'000}, {}, {}}),
         [](ChanSeats& s) { ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 100, declared(8, 2), false); },
         {},
         {}},
        {"nobody is paid when all the others are faulted",
         seatsOf({rich, {true, true, 50'000}, {false, false, 50'000}, {}}),
         [](ChanSeats& s) { ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 100, declared(8, 30), false); },
         {},
         {}},
        {"a winner short of cash shares what it has",
         seatsOf({{true, false, 1'001}, {true, false, 50'000}, {true, false, 50'000}, {}}),
         [](ChanSeats& s) { ChanMoneyLogic::updateMoneyAfterXuongCuoc(s, 0, 100, declared(8, 30), false); },
         {-1'001, 475, 475, 0},
         {-1'001, 500, 500, 0}},
        {"a leaver pays each of the others",
         seatsOf({rich, {true, false, 50'000}, {true, false, 50'000}, {false, false, 50'000}}),
         [](ChanSeats& s) { ChanMoneyLogic::updatePlayersMoneyAfterLeaveInGameProgress(s, 0, 5'000); },
         {-10'000, 4'750, 4'750, 0},
         {-10'000, 5'000, 5'000, 0}},
    };
    for (const MoneyCase& each : kCases) {
        // Settling writes the changes into the seats, so each case works on a copy of its const
        // ones.
        ChanSeats seats = each.seats;
        each.settle(seats);
        for (std::size_t seat = 0; seat < seats.size(); ++seat) {
            EXPECT_EQ(seats[seat].cashChange, each.cashChanges[seat]) << each.name << ", seat " << seat;
            EXPECT_EQ(seats[seat].shownChange, each.shownChanges[seat]) << each.name << ", seat " << seat;
        }
    }
    EXPECT_EQ(ChanMoneyLogic::punishExit(1000, 4), 60'000);
}

TEST(ChanDealerRules, AHandWinsWhenEveryCardPairsOffWithSixChan) {
    struct Case {
        const char* hand;
        const char* taken;
        ChanCard card;
        bool wins;
    };
    // The first hand has exactly six chắn, the sixth being its 2/1 with the winning 2/1, and four
    // cạ. With the taken pairs fixed as laid down, the fourth row reaches only four chắn. The last
    // row leaves 2/0, 7/0 and 8/0 without partners.
    const Case cases[] = {
        {"2/0 2/0 3/0 3/0 4/1 4/1 5/2 5/2 6/0 6/0 7/0 7/1 8/1 8/2 9/0 9/1 10/0 10/1 2/1", "", {2, 1}, true},
        // Three chắn and seven cạ pair off, but are no win.
        {"2/0 2/1 3/0 3/1 4/0 4/1 5/0 5/1 6/0 6/1 7/0 7/1 8/1 8/2 9/0 9/0 10/0 10/0 2/2", "", {2, 2}, false},
        // Pairs taken before count as they were laid down: the twins as chắn, the others as cạ.
        {"5/0 5/0 7/2", "2/0 2/0 3/1 3/1 4/2 4/2 6/0 6/0 8/0 8/0", {7, 2}, true},
        {"5/0 5/1 7/2", "2/0 2/0 3/1 3/1 4/2 4/2 6/0 6/1 8/0 8/2", {7, 2}, false},
        {"2/0 2/0 2/0 3/0 3/0 4/0 4/0 5/0 5/0 6/0 6/0 7/0", "", {8, 0}, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(standin::completesHand(chan(each.hand), chan(each.taken), each.card), each.wins)
            << each.hand;

    const standin::ChanJudgement plain = standin::judgeWin(chan("2/0 2/1"), 0);
    EXPECT_EQ(plain.counts, countsOf({{cuoc::kXuong, 1}}));
    const standin::ChanJudgement red =
        standin::judgeWin(chan("10/0 10/0 10/0 10/0 8/1 8/2 9/1 9/2 2/0 2/0"), 1);
    EXPECT_EQ(red.counts, countsOf({{cuoc::kChiu, 1}, {cuoc::kTamDo, 1}}));
    // A gà is worth five points here as in the result notice, so the sum holds however the dealer
    // splits the 7.
    EXPECT_EQ(red.basePoints + 5 * red.ga, 7);
}

}  // namespace
}  // namespace pelvaro
