#include "ui/kit/CMEditBox.h"

namespace pelvaro::HMQCommon {

CMEditBox::CMEditBox(Ref<Scale9Sprite> background, float fontSize)
    : EditBox({background->getContentSize().width - fontSize, background->getContentSize().height},
              "clean.png") {
    add(std::move(background)).centered().z(-1);
    setFontSize(fontSize);
}

Ref<CMEditBox> CMEditBox::create(Size size, const std::string& background, float fontSize,
                                 const std::string& placeholder, Color placeholderColor,
                                 const std::string& text, Color textColor) {
    auto picture = Scale9Sprite::create(background);
    if (size != Size{}) picture->setContentSize(size);
    auto box = make<CMEditBox>(std::move(picture), fontSize);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFontColor(placeholderColor);
    box->setFontColor(textColor);
    box->setText(text);
    return box;
}

}  // namespace pelvaro::HMQCommon
