/*
 * Puts a confirm dialog on a node and gives it the view and code for its answer; askToLogOut
 * merely asks, and logOut, a separate call, closes the connection before it switches scenes.
 */
#include "lobby/Questions.h"

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "ui/dialogs/ConfirmDialog.h"

namespace pelvaro::lobby {

void askToLogOut(Node& parent, IConfirmDialogView& view) {
    ask(parent, "Cảm ơn bạn đã tham gia Pelvaro.\nBạn có muốn thoát không?", view, kLogoutQuestion);
}

void logOut() {
    SessionManager::getInstance().closeConnection();
    SwitchScene::switchBackToLoginScreen();
}

void ask(Node& parent, const std::string& text, IConfirmDialogView& view, int code) {
    parent.add(ConfirmDialog::createWithText(text))->setView(&view, code);
}

}  // namespace pelvaro::lobby
