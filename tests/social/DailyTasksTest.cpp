/*
 * Checks the daily tasks screen: which of three states a row shows, and that a reward is paid
 * once. One test claims through the button against the server's own tasks and compares the
 * client's money with the account's; the other pushes handmade lists and scripts a refusal.
 */
#include "core/net/requests/SocialRequests.h"
#include "tests/social/SocialScreenTest.h"

namespace pelvaro {
namespace {

class DailyTasksTest : public SocialScreenTest {
protected:
    void openTasks() {
        tapText("Nhiệm vụ");
        arriveAt("DailyAchievementScreen");
    }
    static Packet task(std::int8_t id, int reward, int target, int progress, std::int8_t claimed) {
        return Packet(Event::DailyAchievementList)
            .byte(id)
            .int32(reward)
            .int32(target)
            .int32(progress)
            .byte(claimed);
    }
};

TEST_F(DailyTasksTest, AFinishedTaskPaysOnceAndThenShowsDone) {
    openTasks();
    EXPECT_EQ(rowCount(), 5);
    EXPECT_EQ(std::ranges::count(texts(), "Nhận thưởng"), 1);
    EXPECT_TRUE(sees("Mức thưởng: 500$") && sees("Đã thực hiện: 1 / 1") && sees("Đang thực hiện"));
    shot("tasks");
    // Taken before the claim, so that the later checks measure the change and do not depend on the
    // starting money.
    const int before = money();
    tapText("Nhận thưởng");
    EXPECT_TRUE(waitForText("Bạn vừa hoàn thành nhiệm vụ và được thưởng 500$"));
    EXPECT_EQ(money(), before + 500);
    EXPECT_EQ(account().money, money());
    tapText("Đồng ý");
    EXPECT_TRUE(sees("Đã hoàn thành") && !sees("Nhận thưởng"));

    // A second claim of the same task, as after a lost answer, pays nothing.
    send<RequestDailyAchievementBonusCommand>(std::int8_t{1});
    wait(0.5);
    EXPECT_EQ(money(), before + 500);
    leaveTo("MainScreen");
}

TEST_F(DailyTasksTest, TheStateOfARowFollowsProgressAndTheClaimedByte) {
    openTasks();
    Packet list(Event::DailyAchievementList);
    list.byte(4);
    // Each entry is id, target, progress and claimed byte. Task 1 (5 of 5, byte 2) and task 2 (9
    // of 5) can be claimed, task 3 (4 of 5) is still running, and task 4 is done because its byte
    // is 1.
    const std::tuple<int, int, int, int> tasks[] = {{1, 5, 5, 2}, {2, 5, 9, 0}, {3, 5, 4, 0}, {4, 5, 5, 1}};
    for (const auto& [id, target, progress, claimed] : tasks)
        list.byte(id).int32(100).int32(target).int32(progress).byte(claimed).string("Việc " +
                                                                                    std::to_string(id));
    push(list);
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(std::ranges::count(texts(), "Nhận thưởng"), 2)
        << "progress at or past the target, claimed 2 is not claimed";
    EXPECT_EQ(std::ranges::count(texts(), "Đang thực hiện"), 1);
    EXPECT_EQ(std::ranges::count(texts(), "Đã hoàn thành"), 1);

    const int before = money();
    // Scripts the refusal before the tap. Neither the button nor the money may change until the
    // server has agreed.
    peer().answer(Request::RequestDailyAchievementBonus,
                  Packet(Event::DailyAchievementBonus).byte(1).int32(0));
    tapText("Nhận thưởng");
    settle();
    EXPECT_EQ(std::ranges::count(texts(), "Nhận thưởng"), 2) << "a refusal leaves the button";
    EXPECT_EQ(money(), before);

    // A list with a count of 0 must remove the four old rows rather than leave them standing.
    push(Packet(Event::DailyAchievementList).byte(0));
    EXPECT_EQ(rowCount(), 0);
}

}  // namespace
}  // namespace pelvaro
