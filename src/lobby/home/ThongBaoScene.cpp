/*
 * Shows the notices as a table and opens the touched one in the web view. Entering the scene first
 * gets the event page, then asks the server for the list; the answer comes back through
 * `onCustomEvent`, where `readNotice` joins the server's fields with the title and address found
 * in that page. `notices_` and the table rows must keep the same order, because the number of a
 * touched row is used as an index into `notices_`.
 */
#include "lobby/home/ThongBaoScene.h"

#include "core/net/requests/LobbyRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/platform/HTMLContentLoader.h"
#include "core/session/Dates.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Text.h"
#include "engine/Http.h"
#include "lobby/Rows.h"
#include "ui/Ui.h"

namespace pelvaro {
namespace {

// The page must already be in the session, as title and address are looked up in it by id. Id,
// time and flag have to be read in this order.
EventHtmlInfo readNotice(BufferReader& in) {
    const std::string& page = SessionManager::getInstance().htmlMetaContent;
    EventHtmlInfo notice;
    notice.id = in.readInt32();
    // Milliseconds become seconds: 1500000000000 is kept as 1500000000.
    notice.time = static_cast<std::uint64_t>(in.readInt64()) / 1000;
    notice.isNew = in.readByte() == 1;
    notice.address = HTMLContentLoader::getEventHtmlUrl(page, notice.id);
    notice.title = HTMLContentLoader::getEventHtmlTitle(page, notice.id);
    return notice;
}

// A row takes a sixth of the screen height and the list 0.875 of it, so about five rows fit at
// once.
Size rowSize() {
    return {ui::width(), ui::height() / 6};
}

Ref<Node> makeRow(const EventHtmlInfo& notice) {
    const auto [width, height] = rowSize();
    // Screens narrower than 1.4 times their height get smaller text: at 4:3 the ratio is 1.33 and
    // the factor 0.2, at 16:9 it is 1.78 and the factor 0.28.
    const float fontSize = (width < ui::height(1.4f) ? 0.2f : 0.28f) * height;
    const float left = 1.25f * height;
    auto row = Node::create();
    ui::picture(*row, "icon_pelvaro.png").fitHeight(0.8f * height).at(height / 2, height / 2);
    // The width limit keeps one row height free on the right for the mark of a new notice: in a
    // row of 1000 by 100 the title starts at 125 and may take 775, so it ends by 900.
    ui::label(*row, notice.title, fontSize)
        .color({0, 174, 229})
        .maxWidth(width - left - height)
        .anchor(0, 1)
        .at(left, 0.9f * height);
    ui::label(*row, formatDate(static_cast<std::int64_t>(notice.time), "%d-%m-%Y"), fontSize)
        .anchor(0, 0)
        .at(left, 0.1f * height);
    if (notice.isNew)
        ui::picture(*row, "icon_new_msg.png").fitHeight(0.8f * height).at(width - height / 2, height / 2);
    lobby::addSeparator(*row, width);
    return row;
}

// The name is percent-encoded, since a `&` or a space in it would break the query. It is joined
// with `&` when the address already has a `?`: "p?id=3" becomes "p?id=3&user=...", while "p"
// becomes "p?user=...".
void openNotice(const EventHtmlInfo& notice) {
    send<MarkAsReadEventHtmlCommand>(notice.id);
    const std::string player = http::percentEncode(SessionManager::getInstance().getPlayer().name);
    SwitchScene::switchToWebView(notice.address + (contains(notice.address, "?") ? "&" : "?") +
                                 "user=" + player);
}

}  // namespace

ThongBaoScene::ThongBaoScene() {
    ui::backdrop(*this);
    addHeader("Thông báo");
    getToast().setPosition(ui::point(0.5f, 0.8f));
    list_ = add(TableView::create({ui::width(), ui::height(0.875f)}));
    list_->setCellTouchedCallback([this](int row) { openNotice(notices_[static_cast<std::size_t>(row)]); });
    FacebookLog::logEvent("switchscreen", "screenName", "thongbao");
}

// The busy sign stays up while both the page and the list are fetched, until `onEventHtmlsReturn`
// closes it.
void ThongBaoScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    showBusy();
    // The rows take their titles and addresses from the page, so the list is asked for once it is in.
    SessionManager::getInstance().withEventPage(*this,
                                                [](const std::string&) { send<GetEventHtmlCommand>(); });
}

int ThongBaoScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    if (Event{event.getType()} == Event::Notices) {
        BufferReader in(event);
        const int count = in.readInt32();
        onEventHtmlsReturn(readList(in, count, readNotice));
    }
    return 1;
}

// The rows are built from `notices_`, not from the parameter, which has been moved from by then.
// An empty list leaves the table without rows.
void ThongBaoScene::onEventHtmlsReturn(std::vector<EventHtmlInfo> notices) {
    closeBusy();
    notices_ = std::move(notices);
    std::vector<Ref<Node>> rows;
    for (const auto& notice : notices_) rows.push_back(makeRow(notice));
    list_->setCells(std::move(rows), rowSize());
}

void ThongBaoScene::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen();
}

}  // namespace pelvaro
