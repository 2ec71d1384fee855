/*
 * Makes picture buttons whose caption is a child node, so it is scaled together with the button.
 * The factories first build the button with its caption, then change the font or the shape, and
 * those that do so themselves call `setLabel` again, because the fit depends on both.
 */
#include "ui/widgets/CommonButton.h"

#include <algorithm>

#include "ui/ButtonFaces.h"
#include "ui/Layout.h"

namespace pelvaro {

CommonButton::CommonButton(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           const std::string& caption, Callback onPress)
    : MenuItemImage(normal, pressed, disabled, std::move(onPress)) {
    const float height = std::max(getContentSize().height, 1.0f);
    // Sets both axes alike; `createWithBg` later widens only the horizontal one.
    setScale(ui::height(0.1f) / height);
    caption_ = ui::label(*this, {}, 0.4f * height, Face::Bold).centered().z(1);
    setLabel(caption);
}

Ref<CommonButton> CommonButton::create(const std::string& caption, Callback onPress) {
    const ButtonFaces& faces = buttonFacesFor(caption);
    auto button =
        make<CommonButton>(faces.normal, faces.pressed, faces.disabled, caption, std::move(onPress));
    styleCaption(*button->caption_, faces);
    return button;
}

Ref<CommonButton> CommonButton::createWithBg(const std::string& normal, const std::string& pressed,
                                             const std::string& caption, Color color, float fontSize,
                                             Callback onPress) {
    auto button = make<CommonButton>(normal, pressed, pressed, caption, std::move(onPress));
    button->widening_ = 1.3f;
    button->setScaleX(button->widening_ * button->getScaleY());
    button->caption_->setColor(color);
    button->caption_->setFontSize(fontSize);
    // The constructor fitted the caption at its own font size and with `widening_` still 1, so the
    // fit is done again.
    button->setLabel(caption);
    return button;
}

void CommonButton::setLabel(const std::string& caption) {
    caption_->setString(caption);
    place(caption_).scale(1).maxWidth(0.86f * widening_ * getContentSize().width);
    // Undoes the button's stretch, so that the letters keep their shape. With `widening_` at 1.3
    // the limit above is 1.118 of the picture's width, and dividing by 1.3 brings the caption back
    // to 0.86 of it.
    caption_->setScaleX(caption_->getScaleY() / widening_);
}

Ref<BaseButton> BaseButton::create(const std::string& normal, const std::string& pressed,
                                   const std::string& caption, Callback onPress) {
    auto button = make<BaseButton>(normal, pressed, pressed, caption, std::move(onPress));
    place(refOf(&button->getLabel())).atFraction(0.5f, 0.55f)->setFontSize(30);
    button->setLabel(caption);
    return button;
}

}  // namespace pelvaro
