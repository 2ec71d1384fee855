/*
 * Checks soccer betting from the plain rules up to the running screens. The SoccerRules,
 * SoccerWire and SoccerDealer tests call functions directly and need no client. The SoccerTest
 * fixture logs in, opens the betting screen and moves its browser through tournaments, matches and
 * odds, where picks fill a coupon that is sent as one bet. Its tests hold the texts on screen, the
 * session's money and the requests recorded by the peer against each other. Scripted answers and a
 * shifted clock bring about the refusals and the settling.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/net/requests/SideGameRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "sidegames/rules/SoccerRules.h"
#include "sidegames/soccer/CuocSoccerDetailDialog.h"
#include "sidegames/soccer/FootballStatisticScreen.h"
#include "sidegames/soccer/KeoLayer.h"
#include "sidegames/soccer/MainSoccerScreen.h"
#include "sidegames/soccer/PictureChain.h"
#include "sidegames/soccer/SoccerScreen.h"
#include "standin/sidegames/Soccer.h"
#include "tests/support/ClientTest.h"
#include "ui/Layout.h"
#include "ui/kit/CMEditBox.h"

namespace pelvaro {
namespace {

TEST(SoccerRules, TheCombinedRatioIsCutToHundredthsInSinglePrecision) {
    struct Case {
        std::vector<float> ratios;
        float combined;
        float shown;
    };
    // The ratios are multiplied and the product is cut, not rounded: 1.85 x 2.1 = 3.885 gives
    // 3.88. Products of 1 and 0.95 are shown as 0, and an empty coupon is the case of 1. Ten
    // ratios of 30 make about 5.9e14, whose hundredths exceed a 32-bit int, so the result stays at
    // 2147483647 / 100.
    const Case cases[] = {
        {{1.85f, 2.1f}, 3.88f, 3.88f},
        {{2.1f}, 2.09f, 2.09f},  // 2.0999999 x 100 falls short of 210
        {{1.5f, 1.5f}, 2.25f, 2.25f},
        {{}, 1.0f, 0.0f},
        {{0.95f}, 0.95f, 0.0f},
        {std::vector<float>(10, 30.0f), 21474836.47f, 21474836.47f},  // the cut is clamped, not wrapped
    };
    for (const Case& c : cases) {
        const float combined = soccer::getTylechung(c.ratios);
        EXPECT_FLOAT_EQ(combined, c.combined) << c.ratios.size();
        EXPECT_FLOAT_EQ(soccer::shownTylechung(combined), c.shown) << c.ratios.size();
    }
}

TEST(SoccerRules, TheWinIsTheWholeProductOfStakeAndRatioOrNothing) {
    // 2.09f is really about 2.0899999, and cutting its raw product with 1000 would give 2089; with
    // the ratio rounded to 209 hundredths first, 1000 x 209 / 100 gives 2090. An empty stake or a
    // zero ratio wins 0, whereas nullopt marks a stake that is no number or an amount that does
    // not fit 64 bits.
    const std::tuple<std::string, float, std::optional<std::int64_t>> kCases[] = {
        {"1000", 2.25f, 2250},
        {"1000", 2.09f, 2090},  // the ratio's hundredths, whatever single precision makes of them
        {"", 3.0f, 0},
        {"1000", 0.0f, 0},
        {"100000000000", 1.85f, 185'000'000'000},
        {"999999999999999999", 21474836.47f, std::nullopt},  // beyond any amount of money
        {"99999999999999999999", 30.0f, std::nullopt},
        {"12a", 2.0f, std::nullopt},
    };
    for (const auto& [stake, ratio, win] : kCases) EXPECT_EQ(soccer::possibleWin(stake, ratio), win) << stake;
}

TEST(SoccerRules, AStakeIsCheckedInOrderAndNeverWraps) {
    struct Case {
        int rows;
        std::string stake;
        std::int64_t money;
        std::string refusal;
    };
    // The order is picks, digits, minimum, money, and the first check that fails gives the
    // message. An empty stake gets past the digits and fails the minimum. 4294967796 is refused
    // although the player holds 5000000000: a bet request carries its stake in 32 bits, where this
    // one would become 500. The last row stakes the whole balance, which is allowed.
    const Case cases[] = {
        {0, "5000", 100'000, "Bạn chưa chọn kèo."},
        {1, "5a00", 100'000, "Số tiền đặt phải là số nguyên!"},
        {1, "-500", 100'000, "Số tiền đặt phải là số nguyên!"},
        {1, "", 100'000, "Bạn phải cược ít nhất 500$."},
        {1, "499", 100'000, "Bạn phải cược ít nhất 500$."},
        {1, "500", 499, "Bạn không đủ tiền đặt cược."},
        {3, "4294967796", 5'000'000'000, "Bạn không đủ tiền đặt cược."},  // 2^32 + 500 is no 500
        {1, "99999999999999999999", INT64_MAX, "Bạn không đủ tiền đặt cược."},
        {2, "500", 500, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soccer::checkStake(c.rows, c.stake, c.money).refusal, c.refusal) << c.stake;
    // A leading zero stays decimal; read as octal, 0700 would be 448.
    EXPECT_EQ(soccer::checkStake(2, "0700", 700).stake, 700);
    EXPECT_EQ(soccer::couponHeading(0), "Chưa chọn kèo");
    EXPECT_EQ(soccer::couponHeading(1), "Cược đơn");
    EXPECT_EQ(soccer::couponHeading(3), "Cược xiên (3)");
}

TEST(SoccerRules, APictureIsStoredUnderTheSignedHashOfItsAddress) {
    // The exact values matter because stored pictures are looked up by name: with another hash,
    // the files already on disk would no longer be found.
    const struct {
        std::string url, file;
    } cases[] = {
        {"http://127.0.0.1/bongda/doibong/1.png", "image_-1178131315.png"},
        {"http://127.0.0.1/bongda/doibong/3.png", "image_1900983788.png"},
        {"http://127.0.0.1/bongda/giaidau/11.png", "image_-1755078304.png"},
        {"", "image_-304901496.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(soccer::pictureFileName(c.url), c.file) << c.url;
}

TEST(SoccerRules, BetTypesAreNamedInsideTheirRangeOnly) {
    // Ids run from 0 to 90, and the rows for 60 and 61 mark the border between exact scores and
    // handicaps. An id on either side of the range gets an empty name and group.
    const struct {
        int id;
        std::string name, group;
    } cases[] = {
        {0, "1 Thắng", "Kết quả Hiệp 1"},
        {4, "Hòa", "Kết quả cả trận"},
        {19, "Dưới 6.5", "Tổng số bóng"},
        {38, "0-0", "Tỉ số bóng"},
        {60, "2-6", "Tỉ số bóng"},
        {61, "1(-3.5)", "Chấp bóng"},
        {90, "2(+3.5)", "Chấp bóng"},
        {-1, "", ""},
        {91, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(soccer::getKeoName(c.id), c.name) << c.id;
        EXPECT_EQ(soccer::getGroupName(c.id), c.group) << c.id;
    }
}

TEST(SoccerRules, TheGridDropsRowsOfOddsNotOfferedAndKeepsItsHeaders) {
    std::array<float, soccer::kBetTypes> ratios;
    ratios.fill(-1);
    std::vector<int> values;
    for (const auto& cell : soccer::arrangeKeoGrid(ratios)) values.push_back(cell.value);
    EXPECT_EQ(values, std::vector<int>(15, soccer::kHeaderCell)) << "five header rows and nothing else";

    ratios[7] = 1.5f;
    ratios[13] = 2.5f;
    // Two odds bring two rows of three cells, so 15 becomes 21. They follow the third header: 13
    // stands in the middle of the row at cell 9 and 7 on the left of the row at cell 12, and the
    // places beside them are filled with empty cells to keep the columns.
    std::vector<soccer::GridCell> cells = soccer::arrangeKeoGrid(ratios);
    ASSERT_EQ(cells.size(), 21u);
    const auto row = [&](std::size_t first) {
        return std::vector<int>{cells[first].value, cells[first + 1].value, cells[first + 2].value};
    };
    EXPECT_EQ(row(9), (std::vector<int>{soccer::kEmptyCell, 13, soccer::kEmptyCell}));
    EXPECT_EQ(row(12), (std::vector<int>{7, soccer::kEmptyCell, soccer::kEmptyCell}));
    // Cell 15 is the next header. Its label is looked up by position, because the index in the
    // shortened list shifts as rows drop out.
    EXPECT_EQ(soccer::groupLabelAt(cells[15].position), "Tỷ số bóng")
        << "labels keep their place in the layout";
    EXPECT_EQ(soccer::groupLabelAt(36), "Tỷ số bóng");
    EXPECT_EQ(soccer::groupLabelAt(93), "Chấp bóng");
    EXPECT_EQ(soccer::groupLabelAt(1), "");
}

TEST(SoccerWire, RepliesEndWithThePayloadWhateverTheirCounts) {
    // A million tournaments are announced and one follows, so reading must stop where the bytes
    // do. The time arrives in milliseconds and is cut to seconds, which drops the trailing 123.
    Packet tournaments(Event::Soccer, std::int64_t{1'741'748'400'123}, std::int32_t{1'000'000});
    tournaments.int32(11).string("Cúp Sen Vàng");
    BufferReader in(tournaments.toEvent());
    const auto reply = soccerwire::readTournaments(in, "http://logo");
    EXPECT_EQ(reply.serverTime, 1'741'748'400);
    ASSERT_EQ(reply.tournaments.size(), 1u);
    EXPECT_EQ(reply.tournaments[0].pictureUrl, "http://logo/giaidau/11.png");
    EXPECT_TRUE(reply.featured.empty());

    // The bits of -1 are read as the largest unsigned 64-bit value before the division by 1000.
    // Odds travel in ten-thousandths, so 18500 becomes 1.85 and 10000 becomes 1.00.
    Packet matches(Event::Soccer, std::int64_t{-1}, std::int32_t{2});
    matches.int32(7).int64(std::int64_t{1'741'752'000'000}).int32(3).string("Hổ").int32(4).string("Báo");
    matches.int32(18500).int32(10000).int32(21000);
    BufferReader matchesIn(matches.toEvent());
    const auto list = soccerwire::readMatches(matchesIn);
    EXPECT_EQ(list.serverTime, static_cast<std::int64_t>(UINT64_MAX / 1000)) << "times are unsigned";
    ASSERT_EQ(list.matches.size(), 1u);
    EXPECT_EQ(list.matches[0].startTime, 1'741'752'000u);
    EXPECT_EQ(list.matches[0].ratio1Win, "1.85");
    EXPECT_EQ(list.matches[0].ratioDraw, "1.00");
    EXPECT_EQ(list.matches[0].ratio2Win, "2.10");

    // Two selections are announced, but the payload ends before the second is whole. The first
    // one's 18550 means 1.855, which two decimals round up to 1.86, unlike the cut made in
    // getTylechung.
    Packet details(Event::Soccer, std::int32_t{9}, std::int32_t{5000}, std::int64_t{0}, std::int32_t{-2});
    details.byte(2).int32(3).int32(18550).string("Hổ").string("Báo").int32(120);
    BufferReader detailsIn(details.toEvent());
    const auto ticket = soccerwire::readTicketDetails(detailsIn);
    EXPECT_EQ(ticket.stake, 5000);
    EXPECT_EQ(ticket.result, -2);
    ASSERT_EQ(ticket.selections.size(), 1u) << "a selection cut short is left out";
    EXPECT_EQ(ticket.selections[0].title, "Hổ - Báo");
    EXPECT_EQ(CuocSoccerDetailDialog::outcomeText(ticket.result), "Trận đấu hoãn, đã trả lại tiền");
    EXPECT_EQ(FloatToString(ticket.selections[0].ratio), "1.86") << "the dialog rounds";

    // One byte of sub-type, four of stake, one of count and eight for each of the three
    // selections: 1 + 4 + 1 + 3 x 8 = 30.
    const GetBetFootballCommand bet(5000, {{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(bet.getEvent().getSource().getPayload().size(), 30u);
}

TEST(SoccerDealer, BetTypesAreJudgedOnTheScore) {
    using standin::Pick;
    // Type 3 wins on 2-1 though the half ended 0-0, so it goes by the final score, while type 0
    // belongs to the first half. The handicaps separate close results: on 1-1 type 67 loses, 68 is
    // void and 84 wins, and type 76 needs a margin of four, losing at 0-3 and winning at 0-4.
    const struct {
        int keo, home, away, homeHalf, awayHalf;
        Pick pick;
    } cases[] = {
        {0, 2, 1, 1, 0, Pick::Won},   {1, 2, 1, 1, 0, Pick::Lost},  {3, 2, 1, 0, 0, Pick::Won},
        {4, 1, 1, 0, 1, Pick::Won},   {8, 2, 1, 0, 0, Pick::Won},   {15, 2, 1, 0, 0, Pick::Lost},
        {22, 2, 1, 0, 0, Pick::Won},  {38, 0, 0, 0, 0, Pick::Won},  {45, 1, 2, 0, 0, Pick::Won},
        {67, 1, 1, 0, 0, Pick::Lost}, {68, 1, 1, 0, 0, Pick::Void}, {84, 1, 1, 0, 0, Pick::Won},
        {76, 0, 3, 0, 0, Pick::Lost}, {76, 0, 4, 0, 0, Pick::Won},
    };
    for (const auto& c : cases)
        EXPECT_EQ(standin::judge(c.keo, c.home, c.away, c.homeHalf, c.awayHalf), c.pick) << c.keo;

    // Prices are in ten-thousandths, so a value above 10000 returns more than the stake.
    const auto odds = standin::priceMatch(1.4, 1.1);
    EXPECT_GT(odds[3], 10'000);
    EXPECT_GT(odds[5], odds[3]) << "the weaker side pays more";
    EXPECT_EQ(odds[60], 0) << "too unlikely to be offered";
}

class SoccerTest : public ClientTest {
protected:
    void SetUp() override {
        setenv("TZ", "ICT-7", 1);
        tzset();
        logIn();
        peer().forgetRequests();
        SwitchScene::switchToSoccerScreen();
        screen_ = waitForScreen<MainSoccerScreen>();
        ASSERT_NE(screen_, nullptr);
        ASSERT_TRUE(waitForText("Trận cầu đinh (3 trận)"));
    }

    SoccerScreen& browser() const { return screen_->getBrowser(); }
    static int money() { return SessionManager::getInstance().getPlayer().money; }
    /// The sub-types of the soccer requests sent so far.
    std::vector<int> asked() {
        std::vector<int> subTypes;
        for (const QZEvent& request : peer().requests(Request::GetBetFootball))
            subTypes.push_back(BufferReader(request).readByte());
        return subTypes;
    }
    void openMatch(const std::string& tournament, const std::string& home) {
        tapText(tournament);
        ASSERT_TRUE(waitUntil([&] { return browser().getState() == SoccerScreen::kMatches; }));
        tapText(home);
        ASSERT_TRUE(waitUntil([&] { return browser().getState() == SoccerScreen::kOdds; }));
    }
    void pick(int keoId) {
        // The bet type is the tag of the parent, not of the face that is touched. Returning with
        // the first match avoids going on through the collected pointers after a tap.
        for (KeoLayoutNode* face : findAll<KeoLayoutNode>())
            if (face->getParent()->getTag() == keoId) return tap(*face);
        ADD_FAILURE() << "no odd " << keoId;
    }
    // Stops at the button: an accepted stake still has to be confirmed by the caller, and a
    // refused one brings its message instead.
    void bet(const std::string& stake) {
        fill(browser().getStakeBox(), stake);
        tapText("Đặt cược");
    }

    MainSoccerScreen* screen_ = nullptr;
};

TEST_F(SoccerTest, ABetTakesTheStakeAndShowsInTheStatistics) {
    EXPECT_EQ(asked(), (std::vector<int>{6, 0})) << "the hidden statistics load first";
    EXPECT_TRUE(seesPart("12-03 11:00")) << "the first kick-off, in local time";
    shot("soccer-tournaments");

    openMatch("Giải Ngân Hà", "Sư Tử Núi");
    EXPECT_TRUE(seesPart("Kết quả cả trận"));
    shot("soccer-odds");
    pick(4);
    EXPECT_TRUE(waitForText("Cược đơn"));
    const float ratio = browser().getTylechung();
    EXPECT_GT(ratio, 1);
    EXPECT_TRUE(sees(FloatToString(ratio)));

    const int before = money();
    bet("5000");
    ASSERT_TRUE(waitForText("Bạn có chắc chắn muốn đặt cược không?"));
    tapText("Đồng ý");
    EXPECT_TRUE(waitForText("Bạn đã đặt cược thành công"));
    EXPECT_EQ(money(), before - 5000);
    EXPECT_EQ(account().money, money());
    EXPECT_TRUE(sees("Chưa chọn kèo"));
    EXPECT_EQ(browser().getTylechung(), 0);
    BufferReader request = peer().last(Request::GetBetFootball);
    EXPECT_EQ(request.readByte(), 5);
    EXPECT_EQ(request.readInt32(), 5000);
    EXPECT_EQ(request.readByte(), 1);
    EXPECT_EQ(request.readInt32(), SessionManager::getInstance().soccerMatchId);
    EXPECT_EQ(request.readInt32(), 4);

    // The latest bets come again with the panel, newest first: mine leads them.
    tapImage("bongda_thongke.png");
    const FootballStatisticScreen& statistics = screen_->getStatistics();
    ASSERT_TRUE(waitUntil([&] {
        return !statistics.getTicketList().empty() &&
               statistics.getTicketList().front().playerName == account().name;
    }));
    // The field holds how long ago the bet was made, so ascending order puts the newest first.
    EXPECT_TRUE(std::ranges::is_sorted(statistics.getTicketList(), {}, &CuocItem::time)) << "by age";
    EXPECT_TRUE(sees(account().name + " đánh 5.000$ - Cược Đơn"));
    tapText("Cược của bạn");
    ASSERT_TRUE(waitForText("Chưa xử lý"));
    // The last digit of the minute is left open because the clock runs on during the test: 10:00
    // to 10:09 fit.
    EXPECT_TRUE(seesPart("Đánh 5.000$ - Cược Đơn, 12-03-25 10:0"));
    tapText("Chưa xử lý");
    ASSERT_TRUE(waitUntil([this] { return find<CuocSoccerDetailDialog>() != nullptr; }));
    EXPECT_TRUE(sees("Tỷ lệ chung: " + FloatToString(ratio)));
    EXPECT_TRUE(sees("Tiền cược: 5.000$"));
    shot("soccer-ticket");
    tapText("Đồng ý");

    // Once the match is over the ticket is settled, and a win is paid and told.
    const int afterBet = money();
    wallclock::advance(6 * 3600);
    wait(0.5);
    // The bet may win or lose, so the test notes whether a win was announced and later holds that
    // against the ticket. The message is closed here to get back to the tabs.
    const bool told = seesPart("từ dự đoán BĐ");
    if (told) tapText("Đồng ý");
    peer().forgetRequests();
    tapText("Cược của bạn");  // the shown tab asks nothing
    wait(0.5);
    EXPECT_TRUE(asked().empty());
    tapText("Ai vừa chơi");
    wait(0.5);
    tapText("Cược của bạn");
    ASSERT_TRUE(
        waitUntil([this] { return !seesPart("Chưa xử lý") && screen_->getStatistics().getMode() == 0; }));
    const std::int32_t result = screen_->getStatistics().getTicketList().at(0).result;
    EXPECT_EQ(told, result > 0);
    // A result above 0 is the amount paid; a negative one, such as the -2 of a postponed match,
    // must leave the money as it is here.
    EXPECT_EQ(money(), afterBet + std::max(result, 0)) << "only a win is pushed";

    back();
    EXPECT_EQ(browser().getState(), SoccerScreen::kOdds) << "the browser comes back as it was left";
}

TEST_F(SoccerTest, StakesAndBetsThatCannotGoAreRefused) {
    openMatch("Giải Ngân Hà", "Sư Tử Núi");
    tapText("Đặt cược");
    EXPECT_TRUE(waitForText("Bạn chưa chọn kèo."));
    pick(3);
    for (const auto& [stake, refusal] : {std::pair{"", "Bạn phải cược ít nhất 500$."},
                                         {"99999999999999999999", "Bạn không đủ tiền đặt cược."}}) {
        bet(stake);
        EXPECT_TRUE(waitForText(refusal)) << stake;
    }
    // The win follows the stake as it is typed, however large, and stays on the slip.
    fill(browser().getStakeBox(), "100000000000");
    const float ratio = browser().getTylechung();
    const std::string win = formatMoney(*soccer::possibleWin("100000000000", ratio));
    // Guards the test itself: the win must be longer than the largest 32-bit amount, otherwise a
    // clamped display would go unnoticed.
    ASSERT_GT(win.size(), std::string("2.147.483.647$").size());
    EXPECT_TRUE(sees(win));
    const Label* shown = nullptr;
    for (const Label* label : findAll<Label>())
        if (label->getString() == win) shown = label;
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->getWorldBox().maxX(), ui::width());
    shot("soccer-large-stake");
    fill(browser().getStakeBox(), "99999999999999999999");
    // For this stake possibleWin gives nullopt, and the slip must not fall back to the largest
    // 32-bit number.
    EXPECT_FALSE(seesPart("2.147.483.647"));

    browser().getStakeBox().setText("12a");  // as pasted: the keyboard types digits only
    tapText("Đặt cược");
    EXPECT_TRUE(waitForText("Số tiền đặt phải là số nguyên!"));
    shot("soccer-refusal");

    const int before = money();
    peer().answer(Request::GetBetFootball, Packet(Event::Soccer, SoccerAction::Bet, std::int8_t{0},
                                                  "Trận đấu đã bắt đầu, không thể đặt cược."));
    bet("1000");
    tapText("Đồng ý");
    EXPECT_TRUE(waitForText("Trận đấu đã bắt đầu, không thể đặt cược."));
    peer().restore(Request::GetBetFootball);
    push(Packet(Event::Soccer, SoccerAction::Bet, std::int8_t{2}));
    wait(0.5);
    EXPECT_FALSE(seesPart("thành công")) << "an outcome that means nothing says nothing";
    // Neither the refusal nor the unknown outcome 2 may take the stake or empty the coupon; both
    // belong to a successful bet.
    EXPECT_EQ(money(), before);
    EXPECT_EQ(browser().getCoupon().getNumberOfKeo(), 1);

    push(Packet(Event::MoneyCredited, std::int32_t{25'000}, std::int8_t{1}));
    EXPECT_TRUE(
        waitForText("Bạn vừa nhận được 25.000$ từ dự đoán BĐ. Vui lòng xem chi tiết trong mục thống kê."));
    EXPECT_EQ(money(), before + 25'000);
}

TEST_F(SoccerTest, TheCouponKeepsOneOddAMatchAndBackRetracesTheWay) {
    openMatch("Giải Ngân Hà", "Sư Tử Núi");
    const int match = SessionManager::getInstance().soccerMatchId;
    pick(3);
    pick(5);  // the same match: the second odd replaces the first
    CuocLayer& coupon = browser().getCoupon();
    EXPECT_EQ(coupon.getNumberOfKeo(), 1);
    EXPECT_EQ(coupon.findKeoId(match), 5);
    EXPECT_EQ(find<KeoLayer>()->getSelectedKeoId(), 5);
    shot("soccer-coupon");
    pick(5);  // touched again, it is withdrawn
    EXPECT_EQ(coupon.getNumberOfKeo(), 0);
    EXPECT_EQ(find<KeoLayer>()->getSelectedKeoId(), -1);
    pick(5);

    peer().forgetRequests();
    back();
    ASSERT_TRUE(waitUntil([&] { return browser().getState() == SoccerScreen::kMatches; }));
    EXPECT_EQ(asked(), std::vector<int>{1}) << "the tournament's matches are asked again";
    tapText("Sư Tử Núi");
    ASSERT_TRUE(waitUntil([&] { return browser().getState() == SoccerScreen::kOdds; }));
    EXPECT_EQ(find<KeoLayer>()->getSelectedKeoId(), 5) << "the grid shows what the coupon holds";
    tapImage("closebutton.png");
    EXPECT_EQ(coupon.getNumberOfKeo(), 0);
    EXPECT_EQ(find<KeoLayer>()->getSelectedKeoId(), -1);
    // The coupon needs a pick again, because the two warnings below are about losing a selection.
    pick(4);

    back();
    ASSERT_TRUE(waitUntil([&] { return browser().getState() == SoccerScreen::kMatches; }));
    back();
    ASSERT_EQ(browser().getState(), SoccerScreen::kTournaments);
    back();
    EXPECT_TRUE(waitForText("Bạn sẽ mất hết kèo đã chọn. Bạn có thực sự muốn thoát ?"));
    tapText("Thôi");
    tapImage("bongda_luat.png");
    EXPECT_TRUE(waitForText("Bạn sẽ mất hết kèo đã chọn. Bạn có thực sự muốn sang màn hình luật chơi ?"));
    tapText("Thôi");

    // A featured match goes back to the tournaments without asking.
    peer().forgetRequests();
    tapText("Hổ Xám");
    ASSERT_TRUE(waitUntil([&] { return browser().getState() == SoccerScreen::kOdds; }));
    back();
    EXPECT_EQ(browser().getState(), SoccerScreen::kTournaments);
    // Sub-type 2 alone means that the odds were asked for and that going back sent no request for
    // matches, which would be a 1.
    EXPECT_EQ(asked(), std::vector<int>{2});
}

TEST_F(SoccerTest, PicturesAreDownloadedOnceAndKeptAsFiles) {
    const std::string base = ServerSettings::current()->linkBongdaLogo;
    const auto stored = [&](const std::string& url) {
        return std::filesystem::exists(PictureChain::getImageFilePath(url));
    };
    const std::string cup = soccerwire::tournamentPictureUrl(base, 11);
    const std::string team = soccerwire::teamPictureUrl(base, 1);
    EXPECT_TRUE(waitUntil([&] { return stored(cup) && stored(soccerwire::tournamentPictureUrl(base, 14)); }));
    EXPECT_TRUE(waitUntil([&] { return stored(team); }));
    // Every tournament and team that the server names has its picture, and once they are in none waits.
    for (const standin::SoccerMatch& match : server().find<standin::Soccer>().matches())
        for (const std::string& url :
             {soccerwire::tournamentPictureUrl(base, match.tournament),
              soccerwire::teamPictureUrl(base, match.home), soccerwire::teamPictureUrl(base, match.away)}) {
            // Fetched directly, past the client's picture chain, so a picture missing on the
            // server shows as a failure of its own. A PNG file starts with the byte 0x89 and the
            // letters PNG.
            const http::Response picture = http::perform({.url = url});
            EXPECT_EQ(picture.status, 200) << url;
            EXPECT_TRUE(picture.body.starts_with("\x89PNG")) << url;
        }
    EXPECT_TRUE(waitUntil([&] { return !seesImage("soccer_logo_waiting.png"); }));

    // What is stored is shown at once, and a picture that fails keeps the default in place.
    std::filesystem::remove(PictureChain::getImageFilePath(team));
    server().onWeb("/bongda/doibong/*", [](const standin::WebRequest&) {
        return standin::WebReply{"", "text/plain", 404};
    });
    back();
    SwitchScene::switchToSoccerScreen();
    ASSERT_TRUE(waitForText("Trận cầu đinh (3 trận)"));
    // A file that must not appear can't be waited for, so the failing download is given time to
    // end.
    wait(2);
    EXPECT_FALSE(stored(team));
    EXPECT_TRUE(seesImage("soccer_logo_waiting.png"));
    shot("soccer-default-picture");
}

}  // namespace
}  // namespace pelvaro
