/*
 * Exercises the lottery results at two levels. The LotteResultRules tests build a LotteResult by
 * hand or read one from a packet, and check the texts derived from it without starting a client.
 * The LotteResultTest fixture logs in, opens the results scene and drives it by taps, then
 * compares the day on screen with the requests the peer has recorded. The record keeps growing, so
 * it is cleared before a tap whose own request must be told apart from older ones.
 */
#include <cstdlib>
#include <ctime>

#include "core/net/wire/BufferReader.h"
#include "core/session/Dates.h"
#include "core/session/SwitchScene.h"
#include "engine/Clock.h"
#include "sidegames/lottery/LotteResult.h"
#include "sidegames/lottery/LotteResultScene.h"
#include "tests/support/ClientTest.h"

namespace pelvaro {
namespace {

LotteResult resultWith(std::string special, std::string first, std::vector<std::string> second = {}) {
    LotteResult result;
    result.special = std::move(special);
    result.first = std::move(first);
    if (!second.empty()) result.groups[0] = std::move(second);
    return result;
}

TEST(LotteResultRules, TheTailReportCountsTheUnitsUnderEachTensDigit) {
    struct Case {
        LotteResult result;
        int head;
        std::string report;
    };
    // A prize counts by its last two characters: the first is matched with the head, the second
    // goes into the list. In the third case 10023, 123 and 20 put 3, 3 and 0 under head 2, while
    // 77 belongs to another head and 4 is too short.
    const Case cases[] = {
        {resultWith("12345", "45"), 4, "5,5"},
        {resultWith("7", "8"), 0, ""},                                // one character counts nothing
        {resultWith("10023", "77", {"123", "4", "20"}), 2, "0,3,3"},  // ascending, then repeated
        {resultWith("1x", "2a"), 1, ""},                              // no digit at the end
        {resultWith("00", "90", {"09"}), 0, "0,9"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.reportBy(c.head), c.report) << c.result.special;

    LotteResult seventh = resultWith("00000", "00000");
    seventh.groups[6] = std::vector<std::string>{"33"};  // sent, but shown and counted nowhere
    EXPECT_EQ(seventh.reportBy(3), "");
}

TEST(LotteResultRules, GroupsStopWhereThePayloadDoes) {
    // After the two leading numbers and the two top prizes, a group is a count byte and that many
    // strings. The payload ends after the third group, so the later groups stay unset and the
    // result is still accepted.
    Packet reply(Event::LotteResult, std::int64_t{1'700'000'000'000}, std::int32_t{0}, "12345", "54321");
    reply.byte(2).string("11").string("22").byte(0).byte(1).string("3");
    BufferReader in(reply.toEvent());
    const auto result = LotteResult::create(in);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->mergePrizes(1), "11-22");
    EXPECT_EQ(result->mergePrizes(2), "");
    EXPECT_EQ(result->mergePrizes(3), "3");
    for (int group = 4; group <= LotteResult::kGroups; ++group) EXPECT_FALSE(result->groups[group - 1]);

    BufferReader empty(Packet(Event::LotteResult).toEvent());
    EXPECT_FALSE(LotteResult::create(empty));
}

class LotteResultTest : public ClientTest {
protected:
    void SetUp() override {
        // Vietnam's time, where the lottery day turns at nine in the evening.
        setenv("TZ", "ICT-7", 1);
        tzset();
        logIn();
        peer().forgetRequests();
        SwitchScene::switchToLotteResultScreen();
        screen_ = waitForScreen<LotteResultScene>();
        ASSERT_NE(screen_, nullptr);
        ASSERT_TRUE(waitForRequest(Request::GetLatestLotteResult));
        wait(0.5);
    }
    LotteResultScene* screen_ = nullptr;
};

TEST_F(LotteResultTest, ShowsTheLatestDrawAndMovesFromDayToDay) {
    EXPECT_TRUE(seesPart("Giải đặc biệt"));
    // Finds the day by its shape and returns an empty string while no such text is on screen.
    const auto dated = [this] {
        for (const std::string& text : texts())
            if (text.size() == 10 && text[2] == '-' && text[5] == '-') return text;
        return std::string();
    };
    const std::string shown = dated();
    ASSERT_FALSE(shown.empty()) << "a received day reads dd-mm-yyyy";
    shot("lottery-results");

    // Nothing is newer than the latest draw: the way forward is shut, and back is open.
    tapImage("next_icon.png");
    wait(1);
    EXPECT_EQ(peer().count(Request::GetLotteResult), 0);
    EXPECT_EQ(dated(), shown);
    tapImage("prev_icon.png");
    ASSERT_TRUE(waitForRequest(Request::GetLotteResult));
    const std::int64_t asked = peer().last(Request::GetLotteResult).readInt64();
    EXPECT_EQ(formatDate(asked / 1000, "%H:%M"), "21:00") << "the lottery day begins at nine";
    // An empty string differs from the old day too, so the second condition keeps a blank label
    // from ending the wait.
    EXPECT_TRUE(waitUntil([&] { return dated() != shown && !dated().empty(); }));
    tapImage("prev_icon.png");
    wait(1);

    // Today's results are the latest there are, before the evening's draw as after it.
    peer().forgetRequests();
    tapText("Hôm nay");
    EXPECT_TRUE(waitForRequest(Request::GetLatestLotteResult));
    EXPECT_TRUE(waitUntil([&] { return dated() == shown; }));
    EXPECT_FALSE(sees("Không thể lấy được kết quả từ server"));
    // One day back opens the way forward again, which the tap on next_icon.png below needs.
    tapImage("prev_icon.png");
    wait(1);

    // A day that has no result yet keeps the one on screen.
    const std::string before = dated();
    peer().answer(Request::GetLotteResult, Packet(Event::LotteResult, std::int64_t{0}, std::int32_t{0}));
    tapImage("next_icon.png");
    EXPECT_TRUE(waitForText("Không thể lấy được kết quả từ server"));
    EXPECT_EQ(dated(), before);
}

TEST_F(LotteResultTest, APickedDateIsAskedFor) {
    tapText("Chọn ngày");
    ASSERT_TRUE(waitForText("Đồng ý"));
    peer().forgetRequests();
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::GetLotteResult));
    const std::int64_t asked = peer().last(Request::GetLotteResult).readInt64();
    EXPECT_EQ(formatDate(asked / 1000, "%d-%m-%Y"), formatDate(wallclock::seconds() - 24 * 3600, "%d-%m-%Y"))
        << "the picker starts on the day shown, which is yesterday's draw until the evening";
}

}  // namespace
}  // namespace pelvaro
