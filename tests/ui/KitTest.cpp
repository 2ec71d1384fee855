/*
 * Checks the small widget kit and its helpers: buttons, check boxes, tabs, dialogs, an endless
 * action, scrambling and strings. Widget tests place a widget on the stage, touch it, and compare
 * what a listener or callback recorded. The text helpers need no stage and run as plain tests.
 */
#include "tests/ui/UiTest.h"
#include "ui/kit/CMCheckBox.h"
#include "ui/kit/CMCryptoUtil.h"
#include "ui/kit/CMDialog.h"
#include "ui/kit/CMRepeatForeverAction.h"
#include "ui/kit/CMString.h"
#include "ui/kit/CMTabView.h"

namespace pelvaro::HMQCommon {
namespace {

using testing::ElementsAre;
using Kit = UiTest;

// Serves both buttons and dialogs. An answer is stored with its own copy of the parameters, so it
// can be compared after the dialog has ended.
struct Listener : CMTouchEventListener, CMDialogEventListener {
    void onTouch(Node*, const Touch&) override { ++taps; }
    void onTouchCancelled(Node*, const Touch&) override { ++cancels; }
    void onDialogClose(CMDialog& dialog) override {
        answers.emplace_back(dialog.getDialogResult(), dialog.getCallbackParams());
    }

    int taps = 0;
    int cancels = 0;
    std::vector<std::pair<bool, CMDialog::Params>> answers;
};

TEST_F(Kit, AButtonReportsOnlyTouchesThatEndOnItWhileItIsEnabled) {
    Listener listener;
    CMButton& button = *stage().add(CMButton::create("Một dòng chữ dài hơn cả cái nút")).at(ui::center());
    button.setEventListener(&listener);
    // A caption that is too long is scaled down to fit inside the button.
    EXPECT_LT(button.getCaption()->getScaledSize().width, button.getWidth());

    button.setSelected(true);
    // The touch ends off the button: it counts as a cancel and leaves the selection alone. The tap
    // that follows is the one counted touch and clears the selection, and the disabled button then
    // reports nothing.
    drag(pixelOf(button), kCorner);
    EXPECT_TRUE(button.isSelected());
    tap(button);
    EXPECT_FALSE(button.isSelected());
    button.setEnabled(false);
    tap(button);
    EXPECT_EQ(listener.taps, 1);
    EXPECT_EQ(listener.cancels, 1);
}

TEST_F(Kit, ACheckBoxHasToggledByTheTimeItReports) {
    CMCheckBox& box =
        *stage().add(CMCheckBox::create("btnOk.png", "btnCancel.png", "Nhớ", 30)).at(ui::center());
    std::vector<bool> states;
    // Reads the state inside the callback, so a report sent before the toggle would record false.
    box.setCallback([&] { states.push_back(box.isChecked()); });
    tapText("Nhớ");
    // A touch that leaves the box neither toggles it nor calls back, so a single state is
    // recorded.
    drag(pixelOf(box), kCorner);
    EXPECT_THAT(states, ElementsAre(true));
    EXPECT_TRUE(seesImage("btnOk.png"));
    EXPECT_FALSE(seesImage("btnCancel.png"));
}

TEST_F(Kit, TabsShowTheirOwnNodesAndReportOnlyAChange) {
    CMTabView& tabs = *stage().add(CMTabView::create("", ""));
    for (int index : {0, 1}) {
        tabs.createTab(index)->setPosition(200 + 400 * index, 500);
        tabs.addTabChild(index, ui::label(stage(), fmt::format("trang {}", index), 30).at(ui::center()));
    }
    int changes = 0;
    tabs.setTabSelectHandler([&] { ++changes; });
    // Three selections follow, but one report: this call does not count, nor does the second tap
    // on the tab that is already selected.
    tabs.selectTab(0);
    tap(*tabs.getTabButton(1));
    tap(*tabs.getTabButton(1));
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(texts(), ElementsAre("trang 1"));
    EXPECT_TRUE(tabs.getTabButton(1)->isSelected());
    EXPECT_FALSE(tabs.getTabButton(0)->isSelected());
}

TEST_F(Kit, ADialogAnswersOnceWithItsParametersAndThenEnds) {
    Listener listener;
    auto dialog = CMDialog::createConfirmDialog("Đăng ký?", &listener, {17, "an"});
    dialog->showDialog(&stage());
    // Gives up the test's own reference, so from here the stage keeps the dialog alive and the
    // weak pointer can show when it ends.
    const std::weak_ptr<CMDialog> life = std::exchange(dialog, nullptr);
    tapText("Đồng ý");
    // The dialog is released only after a frame has passed, so the check of its life has to wait
    // for it.
    frame();
    EXPECT_THAT(listener.answers, ElementsAre(std::pair{true, CMDialog::Params{17, "an"}}));
    EXPECT_TRUE(life.expired());
}

TEST_F(Kit, TheDatePickerAddsItsDateOnlyWhenConfirmedAndHidesThePlatformsPicker) {
    Listener listener;
    for (const char* button : {"Đồng ý", "Thôi"}) {
        CMDialog::createDatePicker("09/03/2025", &listener)->showDialog(&stage());
        frame();
        shot("date-picker");
        // The date field belongs to the platform, not to the scene, so it must be shown and hidden
        // by a Java call; both buttons have to hide it.
        EXPECT_EQ(javaCalls("setVisible").back(), JavaArgs{true});
        tapText(button);
        EXPECT_EQ(javaCalls("setVisible").back(), JavaArgs{false});
    }
    // Confirming adds the chosen date to the parameters, which were empty; cancelling leaves them
    // empty.
    EXPECT_THAT(listener.answers, ElementsAre(std::pair{true, CMDialog::Params{"09/03/2025"}},
                                              std::pair{false, CMDialog::Params{}}));
}

TEST_F(Kit, AnEndlessActionEndsWhenItIsStopped) {
    int rounds = 0;
    CMRepeatForeverAction action(act::sequence({act::delay(1), act::call([&] { ++rounds; })}));
    stage().runAction(action);
    // A round takes one second, so 2.5 seconds hold two of them. The two seconds after the stop
    // must add none.
    wait(2.5);
    action.stop();
    wait(2);
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(stage().hasRunningActions());
}

TEST(KitText, ScramblingRoundTripsAndRubbishGivesNothing) {
    EXPECT_EQ(CMCryptoUtil::decrypt(CMCryptoUtil::encrypt("thẻ cào")), "thẻ cào");
    // Input that cannot be decoded gives an empty string instead of an error.
    EXPECT_EQ(CMCryptoUtil::decrypt("?!"), "");
}

TEST(KitText, CaseAndTrimmingLeaveOtherBytesAlone) {
    // Only ASCII letters change case, so the bytes of accented letters stay as they are: ế and ê
    // remain small between capitals.
    EXPECT_EQ(CMString(" \ttiến lên\n").trim().toUpperCase().toString(), "TIếN LêN");
    EXPECT_TRUE(CMString("  ").trim().isEmpty());
    // The second argument asks for a comparison that ignores case; it passes since the accented
    // letter is the same on both sides.
    EXPECT_TRUE(CMString("Sâm").isEquals("sâM", true));
}

}  // namespace
}  // namespace pelvaro::HMQCommon
