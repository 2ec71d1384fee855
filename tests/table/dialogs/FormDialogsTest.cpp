/*
 * Drives the form dialogs of a table (stake, table settings, card top-up, game settings) as a
 * player would, by tapping labels and images and filling edit boxes. A dialog opened through the
 * fixture gets a strict mock as its view, so a test announces the callback it expects and then
 * taps the confirming button, while an unannounced callback fails by itself. The game settings
 * dialog gets no such view; its effect is read from the stored preferences and the audio volumes.
 */
#include "core/session/SharedPreferences.h"
#include "engine/Audio.h"
#include "engine/EditBox.h"
#include "table/dialogs/GameSettingDialog.h"
#include "table/dialogs/NaptehcoaAlltolceDialog.h"
#include "table/dialogs/SetMoneyDialog.h"
#include "table/dialogs/TableSettingDialog.h"
#include "tests/table/BareStageTest.h"

namespace pelvaro {
namespace {

// Implements both view interfaces, so one object can serve as the view of each dialog opened
// through the fixture.
class MockTable : public IGameTableView, public INaptehcoaView {
public:
    MOCK_METHOD(void, setMoneyCallBack, (int), (override));
    MOCK_METHOD(void, settingTableCallBack, (int, const std::string&), (override));
    MOCK_METHOD(void, napteh, (std::int8_t, const std::string&, const std::string&), (override));
};

class FormDialogsTest : public BareStageTest {
protected:
    template <class Dialog>
    void open(Ref<Dialog> dialog) {
        stage().add(dialog)->setView(&table_);
    }
    void openStakeDialog() {
        open(SetMoneyDialog::createWithDefaultMoney(
            2000, std::array{100, 200, 500, 1000, 2000, 5000, 10'000, 200'000, 3'000'000}));
    }
    int radiosOn() const { return countImages("radiobutton_1.png"); }

    testing::StrictMock<MockTable> table_;
};

TEST_F(FormDialogsTest, APresetFillsTheStakeBox) {
    openStakeDialog();
    EXPECT_EQ(find<EditBox>()->getText(), "2000");
    // The box starts with 2000, which is also one of the presets, yet no radio is on until one is
    // tapped.
    EXPECT_EQ(radiosOn(), 0);
    tapImage("radiobutton_2.png");
    tapText("10.000");
    // Tapping the radio that is already on must not turn it off: one stays on and 10000 remains
    // the stake.
    tapImage("radiobutton_1.png");
    EXPECT_EQ(radiosOn(), 1);
    shot("stake");

    EXPECT_CALL(table_, setMoneyCallBack(10'000));
    tapText("Đồng ý");
    EXPECT_FALSE(find<SetMoneyDialog>());
}

TEST_F(FormDialogsTest, ATypedStakeThatIsNoIntCountsAsZero) {
    // The first text is the largest 32-bit int and the second is one more. 4294967396 is 2^32 +
    // 100, so merely cutting it to 32 bits would give 100 instead of 0.
    const std::pair<const char*, int> cases[] = {{"2147483647", 2147483647},
                                                 {"2147483648", 0},
                                                 {"4294967396", 0},
                                                 {"99999999999999999999", 0},
                                                 {"", 0}};
    for (const auto& [typed, amount] : cases) {
        openStakeDialog();
        find<EditBox>()->setText(typed);
        EXPECT_CALL(table_, setMoneyCallBack(amount));
        tapText("Đồng ý");
        // Checks this round's call at once, so a missing one is reported for the text that caused
        // it, and no expectation carries over to the next amount.
        testing::Mock::VerifyAndClearExpectations(&table_);
    }
}

TEST_F(FormDialogsTest, CancellingTellsNobody) {
    // No call is announced here, so the strict mock fails the test if the button, the back key or
    // a tap outside reports a stake.
    for (const Callback& cancel : std::vector<Callback>{[this] { tapText("Thôi"); }, [this] { back(); },
                                                        [this] {
                                                            tap({5, 5});
                                                        }}) {
        openStakeDialog();
        cancel();
        EXPECT_FALSE(find<SetMoneyDialog>());
    }
}

TEST_F(FormDialogsTest, TheSettingsOfferAsManyCountsAsTheTableHasSeats) {
    open(TableSettingDialog::createWithDefaultSetting(4, 3, "mo-cua"));
    // Counts the radios that are off: four seats with one count preselected leave three.
    EXPECT_EQ(countImages("radiobutton_2.png"), 3);
    EXPECT_TRUE(sees("mo-cua"));
    EXPECT_CALL(table_, settingTableCallBack(3, "mo-cua"));
    tapText("Đồng ý");

    open(TableSettingDialog::createWithDefaultSetting(6, 6, ""));
    tapText("5");
    shot("table-settings");
    EXPECT_CALL(table_, settingTableCallBack(5, ""));
    tapText("Đồng ý");
}

TEST_F(FormDialogsTest, TheCardRadiosStandForCarriersTwoOneAndZero) {
    for (int place = 0; place < 3; ++place) {
        open(NaptehcoaAlltolceDialog::create());
        wait(0.1);
        EXPECT_EQ(focusedField(), findAll<EditBox>()[0]) << "the card's code takes the keys at once";
        // The first radio is on from the start, so round 0 also checks the default choice.
        if (place > 0) tap(*findAll<MenuItemToggle>()[place]);
        fill(*findAll<EditBox>()[0], "123456789012345678901");
        fill(*findAll<EditBox>()[1], "42");
        EXPECT_EQ(radiosOn(), 1);
        shot("table-top-up");
        // The carrier runs against the order of the radios: places 0, 1 and 2 report 2, 1 and 0.
        // Of the 21 digits typed, the first 20 arrive.
        EXPECT_CALL(table_, napteh(2 - place, "12345678901234567890", "42"));
        tapText("Đồng ý");
    }
}

TEST_F(FormDialogsTest, SoundAndVibrationAreSwitchedAndStored) {
    // The preferences outlive a dialog, so both are set to known values before it reads them.
    SharedPreferences::turnSoundMode(true);
    SharedPreferences::turnVibrationMode(false);
    stage().addChild(GameSettingDialog::create());
    shot("game-settings");

    tapText("Tắt âm thanh");
    EXPECT_FALSE(SharedPreferences::isSoundMode());
    EXPECT_TRUE(seesImage("help_sound_off_icon.png"));
    EXPECT_EQ(Audio::getInstance().getEffectsVolume(), 0);
    tapText("Bật âm thanh");
    EXPECT_EQ(Audio::getInstance().getBackgroundMusicVolume(), 1);
    tapText("Bật rung");
    EXPECT_TRUE(SharedPreferences::isVibrationMode());
}

}  // namespace
}  // namespace pelvaro
