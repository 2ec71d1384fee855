#include "ui/kit/CMDatePicker.h"

#include "engine/JavaBridge.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro::HMQCommon {
namespace {

JavaMethod pickerMethod(const char* name, const char* signature) {
    return {"com/vq/game/client/CMDatePicker", name, signature};
}

}  // namespace

std::string CMDatePickerImpl::getDate(const std::string& format) {
    return JavaBridge::getInstance().callOr(
        std::string(), pickerMethod("getDate", "(Ljava/lang/String;)Ljava/lang/String;"), {format});
}

void CMDatePickerImpl::setDate(const std::string& date, const std::string& format) {
    JavaBridge::getInstance().call(pickerMethod("setDate", "(Ljava/lang/String;Ljava/lang/String;)V"),
                                   {date, format});
}

void CMDatePickerImpl::setVisible(bool visible) {
    JavaBridge::getInstance().call(pickerMethod("setVisible", "(Z)V"), {visible});
}

void CMDatePickerImpl::setViewRect(const Rect& box) {
    const float top = windowSize().height - box.maxY();
    JavaBridge::getInstance().call(pickerMethod("setViewRect", "(IIII)V"),
                                   {int(box.x), int(top), int(box.width), int(box.height)});
}

CMDatePicker::CMDatePicker(Size size) {
    setContentSize(size);
    scheduleUpdate();
}

std::string CMDatePicker::getDate(const std::string& format) const {
    return CMDatePickerImpl::getDate(format);
}

void CMDatePicker::setDate(const std::string& date, const std::string& format) {
    CMDatePickerImpl::setDate(date, format);
}

void CMDatePicker::adjustLayout() {
    showAt(isShown() ? getWorldBox() : Rect{});
}

void CMDatePicker::showAt(const Rect& box) {
    if (box == shownAt_) return;
    shownAt_ = box;
    if (!box.isEmpty()) CMDatePickerImpl::setViewRect(box);
    CMDatePickerImpl::setVisible(!box.isEmpty());
}

Ref<CMDatePickerDialog> CMDatePickerDialog::createWithSize(float width, float height) {
    auto dialog = make<CMDatePickerDialog>();
    dialog->initWithSize(width, height);
    return dialog;
}

void CMDatePickerDialog::initWithSize(float width, float height) {
    ConfirmDialog::initWithSize(width, height);
    const float button = getOkButton().getHeight();
    const Size size{width - button, height - 2.5f * button};
    const Rect panel = getPanel();
    picker_ = add(CMDatePicker::create(size)).at(panel.center().x, panel.y + 2 * button + size.height / 2);
}

}  // namespace pelvaro::HMQCommon
