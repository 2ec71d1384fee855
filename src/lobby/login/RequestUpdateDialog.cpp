/*
 * Builds a message dialog with three ways out: the store, the web page or a refusal. The first two
 * open their target and close the dialog without a word to the view; the refusal passes on the
 * code from setView().
 */
#include "lobby/login/RequestUpdateDialog.h"

#include "core/platform/Device.h"
#include "core/session/ServerSettings.h"
#include "core/session/SwitchScene.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {

RequestUpdateDialog::RequestUpdateDialog(const std::string& text) {
    // The message is added first, because the size of the panel follows from it.
    const Size size = panelSizeFor(addMessage(text));
    initWithBackground(kStandardPanel, size.width, size.height);
    addButton("Play Store", -1.2f, [this] { appstoreCallback(); });
    addButton("Web", 0, [this] { webCallback(); });
    addButton("Thôi", 1.2f, [this] { cancelCallback(); });
}

void RequestUpdateDialog::setView(Weak<IConfirmDialogView> view, int code) {
    view_ = std::move(view);
    code_ = code;
}

void RequestUpdateDialog::cancelCallback() {
    BaseDialog::cancelCallback();
    if (view_) view_->cancelCallback(code_);
}

void RequestUpdateDialog::appstoreCallback() {
    AppStoreNavigator::navigateForRating(ServerSettings::current()->appStoreUrl);
    removeFromParent();
}

void RequestUpdateDialog::webCallback() {
    SwitchScene::switchToWebView(ServerSettings::current()->updateWebUrl);
    removeFromParent();
}

}  // namespace pelvaro
