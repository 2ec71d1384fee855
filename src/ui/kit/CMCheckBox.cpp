#include "ui/kit/CMCheckBox.h"

#include <algorithm>

#include "engine/Label.h"
#include "ui/kit/CMUtility.h"

namespace pelvaro::HMQCommon {

CMCheckBox::CMCheckBox(Ref<Sprite> checked, Ref<Sprite> unchecked, Ref<Node> label, float spacing,
                       CMCheckboxLayout layout)
    : checkedImage_(std::move(checked)),
      uncheckedImage_(std::move(unchecked)),
      label_(std::move(label)),
      spacing_(spacing),
      layout_(layout) {
    adjustLayout();
}

Ref<CMCheckBox> CMCheckBox::create(const std::string& checked, const std::string& unchecked,
                                   const std::string& text, float fontSize, float spacing,
                                   CMCheckboxLayout layout) {
    auto checkedImage = Sprite::create(checked);
    if (fontSize <= 0) fontSize = 0.7f * checkedImage->getContentSize().height;
    return create(checkedImage, Sprite::create(unchecked),
                  text.empty() ? nullptr : Label::create(text, fontSize), spacing, layout);
}

Ref<CMCheckBox> CMCheckBox::create(Ref<Sprite> checked, Ref<Sprite> unchecked, Ref<Node> label, float spacing,
                                   CMCheckboxLayout layout) {
    return make<CMCheckBox>(std::move(checked), std::move(unchecked), std::move(label), spacing, layout);
}

void CMCheckBox::setChecked(bool checked) {
    checked_ = checked;
    adjustLayout();
}

void CMCheckBox::setLabelSpacing(float spacing) {
    spacing_ = spacing;
    adjustLayout();
}

void CMCheckBox::setLayout(CMCheckboxLayout layout) {
    layout_ = layout;
    adjustLayout();
}

void CMCheckBox::adjustLayout() {
    const Size on = checkedImage_->getScaledSize();
    const Size off = uncheckedImage_->getScaledSize();
    const Size label = label_ ? label_->getScaledSize() : Size{};
    if (spacing_ < 0) spacing_ = label.height / 2;
    const float imageWidth = std::max(on.width, off.width);
    const Size size{imageWidth + spacing_ + label.width, std::max({on.height, off.height, label.height})};
    setContentSize(size);

    const auto put = [&](const Ref<Node>& part, float width, bool left) {
        if (part->getParent() != this) addChild(part);
        place(part).anchor(0.5f, 0.5f).at(left ? width / 2 : size.width - width / 2, size.height / 2);
    };
    const bool imageLeft = layout_ == CMCheckboxLayout::ImageLeft;
    put(checkedImage_, imageWidth, imageLeft);
    put(uncheckedImage_, imageWidth, imageLeft);
    if (label_) put(label_, label.width, !imageLeft);
    checkedImage_->setVisible(checked_);
    uncheckedImage_->setVisible(!checked_);
}

void CMCheckBox::onTouchEnded(const Touch& touch) {
    if (CMTouchableUtil::isTouchOn(*this, touch)) setChecked(!checked_);
    CMController::onTouchEnded(touch);
}

void CMCheckBox::replace(Ref<Node>& part, Ref<Node> with) {
    removeChild(part.get());
    part = std::move(with);
    adjustLayout();
}

}  // namespace pelvaro::HMQCommon
