#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class MenuItemImage;

/// Sound and vibration at a board-game table, and for the owner of a Cờ úp table between games, the rule on
/// captured pieces.
class CoSettingDialog : public BaseDialog {
public:
    explicit CoSettingDialog(bool withRule);
    static Ref<CoSettingDialog> create(bool withRule) { return make<CoSettingDialog>(withRule); }

    /// What "Đồng ý" sends, and the radio that is on.
    void setRule(int stake, std::int8_t rule);
    std::int8_t getChosenRule() const { return rule_; }

private:
    void addRuleRow(int rule, const std::string& caption, float y);
    Ref<MenuItemImage> addSwitch(Vec2 point, const std::string& caption, Callback onTap);
    void chooseRule(std::int8_t rule);
    void toggleSound();
    void toggleVibration();
    void showSwitches();
    void confirm();

    std::array<Ref<MenuItemImage>, 2> radios_;
    Ref<MenuItemImage> sound_;
    Ref<MenuItemImage> vibration_;
    std::int8_t rule_ = 0;
    int stake_ = 0;
};

}  // namespace pelvaro
