/*
 * Checks the base behaviour of dialogs on a recording stage: which callbacks an answer triggers
 * and in what order, who owns the shared dimming layer, how the busy indicator runs out, and how
 * the slider turns a position into a value. The stage logs what it hears as strings, so a test
 * compares whole sequences of calls. The dimming layer and the busy indicator are shared by all
 * dialogs and screens, which is why several tests follow them across more than one dialog.
 */
#include "tests/ui/UiTest.h"
#include "ui/dialogs/BitmapScrollBar.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using Dialogs = UiTest;

TEST_F(Dialogs, AQuestionTellsItsViewTheAnswerAndThenThatItClosed) {
    // Empties the log before opening a dialog, so each comparison covers one question only. The 7
    // given with the view comes back in the answers as "ok 7" or "cancel 7".
    const auto ask = [&]() -> ConfirmDialog& {
        stage().heard.clear();
        ConfirmDialog& dialog =
            *stage().add(ConfirmDialog::createWithText("Bạn có muốn rời bàn chơi không?"));
        dialog.setView(&stage(), 7);
        return dialog;
    };
    ask();
    shot("confirm");
    EXPECT_EQ(countImages("btn_dialog_normal.png"), 1) << "the main action is gold";
    EXPECT_EQ(countImages("btn_dialog_red.png"), 1) << "and the refusal red";
    tapText("Đồng ý");
    EXPECT_THAT(stage().heard, ElementsAre("ok 7", "onClosed"));

    for (const Callback& cancel :
         std::vector<Callback>{[&] { tapText("Thôi"); }, [&] { back(); }, [&] { tap(kCorner); }}) {
        ask();
        cancel();
        // A refusal is reported twice, first with the number and then as a plain onCancel, and the
        // closing always comes last.
        EXPECT_THAT(stage().heard, ElementsAre("cancel 7", "onCancel", "onClosed"));
    }

    // Without automatic closing the answer is reported but no onClosed follows, and the dialog
    // stays.
    ask().setAutoClose(false);
    tapText("Đồng ý");
    // Starts outside the dialog and ends elsewhere, so it is no tap and must not count as a
    // cancel.
    drag(kCorner, {480, 300});
    EXPECT_THAT(stage().heard, ElementsAre("ok 7"));
}

TEST_F(Dialogs, AnAlertReportsCancelToAParentThatIsAView) {
    AlertDialog::showAlertDialog(&stage(), "Xin chào", 14);
    // An alert has a single button, and it reports a cancel although its label agrees.
    tapText("Đồng ý");
    EXPECT_THAT(stage().heard, ElementsAre("cancel 14"));
    // The alert is gone, so this back reaches the stage itself.
    back();
    EXPECT_THAT(stage().heard, ElementsAre("cancel 14", "back"));
}

TEST_F(Dialogs, OnlyTheDialogThatPlacedTheDimmingLayerRemovesIt) {
    stage().showAlertDialog("một");
    stage().showAlertDialog("hai");
    // Closes the second alert, which did not place the layer; the first still needs it.
    back();
    EXPECT_TRUE(sees("một"));
    EXPECT_TRUE(BaseDialog::getOverlayLayer().isShown());
    back();
    EXPECT_EQ(BaseDialog::getOverlayLayer().getParent(), nullptr);
}

TEST_F(Dialogs, TheDimmingPassesToTheDialogsStillOpenWhenTheFirstCloses) {
    // A wait, and a notice that arrives during it: the wait ends first.
    AlertDialog& wait = *stage().add(AlertDialog::createWithText("một"));
    stage().add(AlertDialog::createWithText("hai"));
    stage().add(AlertDialog::createWithText("ba"));
    // The dialog that placed the layer goes first, so the layer has to move to one of the two left
    // instead of vanishing with it.
    wait.removeFromParent();
    EXPECT_TRUE(BaseDialog::getOverlayLayer().isShown());
    back();
    EXPECT_TRUE(BaseDialog::getOverlayLayer().isShown()) << "ba leaves hai undimmed";
    back();
    EXPECT_EQ(BaseDialog::getOverlayLayer().getParent(), nullptr);
}

TEST_F(Dialogs, ASilentServerGetsOneReconnectAndThenTheLoginScreen) {
    peer().setSilent(true);
    peer().forgetRequests();
    stage().showBusy();
    wait(5);
    stage().showBusy();
    tap(kCorner);
    shot("busy");
    // By now about 12.5 seconds have passed since the first call and 7.5 since the second, still
    // without a reconnect. Eight seconds later there is exactly one, and a further second of
    // silence leads to the login.
    wait(7.5);
    EXPECT_EQ(peer().count(Request::MakeNewConnection), 0);
    wait(8);
    EXPECT_EQ(peer().count(Request::MakeNewConnection), 1);
    EXPECT_TRUE(sees("Xin chờ.."));
    wait(1);
    EXPECT_EQ(scene()->getTag(), static_cast<int>(SceneTag::Login));
}

TEST_F(Dialogs, AWaitWithoutAListenerEndsAfterOnePeriodOfAtLeastASecond) {
    BusyIndicator& busy = BusyIndicator::getInstance();
    // A period of zero is raised to one second: the indicator is still shown after 0.9 seconds and
    // gone after 1.1.
    busy.setTimeOut(0);
    busy.show(stage().add(Layer::create()));
    wait(0.9);
    EXPECT_TRUE(busy.isShown());
    wait(0.2);
    EXPECT_FALSE(busy.isShown());
}

struct Amount : IScrollListener {
    void returnValue(int value) override { chosen = value; }
    int chosen = 0;
};

TEST_F(Dialogs, TheSliderRoundsToItsStepAndStaysInItsRange) {
    Amount amount;
    BitmapScrollBar& slider = *stage().add(BitmapScrollBar::create());
    slider.setView(&amount);
    slider.setRange(500, 5000);
    slider.setStep(500);
    const float width = slider.getBackground().getContentSize().width;
    for (const auto& [raw, value] : {std::pair{1248, 1000}, {1252, 1500}, {-900, 500}}) {
        // The track begins at 0.335 of the background's width and is 0.33 of it long, so this
        // places the knob at the raw value. 1248 and 1252 lie on either side of the midpoint 1250
        // and round to 1000 and 1500, while -900 falls left of the track and is held at 500.
        slider.onSliderMove((0.335f + 0.33f * (raw - 500) / 4500) * width);
        EXPECT_EQ(slider.getCurrentValue(), value);
    }

    drag(toPixel(slider.getBackground().convertToWorldSpace({0.335f * width, 0.122f * width})), {955, 630});
    tapImage("btn_plus.png");
    tapImage("btn_minus.png");
    EXPECT_TRUE(sees("4.500$"));
    shot("slider");
    // Hands the value to the listener and removes the slider.
    tapImage("btnOk.png");
    EXPECT_EQ(amount.chosen, 4500);
    EXPECT_EQ(find<BitmapScrollBar>(), nullptr);
}

TEST_F(Dialogs, TheSliderSurvivesAnEmptyRangeAndAZeroStep) {
    BitmapScrollBar& slider = *stage().add(BitmapScrollBar::create());
    // A step of zero and a range of zero width are both natural divisors when a position is turned
    // into a value. The slider must still draw itself and answer 500, however far the knob is
    // moved.
    slider.setStep(0);
    slider.setRange(500, 500);
    EXPECT_TRUE(seesImage("slider.png"));
    slider.onSliderMove(1e6);
    EXPECT_EQ(slider.getCurrentValue(), 500);
}

}  // namespace
}  // namespace pelvaro
