#include "ui/dialogs/BaseDialog.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "ui/Layout.h"
#include "ui/kit/CMUtility.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr Color kBackdropColor{8, 50, 83, 200};

struct SharedOverlay {
    Ref<Node> layer = LayerColor::create({0, 0, 0, 85});
    /// In the order they opened, so that the dimming moves to the earliest one left when its own closes.
    std::vector<Weak<BaseDialog>> open;
};

/// The two general panels are shown in every proportion, so they keep their corners.
Ref<Sprite> makePanel(const std::string& picture, float width, float height) {
    if (picture == BaseDialog::kStandardPanel || picture == "bg_bonus.png")
        return Scale9Sprite::create(picture, {width, height});
    return place(Sprite::create(picture)).stretch(width, height);
}

}  // namespace

BaseDialog::BaseDialog() {
    setZOrder(zorder::kDialog);
    setReadsUpright(true);
    setTouchEnabled(true);
    setKeyEnabled(true);
}

BaseDialog::BaseDialog(const std::string& picture, float width, float height, bool backdrop) : BaseDialog() {
    initWithBackground(picture, width, height, backdrop);
}

void BaseDialog::initWithBackground(const std::string& picture, float width, float height, bool backdrop) {
    // A negative z would put buttons on the panel behind the dialog, which takes every touch; so the panel
    // goes under the earlier children by their being added again.
    const std::vector<Ref<Node>> earlier = getChildren();
    if (backdrop) ui::bar(*this, ui::frame().size(), kBackdropColor).at(ui::frame().center());
    background_ = add(makePanel(picture, width, height)).at(ui::center());
    for (const auto& child : earlier) addChild(child);
}

void BaseDialog::cancelCallback() {
    if (listener_) listener_->onCancel(this);
    removeFromParent();
}

Node& BaseDialog::getOverlayLayer() {
    return *service<SharedOverlay>().layer;
}

void BaseDialog::setOverlayLayer(Ref<Node> layer) {
    getOverlayLayer().removeFromParent();
    service<SharedOverlay>().layer = std::move(layer);
}

void BaseDialog::onTouchEnded(const Touch& touch) {
    if (closeOnOutsideTouch_ && background_ && !HMQCommon::CMTouchableUtil::isTouchOn(*background_, touch))
        cancelCallback();
}

bool BaseDialog::onBackKey() {
    cancelCallback();
    return true;
}

Label& BaseDialog::addMessage(const std::string& text, float heightFraction) {
    return *ui::paragraph(*this, text, ui::height(0.05f), ui::height(0.9f))
                .at(ui::point(0.5f, heightFraction));
}

Size BaseDialog::panelSizeFor(const Label& message) {
    return {ui::fitFrame(ui::height()), message.getContentSize().height + ui::height(0.25f)};
}

Placed<CommonButton> BaseDialog::addButton(const std::string& caption, float offset, Callback onPress) {
    auto button = add(CommonButton::create(caption, std::move(onPress)));
    return button.at(ui::center().x + offset * button->getWidth(), getPanel().y + button->getHeight());
}

void BaseDialog::onEnter() {
    service<SharedOverlay>().open.emplace_back(this);
    placeOverlay();
}

void BaseDialog::placeOverlay() {
    Node& overlay = getOverlayLayer();
    if (overlay.isRunning() || overlay.getParent() || !getParent()) return;
    const Transform toParent = getParent()->getWorldToNodeTransform();
    overlay.setRotation(std::atan2(toParent.b, toParent.a) * 180 / std::numbers::pi_v<float>);
    placedOverlay_ = &overlay;
    getParent()->addChild(refOf(&overlay), getZOrder() - 1);
}

void BaseDialog::onExit() {
    std::vector<Weak<BaseDialog>>& open = service<SharedOverlay>().open;
    std::erase_if(open, [this](const Weak<BaseDialog>& dialog) { return !dialog || dialog.get() == this; });
    if (const auto overlay = std::exchange(placedOverlay_, {})) {
        overlay->removeFromParent();
        // A dialog that opened over this one, such as a notice that came during a wait, stays dimmed.
        if (!open.empty()) open.front()->placeOverlay();
    }
    if (const auto listener = std::exchange(listener_, {})) listener->onClosed(this);
}

}  // namespace pelvaro
