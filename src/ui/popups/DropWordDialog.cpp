#include "ui/popups/DropWordDialog.h"

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "ui/Layout.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr float kBottomMargin = 0.03f;

bool isSeated() {
    return SessionManager::getInstance().tableId >= 0;
}

}  // namespace

DropWordDialog::DropWordDialog(const std::string& text) {
    const Size size = panelSizeFor(addMessage(text));
    initWithBackground(kStandardPanel, size.width, size.height);
    addButton("Thôi", isSeated() ? 0 : 0.8f, [this] { cancelCallback(); });
    if (!isSeated()) addButton("Xem", -0.8f, [this] { okCallback(); });

    // The notice stands in the lower part of the window, where the event screen leaves the letters it tells
    // of in sight above it.
    const float lowered = getPanel().y - ui::height(kBottomMargin);
    for (const auto& child : getChildren()) child->setPosition(child->getPosition() - Vec2{0, lowered});
}

void DropWordDialog::okCallback() {
    removeFromParent();
    if (!isSeated()) SwitchScene::switchToDropWordScreen();
}

}  // namespace pelvaro
