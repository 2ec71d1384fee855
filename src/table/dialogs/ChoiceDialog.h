#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class EditBox;
class MenuItemToggle;

/// What the table's small forms share: a standard panel with one group of radio buttons, text boxes, and
/// "Đồng ý" and "Thôi" on its bottom edge.
class ChoiceDialog : public BaseDialog {
protected:
    explicit ChoiceDialog(Size panel);

    /// Reports what was chosen; the dialog closes afterwards.
    virtual void okCallback() = 0;

    /// From the middle of the panel, in fractions of its size.
    Vec2 panelPoint(float x, float y) const;
    /// Adds a radio that is off, `x` panel widths from the middle. A tap on it or on its caption turns it on
    /// alone and runs `onChosen`.
    MenuItemToggle& addRadio(const std::string& caption, float x, float y, float height, Callback onChosen);
    Placed<EditBox> addTextBox(Size size, float fontSize, const std::string& text = {});

    /// Where radios stand when there are three to a row.
    static constexpr float kRadioColumns[] = {-0.45f, -0.13f, 0.2f};

private:
    void resetAllRadio();

    std::vector<Ref<MenuItemToggle>> radios_;
};

}  // namespace pelvaro
