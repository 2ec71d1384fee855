/*
 * Checks the Xeng fruit machine, first its arithmetic as plain functions and then the whole
 * screen, driven by taps against a simulated server. The screen tests share a fixture that logs
 * in, opens the machine and keeps a pointer to its table. They tap slots, start a spin and read
 * the counters, the request sent and the session's money. Where a test needs known stops, it
 * scripts the answer with peer().answer() before it taps the start. A parameterized fixture
 * repeats the layout check at two window sizes.
 */
#include <fmt/format.h>

#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "sidegames/rules/XengRules.h"
#include "sidegames/xeng/BetButton.h"
#include "sidegames/xeng/DigitalNumber.h"
#include "sidegames/xeng/MachineControl.h"
#include "sidegames/xeng/MachineScreen.h"
#include "sidegames/xeng/XengBitmapTable.h"
#include "standin/Client.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

TEST(XengRules, PayoutsStepsAndTheCount) {
    xeng::Bets bets{};
    bets[9] = 3;
    // Three units on fruit 9 pay 3000 for one stop at cell 3, so 1000 a unit, and 6000 when both
    // stops land there. A second stop of -1 adds nothing.
    EXPECT_EQ(xeng::winOf(bets, 3, 3), 6000) << "two cells of the same fruit pay it twice";
    EXPECT_EQ(xeng::winOf(bets, 3, -1), 3000);
    EXPECT_EQ(xeng::winOf(bets, 0, -1), 0);
    // Slots and fruits are numbered differently: the 1 in slot 0 moves to fruit 1, and the 2 in
    // slot 9 moves to fruit 0.
    EXPECT_EQ(xeng::betsFromSlots({1, 0, 0, 0, 0, 0, 0, 0, 0, 2}),
              (xeng::Bets{2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Both values fit 120 plus the second argument less the first: 120 + 3 - 3 = 120 and 120 + 2 -
    // 20 = 102.
    EXPECT_EQ(xeng::stepsOf(3, 3), 120);
    EXPECT_EQ(xeng::stepsOf(20, 2), 102);

    std::vector<int> counted;
    // Each pass stores what is left after its step: 2000 - 200 = 1800, 1800 - 180 = 1620, 1620 -
    // 162 = 1458. The last value is stored before the condition finds it no longer above 1500.
    for (int win = 2000; win > 1500;) counted.push_back(win -= xeng::countStep(win));
    EXPECT_EQ(counted, (std::vector<int>{1800, 1620, 1458}));
    EXPECT_EQ(xeng::countStep(1000), 200);
    EXPECT_EQ(xeng::countStep(300), 100);
    EXPECT_EQ(xeng::countStep(100), 1);
}

class XengTest : public ClientTest {
protected:
    void SetUp() override {
        logIn();
        // As the machine's tile tells the server, which has the machine's requests answered.
        client().screen = standin::Screen::SideGame;
        client().game = GameId::Xeng;
        SwitchScene::switchToXengScreen();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // screen_ without checking it again.
        screen_ = waitForScreen<XengBitmapTable>();
        ASSERT_NE(screen_, nullptr);
        wait(0.5);
    }
    // Finds the button by its tag, which is the slot's index and not the number of the fruit it
    // bets on. An index without a button throws, which ends the test.
    BetButton& slot(int index) const {
        for (BetButton* button : findAll<BetButton>())
            if (button->getTag() == index) return *button;
        throw std::logic_error("no such slot");
    }
    int counter(int index) const { return screen_->getControl().getCounter(index); }
    static SessionManager& session() { return SessionManager::getInstance(); }
    // Static, so that it can be handed to waitUntil() as a plain function.
    static bool isReady() { return session().fruitMachineState == SessionState::FruitMachineState::Idle; }

    XengBitmapTable* screen_ = nullptr;
};

TEST_F(XengTest, ATapBetsOneUnitAndAHoldRepeatsFasterAndFaster) {
    tap(slot(0));
    EXPECT_EQ(counter(0), 1);

    const Vec2 finger = toPixel(slot(1).getWorldBox().center());
    press(finger);
    // The 2 comes from the two repeats alone: the press itself has added nothing yet, and the
    // release adds its own unit later.
    wait(0.52);
    EXPECT_EQ(counter(1), 2) << "the first repeats come at the sixth and tenth tick";
    wait(1.0);
    const int held = counter(1);
    EXPECT_GT(held, 10) << "then one every tick";
    release(finger);
    EXPECT_EQ(counter(1), held + 1) << "a release after a hold adds one more";

    peer().forgetRequests();
    tapText("Bắt đầu");
    ASSERT_TRUE(waitForRequest(Request::StartFruitMachine));
    // The request carries one byte per fruit in fruit order, so the slots' counters show up at the
    // indexes that betsFromSlots() gives them.
    BufferReader sent = peer().last(Request::StartFruitMachine);
    std::vector<int> bytes;
    for (int i = 0; i < xeng::kFruits; ++i) bytes.push_back(sent.readByte());
    EXPECT_EQ(bytes[1], 1) << "slot 0 bets on fruit 1";
    EXPECT_EQ(bytes[4], held + 1) << "slot 1 on fruit 4";
}

TEST_F(XengTest, ATapAtTheTopReturnsToNoneAndAHoldStaysThere) {
    const Vec2 finger = toPixel(slot(2).getWorldBox().center());
    press(finger);
    // Long enough for the repeats to run into the limit of 99. The unit that a release normally
    // adds must not push the counter past it or wrap it to 0.
    wait(6);
    release(finger);
    EXPECT_EQ(counter(2), 99);
    tap(slot(2));
    EXPECT_EQ(counter(2), 0);
}

TEST_F(XengTest, MoneyLimitsTheBetsAndTheStart) {
    // One unit costs 10, so one on each of the ten fruits takes 100 of the 105.
    session().getPlayer().money = 105;
    tapText("Tăng hết");
    for (int i = 0; i < xeng::kFruits; ++i) EXPECT_EQ(counter(i), 1);
    tap(slot(3));
    EXPECT_EQ(counter(3), 1) << "5 left is less than a unit";

    // The ten units still bet cost 100, one more than the player now has. That refusal also clears
    // the bets, which is why the second tap on the start meets the other message.
    session().getPlayer().money = 99;
    peer().forgetRequests();
    tapText("Bắt đầu");
    EXPECT_TRUE(waitForText("Bạn không đủ tiền"));
    EXPECT_EQ(counter(0), 0) << "the bets are cleared";
    tapText("Bắt đầu");
    EXPECT_TRUE(waitForText("Bạn chưa đặt cửa thắng"));
    // Gives a wrongly sent request time to arrive before the count is taken.
    wait(0.5);
    EXPECT_EQ(peer().count(Request::StartFruitMachine), 0);
}

TEST_F(XengTest, ASpinStopsOnTheResultPaysAndComesBackToReady) {
    session().getPlayer().money = 10'000;
    for (int i = 0; i < 3; ++i) tap(slot(5));  // three units on fruit 9, the one cell at 3
    // Both stops are at cell 3, so the three units win 2 x 3000 = 6000 for a stake of 30.
    peer().answer(Request::StartFruitMachine,
                  Packet(Event::FruitMachineResult, std::int8_t{3}, std::int8_t{3}));
    tapText("Bắt đầu");
    EXPECT_FALSE(isReady());
    // The busy indicator goes away once the answer has been handled, while the lights are still
    // running.
    ASSERT_TRUE(waitUntil([this] { return find<BusyIndicator>() == nullptr; }));
    EXPECT_EQ(screen_->getFace().getTotalSteps(), 120);
    // The session's money is already 10,000 - 30 + 6000 = 15,970 here. The credit on the machine's
    // face reaches that figure only after the spin, when the win has been counted down to 0.
    EXPECT_EQ(session().getPlayer().money, 10'000 - 30 + 6000) << "the money changes at once";
    tap(slot(5));
    EXPECT_EQ(counter(5), 3) << "no bet changes while the machine runs";
    ASSERT_TRUE(waitUntil(isReady, 30));
    EXPECT_EQ(screen_->getFace().getCurrentCell(), 3);
    EXPECT_EQ(screen_->getFace().getWin().getValue(), 0);
    EXPECT_EQ(screen_->getFace().getCredit().getValue(), 10'000 - 30 + 6000) << "the win was counted in";
    EXPECT_TRUE(heard("xeng_win.mp3"));
    shot("xeng-after-win");

    // A stop that is not on the ring changes nothing.
    peer().answer(Request::StartFruitMachine,
                  Packet(Event::FruitMachineResult, std::int8_t{40}, std::int8_t{-1}));
    tapText("Bắt đầu");
    ASSERT_TRUE(waitUntil([this] { return find<BusyIndicator>() == nullptr; }));
    EXPECT_TRUE(isReady());
    EXPECT_EQ(session().getPlayer().money, 10'000 - 30 + 6000);
}

/// The machine at both sizes of the window.
class XengFrame : public XengTest, public testing::WithParamInterface<Size> {
protected:
    // The size has to be set in the constructor, because SetUp() logs in and opens the screen with
    // these options.
    XengFrame() { options().size = GetParam(); }
};

/// The machine is drawn for a phone held upright, and so is whatever opens over it: the window stays upright
/// and each layer reads upright inside it.
TEST_P(XengFrame, WhatOpensOverTheMachineStandsUprightInItsFrame) {
    // Width and height change places: a window of 960x640 must give a frame of 640x960.
    const Size upright{GetParam().height, GetParam().width};
    const auto name = [](const char* what) {
        return fmt::format("xeng-{}-{}x{}", what, GetParam().width, GetParam().height);
    };
    EXPECT_EQ(windowFrame().size(), upright);
    expectUprightInside(*screen_, "the machine");
    shot(name("machine"));

    server().onWeb("/metadata/event.html", [](const standin::WebRequest&) {
        return standin::WebReply{
            "<title>Sự kiện</title><h2>Tuần lễ khai trương</h2><p>Quay Xèng trúng ba quả chuông, nhận thêm "
            "mười "
            "phần trăm số Gold thắng trong suốt bảy ngày đầu.</p>"};
    });
    // One layer to open over the machine: the packet that opens it, a text that proves it is
    // there, and the way to close it, since the alert has a button and the web popup goes away
    // with back().
    struct Case {
        const char* name;
        Packet open;
        const char* shows;
        std::function<void()> close;
    };
    const std::vector<Case> cases{
        {"alert", Packet(Event::ServerMessage, "Máy chủ sẽ bảo trì lúc 2 giờ sáng"),
         "Máy chủ sẽ bảo trì lúc 2 giờ sáng", [this] { tapText("Đồng ý"); }},
        {"web-popup", Packet(Event::ServerSuggest).bytes(0, 80).string(newsUrl("/metadata/event.html")),
         "Tuần lễ khai trương", [this] { back(); }},
    };
    for (const Case& one : cases) {
        push(one.open);
        EXPECT_TRUE(waitForText(one.shows)) << one.name;
        wait(0.5);
        shot(name(one.name));
        EXPECT_EQ(windowFrame().size(), upright) << one.name << ": the window has turned";
        // Stops the test before the next line dereferences a layer that is not there.
        ASSERT_TRUE(frontLayer()) << one.name;
        expectUprightInside(*frontLayer(), one.name);
        one.close();
        wait(0.5);
        // Each layer must be gone before the next case, or frontLayer() would return the old one.
        EXPECT_FALSE(frontLayer()) << one.name << " stays open";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, XengFrame, testing::Values(Size{960, 640}, Size{1280, 720}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which 960x640 satisfies.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(XengTest, LeavingReturnsToTheMainScreen) {
    tapText("Thoát");
    EXPECT_TRUE(waitUntil([this] { return screenName() == "MainScreen"; }));
}

}  // namespace
}  // namespace pelvaro
