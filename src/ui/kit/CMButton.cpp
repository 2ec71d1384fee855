#include "ui/kit/CMButton.h"

#include <algorithm>

#include "ui/ButtonFaces.h"

namespace pelvaro::HMQCommon {
namespace {

Ref<Sprite> look(const std::string& name, const char* standard) {
    return Sprite::create(name.empty() ? standard : name);
}

}  // namespace

CMButton::CMButton(const std::string& normal, const std::string& selected, const std::string& disabled)
    : CMButton(nullptr, look(normal, "btn_dialog_normal.png"), look(selected, "btn_dialog_clicked.png"),
               look(disabled, "btn_dialog_inactive.png")) {}

CMButton::CMButton(Ref<Label> caption, Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled)
    : looks_(make<MenuItemImage>(std::move(normal), std::move(selected), std::move(disabled))) {
    looks_->setTouchEnabled(false);
    setCascade(true);
    setContentSize(looks_->getScaledSize());
    add(looks_).centered();
    if (caption) setCaption(std::move(caption));
}

Ref<CMButton> CMButton::create(const std::string& caption, const std::string& normal,
                               const std::string& selected, const std::string& disabled, float fontSize) {
    // Without pictures of its own the button takes the standard faces that suit what it says.
    const ButtonFaces& faces = buttonFacesFor(caption);
    const bool standard = normal.empty();
    auto button = make<CMButton>(standard ? faces.normal : normal,
                                 standard && selected.empty() ? faces.pressed : selected,
                                 standard && disabled.empty() ? faces.disabled : disabled);
    if (fontSize <= 0) fontSize = 0.4f * button->getHeight();
    auto label = Label::create(caption, fontSize, faceNamed("Arial.ttf"));
    if (standard) styleCaption(*label, faces);
    button->setCaption(std::move(label));
    return button;
}

Ref<CMButton> CMButton::create(Ref<Label> caption, Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled) {
    return make<CMButton>(std::move(caption), std::move(normal), std::move(selected), std::move(disabled));
}

void CMButton::setEnabled(bool enabled) {
    CMController::setEnabled(enabled);
    looks_->setEnabled(enabled);
    adjustLayout();
}

void CMButton::setSelected(bool selected) {
    selected_ = selected;
    looks_->setSelected(selected);
    adjustLayout();
}

void CMButton::setTextColor(Color normal, Color selected, Color disabled) {
    normalColor_ = normal;
    selectedColor_ = selected;
    disabledColor_ = disabled;
    adjustLayout();
}

void CMButton::setCaption(Ref<Label> caption) {
    if (caption != caption_) removeChild(caption_.get());
    caption_ = std::move(caption);
    if (!caption_) return;
    const Size room = getContentSize();
    const float margin = 0.3f * room.height;
    const float scale = caption_->getScale();
    add(caption_).fitInside(room.width - margin, room.height - margin).centered().z(1);
    caption_->setScale(std::min(scale, caption_->getScale()));
}

bool CMButton::onTouchBegan(const Touch& touch) {
    if (!isPressedBy(touch)) return false;
    selectedBeforeTouch_ = isSelected();
    setSelected(true);
    return true;
}

void CMButton::onTouchEnded(const Touch& touch) {
    setSelected(false);
    CMController::onTouchEnded(touch);
}

void CMButton::onTouchCancelled(const Touch& touch) {
    setSelected(selectedBeforeTouch_);
    CMController::onTouchCancelled(touch);
}

void CMButton::adjustLayout() {
    if (caption_)
        caption_->setColor(!isEnabled() ? disabledColor_ : selected_ ? selectedColor_ : normalColor_);
}

}  // namespace pelvaro::HMQCommon
