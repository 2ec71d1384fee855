#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "sidegames/lottery/LodePickers.h"
#include "sidegames/lottery/LodeScreen.h"
#include "sidegames/lottery/LodeStatisticScreen.h"
#include "sidegames/rules/LodeRules.h"
#include "standin/Account.h"
#include "standin/sidegames/LotteryBets.h"
#include "standin/sidegames/LotteryDraws.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BitmapScrollBar.h"

namespace pelvaro {
namespace {

TEST(LodeRules, TheStakeOnOfferFollowsTheMoneyTheNumbersAndTheLimit) {
    struct Case {
        int type, selected;
        std::int64_t money;
        std::int32_t limit;
        std::string refusal;
        int maximum;
    };
    // The money is shared among the numbers and rounded down to steps of 500: 1.600 over 3 numbers
    // is 533 each, so 500 is offered. Six numbers need 3.000, so 2.400 is refused with a hint of
    // 4, which is 2.400 / 500 rounded down. The limit caps the result: 10.000 over 3 would allow
    // 3.000, but 2.000 is offered. A refusal comes with a maximum of 0.
    const Case cases[] = {
        {2, 2, 10'000, 5'000, "Bạn phải chọn 3 số cho lô xiên 3!", 0},
        {2, 3, 500, 5'000, "", 500},  // a xiên is one ticket
        {0, 0, 10'000, 5'000, "Bạn chưa chọn cửa nào!", 0},
        {0, 6, 2'400, 5'000, "Bạn chỉ có thể đặt tối đa 4 con với số tiền hiện tại!", 0},
        {5, 3, 10'000, 2'000, "", 2'000},
        {0, 3, 1'600, 5'000, "", 500},
        {0, 1, 499, 5'000, "Bạn phải có tối thiểu 500$ để đặt cược!", 0},
        {0, 1, 10'000, 0, "Bạn không đủ tiền để chọn quá nhiều cửa!", 0},
    };
    for (const Case& c : cases) {
        const lode::StakeOffer offer = lode::offerForGrid(c.type, c.selected, c.money, c.limit);
        EXPECT_EQ(offer.refusal, c.refusal) << c.type << " " << c.selected << " " << c.money;
        EXPECT_EQ(offer.maximum, c.maximum) << c.type << " " << c.selected << " " << c.money;
    }
}

TEST(LodeRules, PickingStopsAtTheTypesCountAndTypedNumbersSplitAtEveryComma) {
    // The second argument is how many are picked already, so the refusal comes when one more would
    // pass the limit: 9 still lets a tenth in, 10 does not.
    EXPECT_EQ(lode::refuseMore(1, 2), "Chỉ chọn 2 con đối với lô xiên 2");
    EXPECT_EQ(lode::refuseMore(3, 4), "Chỉ chọn 4 con đối với lô xiên 4");
    EXPECT_EQ(lode::refuseMore(0, 10), "Chỉ được chọn tối đa 10 con cho 1 lượt đặt");
    EXPECT_EQ(lode::refuseMore(0, 9), std::nullopt);

    EXPECT_EQ(lode::splitTyped("123,456"), (std::vector<std::string>{"123", "456"}));
    // An empty part between two commas is kept as an entry of its own, not dropped.
    EXPECT_EQ(lode::splitTyped("123,,456"), (std::vector<std::string>{"123", "", "456"}));
    EXPECT_EQ(lode::offerForTyped("", 10'000, 5'000).refusal, "Bạn cần nhập tối thiểu 1 số.");
    EXPECT_EQ(lode::offerForTyped("1,2,3,4,5,6,7,8,9,10,11", 100'000, 5'000).refusal,
              "Chỉ được chọn tối đa 10 con cho 1 lượt đặt");
    EXPECT_EQ(lode::formatLodeNumber(7, 2), "07");
    EXPECT_EQ(lode::formatLodeNumber(7, 1), "7");
}

TEST(LotteryDealer, TicketsWinByTheirTypesRule) {
    standin::Draw draw;
    draw.special = "12345";
    draw.first = "67890";
    draw.groups = {{"11145", "22290"}, {"33333"}, {}, {}, {}, {}, {"77"}};
    // Stakes 1000 on each ticket, so dividing a result by 1000 gives the multiple paid.
    const auto won = [&](int type, std::vector<std::string> numbers) {
        return standin::winnings({.type = type, .stake = 1000, .numbers = std::move(numbers)}, draw);
    };
    // 45 ends both 12345 and 11145, and each hit pays 3400.
    EXPECT_EQ(won(0, {"45"}), 6800) << "a lô pays for every prize that ends in it";
    EXPECT_EQ(won(0, {"77"}), 0) << "the eighth group is no prize";
    // All the numbers must come up, as the 91 below shows. The ticket pays once, although 45 and
    // 90 each end two prizes.
    EXPECT_EQ(won(1, {"45", "90"}), 10'000);
    EXPECT_EQ(won(1, {"45", "91"}), 0);
    // This type and the next three are matched against the special prize 12345: its last two
    // digits 45, then 4 and 5 singly, then its last three, 345.
    EXPECT_EQ(won(5, {"45"}), 70'000);
    EXPECT_EQ(won(6, {"4"}), 7000);
    EXPECT_EQ(won(7, {"5"}), 7000);
    EXPECT_EQ(won(8, {"345"}), 450'000);
    // Three digits matched against the other prizes too: 333 ends 33333 in the second group.
    EXPECT_EQ(won(4, {"333"}), 30'000);
}

class LodeTest : public ClientTest {
protected:
    void SetUp() override {
        logIn();
        SwitchScene::switchToLodeScreen();
        ASSERT_NE(waitForScreen<LodeScreen>(), nullptr);
        // The limits arrive after the screen does. Until then they are 0, and a limit of 0 makes
        // the rules refuse a bet.
        ASSERT_TRUE(waitUntil([] { return SessionManager::getInstance().maxLotteryStakes[0] > 0; }));
    }
    static int money() { return SessionManager::getInstance().getPlayer().money; }
    void pick(const std::vector<int>& numbers) {
        auto* grid = find<ChooseNumberLayer>();
        ASSERT_NE(grid, nullptr);
        // The cells carry two-digit captions, so 7 would have to be tapped as "07".
        for (const int number : numbers) tapText(lode::formatLodeNumber(number, 2));
    }
};

TEST_F(LodeTest, ABetIsCheckedPricedAndListedAsNotYetSettled) {
    tapText("Xiên 3");
    // Picked out of order on purpose: the statistics later list the ticket sorted, as 18;27;39.
    pick({27, 18});
    tapText("Đặt cược");
    EXPECT_TRUE(waitForText("Bạn phải chọn 3 số cho lô xiên 3!"));
    // 39 completes the three; 40 is one too many and must leave the count at 3.
    pick({39, 40});
    EXPECT_TRUE(waitForText("Chỉ chọn 3 con đối với lô xiên 3"));
    EXPECT_EQ(find<ChooseNumberLayer>()->getSelectedCount(), 3);

    const int before = money();
    tapText("Đặt cược");
    // The scroll bar shows that the stake dialog is open. One tap on plus then brings the stake to
    // 1.000.
    ASSERT_TRUE(waitUntil([this] { return find<BitmapScrollBar>() != nullptr; }));
    tapImage("btn_plus.png");
    tapImage("btnOk.png");
    EXPECT_TRUE(waitForText("Bạn đã đặt cược thành công"));
    EXPECT_EQ(money(), before - 1000) << "one ticket of 1.000 on all three numbers";
    EXPECT_EQ(account().money, money());

    back();
    tapText("Thống kê");
    ASSERT_NE(waitForScreen<LodeStatisticScreen>(), nullptr);
    EXPECT_TRUE(waitUntil([this] { return seesPart(" đánh 1.000$ - Xiên 3 : [18;27;39]"); }));
    // The player's own results hold the ticket as well, still unsettled because no draw has taken
    // place.
    tapText("K/q của bạn");
    EXPECT_TRUE(waitForText("Chưa xử lý"));
    shot("lode-mine");
}

TEST_F(LodeTest, TheServersRefusalsAreToldAndASilentCodeChangesNothing) {
    tapText("Lô");
    const int before = money();
    // A code of -1 has a message of its own. The -7 sent afterwards has none and must not touch
    // the money.
    push(Packet(Event::Lode, LodeAction::Bet, std::int32_t{-1}));
    EXPECT_TRUE(waitForText("Vé cược có số bị trùng nhau"));
    push(Packet(Event::Lode, LodeAction::Bet, std::int32_t{-7}));
    EXPECT_EQ(money(), before);
}

}  // namespace
}  // namespace pelvaro
