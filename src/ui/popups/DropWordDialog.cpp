#include "ui/popups/DropWordDialog.h"

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

bool isSeated() {
    return SessionManager::getInstance().tableId >= 0;
}

}  // namespace

DropWordDialog::DropWordDialog(const std::string& text) {
    const Size size = panelSizeFor(addMessage(text));
    initWithBackground(kStandardPanel, size.width, size.height);
    addButton("Thôi", isSeated() ? 0 : 0.8f, [this] { cancelCallback(); });
    if (!isSeated()) addButton("Xem", -0.8f, [this] { okCallback(); });
}

void DropWordDialog::okCallback() {
    removeFromParent();
    if (!isSeated()) SwitchScene::switchToDropWordScreen();
}

}  // namespace pelvaro
