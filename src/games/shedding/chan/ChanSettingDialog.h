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
    void okCallback();
    Ref<MenuItemToggle> addCheckBox(const std::string& caption, Vec2 point, bool ticked);
    void addRadioRow(std::size_t option, const std::string& title, const std::string& first,
                     const std::string& second, float y, int value);
    void choose(std::size_t option, int index);

    Ref<MenuItemToggle> advanced_;
    Ref<MenuItemToggle> u411_;
    std::array<std::array<Ref<MenuItemToggle>, 2>, 4> radios_;
};

}  // namespace pelvaro
