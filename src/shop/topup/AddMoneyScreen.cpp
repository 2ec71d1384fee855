/*
 * Shows one payment panel at a time and turns presses on it into a server request or a composed
 * text message. The header and the first panel are built in the constructor, while the carrier
 * options are requested once the transition has finished. Their answer lands in options_, which
 * the message panel, the outage warning and the card top-up read. Card presses come back through
 * napteh and message presses through selecttninahn; the store panel deals with the store by
 * itself.
 */
#include "shop/topup/AddMoneyScreen.h"

#include "core/net/requests/ShopRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/Device.h"
#include "core/platform/FacebookLog.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "shop/topup/IAPLayer.h"
#include "shop/topup/ScratchCardPanel.h"
#include "shop/topup/TextMessagePanel.h"
#include "ui/Layout.h"
#include "ui/TopUpWords.h"
#include "ui/screen/HeaderBar.h"

namespace pelvaro {
namespace {

using namespace topUpWords;

constexpr int kPanelTag = 999;

std::int8_t carrierOfSim() {
    const std::string networkCode = SharedDataManager::gettolceMNC();
    if (networkCode == "01") return carrier::kMobi;
    // Any code other than "01" and "02", an empty one included, counts as kVt.
    return networkCode == "02" ? carrier::kVina : carrier::kVt;
}

}  // namespace

AddMoneyScreen::AddMoneyScreen() {
    ui::backdrop(*this);
    initHeaderButton();
    // Needs initHeaderButton to have run: it leaves tabs_ null when payments are off, and that
    // null picks the store as the only panel.
    showPanel(tabs_ ? Tab::Card : Tab::Store);
    FacebookLog::logEvent("switchscreen", "screenName", "naptien");
}

void AddMoneyScreen::initHeaderButton() {
    if (!SessionManager::getInstance().paymentsEnabled) {
        addHeader("Nạp xu");
        return;
    }
    // The captions must keep the order of Tab, because a touched index is cast straight to it:
    // "Google Play" is index 2, Tab::Store.
    const std::vector<std::string> captions{scratchCardTitle(), textMessageTitle(), "Google Play"};
    tabs_ = add(make<TabHeader>(
        captions, [this] { backCallback(); }, [this](int tab) { onTabTouched(Tab{tab}); }));
}

void AddMoneyScreen::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    showBusy();
    SessionManager::getInstance().purchaseNode = this;
    send<GetContentProviderInfoCommand>(carrierOfSim());
}

void AddMoneyScreen::onExit() {
    // A purchase may still end after the player has left.
    auto& busyParent = SessionManager::getInstance().purchaseNode;
    // Cleared only while it still points here, so that another screen registered in the meantime
    // keeps its place.
    if (busyParent.get() == this) busyParent.reset();
    EventScene::onExit();
}

int AddMoneyScreen::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::ContentProviderInfo:
            options_.update(in);
            closeBusy();
            break;
        case Event::TopUpSuspended:
            closeBusy();
            showAlertDialog("Dịch vụ nạp tiền bằng " + scratchCard() +
                            " đang tạm ngừng hoạt động. Xin vui lòng thực hiện sau");
            break;
        default: break;
    }
    return 1;
}

void AddMoneyScreen::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchToPreviousScreen();
}

void AddMoneyScreen::onTabTouched(Tab tab) {
    if (tab == Tab::Message) warnOfMessageOutages();
    if (tab == Tab::Store && SessionManager::getInstance().isDisableAppStore())
        showToast("Nạp tiền qua GooglePlay tạm thời ngừng hoạt động.");
    else
        showPanel(tab);
    // Selects shown_ and not the touched tab: with the store disabled showPanel is skipped, and
    // the header must go back to the panel still in view.
    tabs_->selectTab(static_cast<int>(shown_));
}

void AddMoneyScreen::showPanel(Tab tab) {
    shown_ = tab;
    removeChildByTag(kPanelTag);
    add(makePanel(tab)).tag(kPanelTag);
}

Ref<Node> AddMoneyScreen::makePanel(Tab tab) {
    if (tab == Tab::Card) return make<tehcoaLayer>(*this);
    if (tab == Tab::Store) return make<IAPLayer>();
    return make<tninahnLayer>(options_.messages, [this](int option) { selecttninahn(option); });
}

// This only informs the player; onTabTouched opens the message panel whatever is found here.
void AddMoneyScreen::warnOfMessageOutages() {
    std::string names;
    for (std::int8_t code = 0; code < carrier::kCount; ++code) {
        if (options_.messageOutages[code]) names += (names.empty() ? "" : ", ") + carrierName(code);
    }
    if (names.empty()) return;
    showAlertDialog("Dịch vụ " + textMessage() + " của " + network() + " " + names +
                    " đang gặp trục trặc. Bạn có chắc chắn muốn nạp không?");
}

void AddMoneyScreen::selecttninahn(int option) {
    const MessageOption& message = options_.messages[option];
    NSMessageCompose::navigateTotninahn(message.number, message.text);
}

void AddMoneyScreen::napteh(std::int8_t carrierCode, const std::string& code, const std::string& serial) {
    // Must come before the lookups below, since operator[] of a bitset does not check its index.
    if (!carrier::isValid(carrierCode)) return;
    if (options_.cardOutages[carrierCode]) {
        return showAlertDialog("Hiện tại hệ thống " + scratchCard() + " " + carrierName(carrierCode) +
                               " bị lỗi. Xin vui lòng chờ hệ thống làm việc trở lại và nạp sau.");
    }
    // A blank field ends the attempt silently, before the busy sign is shown. An outage is
    // reported first, even when the fields are blank.
    if (code.empty() || serial.empty()) return;
    showBusy();
    send<NaptehcoaCommand>(code, serial, carrierCode);
}

}  // namespace pelvaro
