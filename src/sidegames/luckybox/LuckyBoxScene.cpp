/*
 * Offers a row of closed boxes, sends the number of the tapped one with the client id, and shows
 * what the server grants. `chosenBox_` carries the choice from the request to the reply, where it
 * tells which box to replace by an opened one. The advert is tied to the scene's transitions:
 * shown when entry ends, hidden when exit starts.
 */
#include "sidegames/luckybox/LuckyBoxScene.h"

#include "core/net/requests/SideGameRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/platform/FacebookService.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "ui/Layout.h"
#include "ui/dialogs/AlertDialog.h"

namespace pelvaro {
namespace {

constexpr char kOpened[] = "luckybox_opened.png";

/// Where the native advert stands while the boxes show.
constexpr int kAdvertPlacement = 3;
constexpr int kAdvertWidth = 50;
constexpr int kAdvertHeight = 20;

}  // namespace

// A fifth of 0.9 makes each box 0.18 of the screen width; as the centres are 0.2 apart, a gap of
// 0.02 remains.
LuckyBoxScene::LuckyBoxScene() : boxWidth_(0.9f * ui::width() / kBoxes) {
    ui::backdrop(*this, "luckybox_bg.png");
    menu_ = add(Menu::create()).at(0, 0);
    addHeader("Chiếc hộp may mắn");

    const int fontSize = static_cast<int>(boxWidth_) / 5;
    // Stands midway between the row of boxes and the top of the screen: 0.5 + 0.5 * 0.33 = 0.665
    // of the height.
    message_ = ui::label(*this, "Hãy chọn 1 chiếc hộp may mắn", static_cast<float>(fontSize), Face::Bold)
                   .at(ui::width(0.5f), ui::height(0.5f) + 0.5f * getStartY());

    // Boxes count from 1 here, and that number is both the tag and what is sent, while `getStartX`
    // counts from 0. The lambda copies `box`, since the loop variable is gone by the time of a
    // tap.
    for (int box = 1; box <= kBoxes; ++box) {
        menu_
            ->add(MenuItemImage::create("luckybox_closed.png", "luckybox_closed.png",
                                        [this, box] { requestLuckyNumber(static_cast<std::int8_t>(box)); }))
            .fitWidth(boxWidth_)
            .at(getStartX(box - 1), getStartY())
            .tag(box);
    }
    FacebookLog::logEvent("switchscreen", "screenName", "luckybox");
}

Ref<Scene> LuckyBoxScene::scene() {
    return make<LuckyBoxScene>();
}

float LuckyBoxScene::getStartX(int index) {
    // Box 0 is centred at 0.42 / 5 = 0.084 of the width, box 4 at 0.884.
    return ui::width() / kBoxes * (static_cast<float>(index) + 0.42f);
}

float LuckyBoxScene::getStartY() {
    return ui::height(0.33f);
}

void LuckyBoxScene::onEnterTransitionDidFinish() {
    // The screen base's entry step is left out on purpose: only the advert comes on.
    FacebookService::showFacebookAds(kAdvertPlacement, kAdvertWidth, kAdvertHeight);
}

void LuckyBoxScene::onExitTransitionDidStart() {
    FacebookService::hideFacebookAds();
}

void LuckyBoxScene::requestLuckyNumber(std::int8_t box) {
    // Has to be kept before the reply comes, because `onLuckyBoxResult` reads only a flag and an
    // amount, no box number.
    chosenBox_ = box;
    showBusy();
    send<RequestLuckyBoxCommand>(box, SharedDataManager::getClientId());
}

int LuckyBoxScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    closeBusy();
    if (Event{event.getType()} == Event::LuckyBoxResult) {
        BufferReader in(event);
        onLuckyBoxResult(in);
    }
    return 1;
}

void LuckyBoxScene::onLuckyBoxResult(BufferReader& in) {
    // The flag comes before the amount on the wire, so these two reads can't change places.
    const bool granted = in.readByte() != 0;
    const int amount = in.readInt32();
    if (!granted) {
        showAlertDialog(
            "Bạn không được thưởng. Thiết bị này đã nhận thưởng hôm nay rồi. Xin vui lòng trở lại vào ngày "
            "mai để "
            "nhận thưởng.");
        return;
    }
    // With `chosenBox_` still 0 there is no box to open and the picture is skipped, though the
    // amount is credited all the same. Removing the menu item also means that this box can't be
    // tapped again.
    if (chosenBox_ >= 1 && chosenBox_ <= kBoxes) {
        menu_->removeChildByTag(chosenBox_);
        ui::picture(*this, kOpened).fitWidth(boxWidth_).at(getStartX(chosenBox_ - 1), getStartY());
    }
    SessionManager::getInstance().getPlayer().increaseMoney(amount);
    message_->setString("Chúc mừng bạn. Bạn được thưởng " + std::to_string(amount) +
                        "$.\nHãy quay lại vào ngày mai để nhận thêm phần thưởng!");
}

void LuckyBoxScene::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchBackToFreeGoldScreen();
}

}  // namespace pelvaro
