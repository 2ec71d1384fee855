#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class EditBox;
class MenuItemToggle;

/// What the table's small forms share: a standard panel with one group of radio buttons, text boxes, and
/// "Đồng ý" and "Thôi" at the bottom.
class ChoiceDialog : public BaseDialog {
protected:
    explicit ChoiceDialog(Size panel);

    /// Reports what was chosen; the dialog closes afterwards.
    virtual void okCallback() = 0;

    /// Adds a radio that is off. A tap on it or on its caption turns it on alone and runs `onChosen`.
    void addRadio(const std::string& caption, Vec2 point, float height, Callback onChosen);
    void turnOnRadio(std::size_t index);
    Placed<EditBox> addTextBox(Size size, float fontSize, const std::string& text = {});
    /// A title and a text box side by side, `y` panel heights above the middle.
    Ref<EditBox> addTitledBox(const std::string& title, float y, const std::string& text);

    /// Where radios stand when there are three to a row.
    static constexpr float kRadioColumns[] = {-0.425f, -0.115f, 0.195f};

private:
    void resetAllRadio();

    std::vector<Ref<MenuItemToggle>> radios_;
};

}  // namespace pelvaro
