#pragma once

#include <array>

#include "games/shedding/chan/rules/ChanSettings.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class MenuItemToggle;

/// The owner chooses the rules of a Chắn table. Nothing changes here until the server announces them.
class ChanSettingDialog : public BaseDialog {
public:
    explicit ChanSettingDialog(const ChanSettings& settings);
    static Ref<ChanSettingDialog> createWithDefaultSetting(const ChanSettings& settings) {
        return make<ChanSettingDialog>(settings);
    }

    /// The six bytes that "Đồng ý" sends.
    std::array<std::int8_t, 6> chosenBytes() const;

private:
    using Callback = void (ChanSettingDialog::*)();

    void initWithDefaultSetting(const ChanSettings& settings);
    void okCallback();
    void advanceModeCallback();
    void u411Callback();
    // The odd ones choose the first radio of a row, the even ones the second.
    void radio1Callback() { choose(0, 0); }
    void radio2Callback() { choose(0, 1); }
    void radio3Callback() { choose(1, 0); }
    void radio4Callback() { choose(1, 1); }
    void radio5Callback() { choose(2, 0); }
    void radio6Callback() { choose(2, 1); }
    void radio7Callback() { choose(3, 0); }
    void radio8Callback() { choose(3, 1); }
    Ref<MenuItemToggle> addCheckBox(const std::string& caption, Vec2 point, bool ticked, Callback callback);
    void addRadioRow(std::size_t option, const std::string& title, const std::string& first,
                     const std::string& second, float y, int value);
    void choose(std::size_t option, int index);

    bool advancedValue_ = false;
    bool u411Value_ = false;
    Ref<MenuItemToggle> advanced_;
    Ref<MenuItemToggle> u411_;
    std::array<std::array<Ref<MenuItemToggle>, 2>, 4> radios_;
};

}  // namespace pelvaro
