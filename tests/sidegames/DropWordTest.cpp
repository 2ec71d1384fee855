/*
 * Opens the letter-collecting event with a freshly dropped letter, then checks the week's tab, the
 * notice of the drop and the history. The fixture plays the part of a table by counting a won hand
 * for the account, which makes the server side drop a letter on the first look. After that the
 * tests push their own week packets or tap tabs, and read the lit targets from WeekLayer's labels.
 */
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/Label.h"
#include "sidegames/dropword/DropWordScreen.h"
#include "sidegames/dropword/LogLayer.h"
#include "sidegames/dropword/WeekLayer.h"
#include "standin/table/Records.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BusyIndicator.h"
#include "ui/popups/DropWordDialog.h"

namespace pelvaro {
namespace {

class DropWordTest : public ClientTest {
protected:
    // For tests that need the tabs free: closes the drop notice, which openWithNotice leaves
    // standing.
    void open(int eventWeek) {
        openWithNotice(eventWeek);
        tapText("Thôi");
    }
    void openWithNotice(int eventWeek) {
        logIn();
        // The hand must be counted before the screen opens, or no letter falls and the wait for
        // the notice fails. Its 50'000 is the sum that the history later shows as 50.000$.
        standin::countHand(account(), GameId::TLMN, 50'000, server().now());
        peer().forgetRequests();
        // Set before the switch because the screen picks its tab, and the week it asks for, from
        // this value.
        SessionManager::getInstance().dropWordWeek = eventWeek;
        SwitchScene::switchToDropWordScreen();
        ASSERT_NE(waitForScreen<DropWordScreen>(), nullptr);
        ASSERT_TRUE(waitForRequest(Request::DropWordInHand));
        // The stand-in lets a letter fall for a hand won at a table, when the player first looks each day.
        ASSERT_TRUE(waitUntil([this] { return seesPart("Bạn vừa nhận được chữ "); }));
        ASSERT_TRUE(waitUntil([this] { return find<BusyIndicator>() == nullptr; }));
    }
    // Gives one tag per target, in target order, with 1 for lit and 0 for dark. Without a
    // WeekLayer the result is empty, so a comparison fails instead of crashing.
    std::vector<int> litTargets() const {
        std::vector<int> lit;
        const WeekLayer* week = find<WeekLayer>();
        if (!week) return lit;
        for (const auto& label : week->getTargets()) lit.push_back(label->getTag());
        return lit;
    }
};

TEST_F(DropWordTest, TheEventsWeekOpensItsTabAndOwnedLettersLightOneByOne) {
    open(5);
    BufferReader asked = peer().last(Request::DropWordInHand);
    EXPECT_EQ(asked.readString(), kName);
    EXPECT_EQ(asked.readByte(), 2) << "any week after the second is the last";

    Packet week(Event::DropWordInHand);
    // Three targets come first: A, B, A. The next line holds three owned letters, with 7 as the
    // number on show, and then A, Z, A in the order in which they light.
    week.byte(3).string("A").string("B").string("A");
    week.byte(3).int64(0).int32(7).string("A").string("Z").string("A");
    week.int64(1'741'000'000'000).int64(1'741'600'000'000);
    push(week);
    EXPECT_TRUE(waitForText("7"));
    EXPECT_EQ(litTargets(), (std::vector<int>{0, 0, 0}));
    // The checks fall at about 0.45, 0.85 and 1.25 seconds, with one owned letter handled before
    // each. Changing the pace of the lighting means changing these waits.
    wait(0.45);
    EXPECT_EQ(litTargets(), (std::vector<int>{1, 0, 0}));
    wait(0.4);  // Z is no target: a step that lights nothing
    EXPECT_EQ(litTargets(), (std::vector<int>{1, 0, 0}));
    wait(0.4);
    EXPECT_EQ(litTargets(), (std::vector<int>{1, 0, 1})) << "a second copy lights the other A";
    shot("dropword-week");

    // No owned letters: no count, nothing lit. No targets at all: the week stays as it was.
    push(Packet(Event::DropWordInHand).byte(1).string("Q").byte(0));
    EXPECT_TRUE(waitForText("Q"));
    EXPECT_TRUE(sees("0"));
    push(Packet(Event::DropWordInHand).byte(0));
    EXPECT_TRUE(sees("Q"));
}

TEST_F(DropWordTest, TheNoticeOfADropLeavesTheLettersInSightAndDimsTheScreen) {
    openWithNotice(0);
    // Makes sure there are letters to look for; without them the loop below would pass with
    // nothing compared.
    ASSERT_TRUE(seesImage("target_word.png"));
    const DropWordDialog* notice = find<DropWordDialog>();
    ASSERT_NE(notice, nullptr);
    const Rect panel = notice->getBackground().getWorldBox();
    for (const ShownItem& item : look()) {
        // Picks out the letter tiles by image and the captions about them by how their text
        // starts, so a reworded caption would drop out of the check unnoticed.
        const bool tellsOfLetters = item.image == "target_word.png" || item.text.starts_with("Mục tiêu") ||
                                    item.text.starts_with("(Chữ");
        if (tellsOfLetters) {
            EXPECT_FALSE(panel.intersects(item.node->getWorldBox()))
                << "the notice covers " << item.text << item.image;
        }
    }
    EXPECT_TRUE(BaseDialog::getOverlayLayer().isShown()) << "the wait for the week closed the dimming";
    shot("dropword-notice");
}

TEST_F(DropWordTest, TheHistoryTabListsTheLatestDropsAndIsAskedForOnce) {
    open(0);
    // Clears what opening the screen sent, so the count at the end covers the taps on the tab
    // alone.
    peer().forgetRequests();
    tapText("Thống kê");

    ASSERT_TRUE(waitForRequest(Request::LatestDropWord));
    ASSERT_TRUE(waitUntil([this] { return find<LogLayer>() != nullptr; }));
    EXPECT_TRUE(seesPart(" vừa trúng chữ "));
    EXPECT_TRUE(seesPart("Đã thắng 50.000$ trong game Tiến lên MN"));
    tapText("Thống kê");
    // Leaves time for a second request to show up before the count is taken.
    wait(0.5);
    EXPECT_EQ(peer().count(Request::LatestDropWord), 1) << "the selected tab is not asked again";
    shot("dropword-history");
}

}  // namespace
}  // namespace pelvaro
