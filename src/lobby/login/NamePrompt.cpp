/*
 * Lays out a prompt, a text box and two buttons; the return key and the confirming button both
 * lead to okCallback(), which the subclass supplies.
 */
#include "lobby/login/NamePrompt.h"

#include "lobby/login/AccountChecks.h"
#include "ui/Layout.h"
#include "ui/kit/CMEditBox.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {

NamePrompt::NamePrompt(const std::string& prompt, Size size)
    : BaseDialog(kStandardPanel, size.width, size.height) {
    const float textSize = ui::height(0.048f);
    ui::paragraph(*this, prompt, textSize, 0.8f * size.width).at(ui::center() + Vec2{0, 0.28f * size.height});
    nameBox_ =
        add(HMQCommon::CMEditBox::create({0.9f * size.width, ui::height(0.1f)}, "editbox_bg.png", textSize))
            .at(ui::center());
    nameBox_->setMaxLength(account::kMaxLength);
    // Called from a lambda, so the pure virtual method is reached after the subclass has been
    // built.
    nameBox_->setReturnCallback([this] { okCallback(); });
    addButton("Đồng ý", -0.6f, [this] { okCallback(); });
    addButton("Thôi", 0.6f, [this] { cancelCallback(); });
}

}  // namespace pelvaro
