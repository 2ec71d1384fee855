#include "ui/kit/CMLabelTTF.h"

#include "ui/kit/CMUtility.h"

namespace pelvaro::HMQCommon {

CMLabelTTF::CMLabelTTF(std::string text, const TextStyle& style) : Label(std::move(text), style) {
    setTouchEnabled(true);
}

Ref<CMLabelTTF> CMLabelTTF::create(std::string text, std::string_view font, float size, Size dimensions,
                                   Align align, VAlign valign) {
    return make<CMLabelTTF>(std::move(text), TextStyle{size, faceNamed(font), dimensions, align, valign});
}

bool CMLabelTTF::onTouchBegan(const Touch& touch) {
    return CMTouchableUtil::isTouchOn(*this, touch) && (!listener_ || listener_->beforeTouch(this, touch));
}

void CMLabelTTF::onTouchEnded(const Touch& touch) {
    if (listener_) listener_->onTouch(this, touch);
    if (const Callback onTap = onTap_) onTap();
}

}  // namespace pelvaro::HMQCommon
