#include "core/platform/KXWebView.h"

#include "core/platform/JavaMethods.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace pelvaro {
namespace {

using DelegateSlot = Weak<KXWebView>;

/// Calls a method of the platform's web view; `fallback` when there is no view or it lacks the method.
template <class T = std::monostate>
T callView(const java::Method& method, const JavaArgs& args = {}, T fallback = {}) {
    JavaBridge& bridge = JavaBridge::getInstance();
    const auto view = bridge.call(java::kGetWebView);
    const bool hasView = view && !std::holds_alternative<std::monostate>(*view);
    const auto result = hasView ? bridge.call(method, args) : std::nullopt;
    if (!result) log::warn("jni:{} is undefined.", method.name);
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : fallback;
}

/// Tells the handler of whichever view is shown by the time the main thread gets to it.
template <class... Args>
void report(void (KXWebViewEventHandler::*notify)(KXWebView*, Args...), Args... args) {
    Director::getInstance().runOnMainThread([=] {
        KXWebView* view = Java_org_mivra_utilities_KXWebView_getWebViewDelegate();
        if (view && view->getHandler()) (view->getHandler()->*notify)(view, args...);
    });
}

}  // namespace

KXWebView::~KXWebView() {
    removeWebView();
}

void KXWebView::showWebView(const std::string& url, float x, float y, float width, float height) {
    Java_org_mivra_utilities_KXWebView_setWebViewDelegate(this);
    updateVew(x, y, width, height);
    updateURL(url);
}

void KXWebView::updateVew(float x, float y, float width, float height) {
    // The engine's frame is measured in design pixels, so the rectangle needs no scaling.
    const auto pixels = [](float value) { return static_cast<int>(value); };
    callView(java::kDisplayWebView, {pixels(x), pixels(y), pixels(width), pixels(height)});
}

void KXWebView::updateURL(const std::string& url) {
    callView(java::kUpdateUrl, {url});
}

void KXWebView::removeWebView() {
    // A screen outlives the making of its successor, whose page must not go with it.
    if (Java_org_mivra_utilities_KXWebView_getWebViewDelegate() != this) return;
    callView(java::kRemoveWebView);
    Java_org_mivra_utilities_KXWebView_clearWebViewDelegate();
}

std::string KXWebView::getWebTitle() const {
    return callView<std::string>(java::kGetTitle);
}
bool KXWebView::canGoBack() const {
    return callView(java::kCanGoBack, {}, true);
}
void KXWebView::goBack() {
    callView(java::kGoBack);
}

void Java_org_mivra_utilities_KXWebView_cZfkNXPeFl__() {
    report(&KXWebViewEventHandler::onLoading);
}
void Java_org_mivra_utilities_KXWebView_DJZtKTiwsI() {
    report(&KXWebViewEventHandler::onReady);
}
void Java_org_mivra_utilities_KXWebView_cZfkNXPeFl__I(int code) {
    report(&KXWebViewEventHandler::onError, code);
}

void Java_org_mivra_utilities_KXWebView_setWebViewDelegate(KXWebView* view) {
    service<DelegateSlot>() = view;
}
void Java_org_mivra_utilities_KXWebView_clearWebViewDelegate() {
    service<DelegateSlot>().reset();
}
KXWebView* Java_org_mivra_utilities_KXWebView_getWebViewDelegate() {
    return service<DelegateSlot>().get();
}

}  // namespace pelvaro
