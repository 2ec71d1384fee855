#include "ui/kit/CMController.h"

#include "ui/kit/CMUtility.h"

namespace pelvaro::HMQCommon {

CMController::CMController() {
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
}

bool CMController::isPressedBy(const Touch& touch) const {
    return enabled_ && CMTouchableUtil::isTouchOn(*this, touch);
}

bool CMController::onTouchBegan(const Touch& touch) {
    return isPressedBy(touch) && (!listener_ || listener_->beforeTouch(this, touch));
}

void CMController::onTouchEnded(const Touch& touch) {
    if (!CMTouchableUtil::isTouchOn(*this, touch)) return onTouchCancelled(touch);
    if (listener_) listener_->onTouch(this, touch);
    if (const Callback onTap = onTap_) onTap();
}

void CMController::onTouchCancelled(const Touch& touch) {
    if (listener_) listener_->onTouchCancelled(this, touch);
}

}  // namespace pelvaro::HMQCommon
