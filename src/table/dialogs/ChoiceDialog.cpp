/*
 * Builds the frame of a form that subclasses fill through addRadio and the text box methods. All
 * radios form one group: a choice switches them all off, turns one on and runs its onChosen. The
 * confirming button calls okCallback and then removes the dialog.
 */
#include "table/dialogs/ChoiceDialog.h"

#include <algorithm>

#include "ui/Layout.h"
#include "ui/kit/CMEditBox.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr int kRadioOff = 0;
constexpr int kRadioOn = 1;
constexpr int kMaxTextLength = 20;
/// Of the panel's width: from a radio's middle to its caption, and between a caption and the next radio.
constexpr float kCaptionOffset = 0.05f;
constexpr float kCaptionGap = 0.02f;

}  // namespace

ChoiceDialog::ChoiceDialog(Size panel) : BaseDialog(kStandardPanel, panel.width, panel.height) {
    const auto confirm = [this] {
        okCallback();
        removeFromParent();
    };
    for (const auto& button :
         {addButton("Đồng ý", -0.7f, confirm), addButton("Thôi", 0.7f, [this] { cancelCallback(); })})
        button->setPositionY(getPanel().y + 0.8f * button->getHeight());
}

void ChoiceDialog::addRadio(const std::string& caption, Vec2 point, float height, Callback onChosen) {
    // The size before the push is the new radio's index; the radio and its caption share this
    // handler.
    const auto choose = [this, index = radios_.size(), onChosen = std::move(onChosen)] {
        turnOnRadio(index);
        onChosen();
    };
    radios_.push_back(add(MenuItemToggle::create({"radiobutton_2.png", "radiobutton_1.png"}, choose))
                          .fitHeight(height)
                          .at(point));
    // In a row of three a caption ends short of the next radio, however narrow the frame makes the panel.
    const float panel = getPanel().width;
    // The columns are 0.31 apart, so a panel 1000 wide with radios 60 high leaves 240 - 30 = 210,
    // less than the other limit of 220. Measured from this radio's middle, the caption then ends
    // at 260 and the next radio begins at 280.
    const float room =
        (kRadioColumns[1] - kRadioColumns[0] - kCaptionOffset - kCaptionGap) * panel - height / 2;
    add(MenuItemLabel::create(Label::create(caption, ui::height(0.05f)), choose))
        .maxWidth(std::min(0.22f * panel, room))
        .anchor(0, 0.5f)
        .at(point.x + kCaptionOffset * panel, point.y);
}

void ChoiceDialog::resetAllRadio() {
    for (const auto& radio : radios_) radio->setSelectedIndex(kRadioOff);
}

// Does not run onChosen, so a form that presets a radio must set the matching value itself. The
// index must belong to a radio already added.
void ChoiceDialog::turnOnRadio(std::size_t index) {
    resetAllRadio();
    radios_[index]->setSelectedIndex(kRadioOn);
}

Placed<EditBox> ChoiceDialog::addTextBox(Size size, float fontSize, const std::string& text) {
    const Ref<EditBox> box = HMQCommon::CMEditBox::create(size, "editbox_bg.png", fontSize);
    box->setText(text);
    box->setMaxLength(kMaxTextLength);
    return add(box);
}

Ref<EditBox> ChoiceDialog::addTitledBox(const std::string& title, float y, const std::string& text) {
    const float h = ui::height();
    ui::label(*this, title, 0.05f * h).at(panelPoint(-0.3f, y));
    return addTextBox({0.44f * h, 0.09f * h}, 0.05f * h, text).at(panelPoint(0.165f, y));
}

}  // namespace pelvaro
