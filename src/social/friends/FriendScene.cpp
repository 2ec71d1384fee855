/*
 * Runs a two-tab screen over one shared table: the friend list fetched from the server, and a
 * search by name. Choosing another tab resizes the table and either sends a request or clears the
 * rows; the answer comes back through onCustomEvent, which refills records_ and rebuilds rows_
 * from it. Accepting or removing a player then changes rows_ while records_ keeps its order, so
 * each row carries its record's index as a tag. The open tab and the last search live in the
 * session, and onEnterTransitionDidFinish restores them.
 */
#include "social/friends/FriendScene.h"

#include "core/net/requests/SocialRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/TableView.h"
#include "lobby/rooms/PlayerMenuDialog.h"
#include "social/friends/FriendTableCell.h"
#include "ui/Ui.h"
#include "ui/kit/CMEditBox.h"
#include "ui/screen/HeaderBar.h"

namespace pelvaro {
namespace {

using FriendTab = SessionState::FriendTab;

constexpr char kNoFriends[] = "Không có bạn bè nào";

SessionManager& session() {
    return SessionManager::getInstance();
}

// Each read moves the buffer on, so the fields have to be taken in this order. They go into locals
// first because the order in which function arguments are evaluated is not fixed in C++.
FriendInfo readFriend(BufferReader& in) {
    const bool online = in.readByte() == 1;
    const auto prospect = in.readAs<Prospect>();
    const int money = in.readInt32();
    std::string name = in.readString();
    const std::int8_t avatar = in.readByte();
    FriendInfo player = FriendInfo::create(std::move(name), money, avatar, online, prospect);
    player.setGameId(in.readAs<GameId>());
    return player;
}

// The search row takes a second header-high strip. In a window 800 high with a header of 100, the
// table is 700 high on the list tab and 600 on the search tab.
float listHeight(bool searching) {
    return ui::height() - (searching ? 2 : 1) * HeaderBar::height();
}

}  // namespace

FriendScene::FriendScene() {
    ui::backdrop(*this);
    tabs_ = add(make<TabHeader>(
                    std::vector<std::string>{"Danh sách bạn", "Tìm bạn"}, [this] { backCallback(); },
                    [this](int tab) { onTab(tab); }))
                .z(1);
    list_ = add(TableView::create({ui::width(), listHeight(false)}));
    list_->setCellTouchedCallback([this](int index) { rowTouched(index); });
    addSearchRow();
    status_ = ui::label(*this, {}, ui::height(0.06f)).at(ui::center()).hidden();
    FacebookLog::logEvent("switchscreen", "screenName", "friend");
}

void FriendScene::addSearchRow() {
    searchRow_ = add(Node::create()).z(1);
    // The middle of the second header-high strip from the top, the one listHeight(true) leaves
    // free.
    const float y = ui::height() - 1.5f * HeaderBar::height();
    searchBox_ = HMQCommon::CMEditBox::create({ui::width(0.5f), ui::height(0.08f)}, "editbox_bg.png",
                                              ui::height(0.04f), {}, colors::kGray, {}, colors::kBlack);
    searchBox_->setMaxLength(20);
    searchBox_->setReturnCallback([this] { search(); });
    // The box is half the window wide and centred, so it runs from 0.25 to 0.75 of the width. The
    // label ends at 0.24 and the button starts at 0.77.
    const float boxLeft = ui::width(0.25f);
    searchRow_->add(searchBox_).at(ui::width(0.5f), y);
    ui::label(*searchRow_, "Nhập tên: ", ui::height(0.048f))
        .anchor(1, 0.5f)
        .at(boxLeft - ui::width(0.01f), y);
    searchRow_->add(CommonButton::create("Tìm kiếm", [this] { search(); }))
        .anchor(0, 0.5f)
        .at(ui::width(0.77f), y);
    searchRow_->setVisible(false);
}

void FriendScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    // On the first entry tab_ is still -1, so onTab gets past its same-tab check and fills the
    // screen. A saved value other than Search, None included, opens the list.
    if (session().friendScreenTab == FriendTab::Search) {
        onTab(kSearch);
        searchBox_->setText(session().lastFriendSearch);
        search();
    } else {
        onTab(kList);
    }
}

void FriendScene::onTab(int tab) {
    tabs_->selectTab(tab);
    session().friendScreenTab = tab == kSearch ? FriendTab::Search : FriendTab::List;
    status_->setVisible(false);
    // Touching the open tab again only hides the status text; it neither sends a request nor
    // clears the rows.
    if (tab == tab_) return;
    tab_ = tab;
    tab == kSearch ? showSearch() : showList();
}

void FriendScene::showList() {
    searchRow_->setVisible(false);
    searchBox_->unfocus();
    list_->setContentSize({ui::width(), listHeight(false)});
    showBusy();
    send<GetFriendCommand>();
}

// The rows go, but the records stay until the next answer.
void FriendScene::showSearch() {
    searchRow_->setVisible(true);
    list_->setContentSize({ui::width(), listHeight(true)});
    rows_.clear();
    reload();
}

void FriendScene::search() {
    const std::string name = searchBox_->getText();
    // Returns before the session is written, so an empty name never replaces the last search and
    // nothing is sent.
    if (name.empty()) return showStatus("Bạn cần nhập tên để tìm kiếm");
    status_->setVisible(false);
    session().lastFriendSearch = name;
    showBusy();
    send<FriendSearchByUsernameCommand>(name);
}

void FriendScene::showStatus(const std::string& text) {
    status_->setString(text);
    status_->setVisible(true);
}

int FriendScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        // Both answers hold the same kind of records, so one handler reads either. It picks the
        // text for an empty result by the open tab.
        case Event::FriendList:
        case Event::FriendSearchResult: onListReturn(in); break;
        case Event::FriendRequestSent: showToast("Gửi yêu cầu kết bạn thành công"); break;
        case Event::FriendAccepted: onAccepted(in.readString()); break;
        case Event::FriendRemoved: onRemoved(in.readString()); break;
        case Event::JoinFriendFailure:
            // The player would otherwise wait behind the indicator until the connection is given up.
            closeBusy();
            showToast("Không thể chơi cùng");
            break;
        default: break;
    }
    return 1;
}

void FriendScene::onListReturn(BufferReader& in) {
    closeBusy();
    records_ = readList(in, readFriend);
    rows_.clear();
    for (std::size_t index = 0; index < records_.size(); ++index) {
        auto row = make<FriendTableCell>(*this, records_[index]);
        row->setTag(static_cast<int>(index));
        rows_.push_back(std::move(row));
    }
    reload();
    if (records_.empty()) showStatus(tab_ == kList ? kNoFriends : "Không tìm thấy kết quả nào");
}

// A cell lays itself out once, in its constructor, so the old row is dropped and a new one is made
// from the updated record. The new row goes to the end: with three different names, accepting
// record 0 leaves rows tagged 1, 2, 0.
void FriendScene::onAccepted(const std::string& name) {
    closeBusy();
    removeFirstRow(name);
    for (std::size_t index = 0; index < records_.size(); ++index) {
        FriendInfo& record = records_[index];
        if (record.getName() != name) continue;
        record.setProspect(Prospect::Friend);
        auto row = make<FriendTableCell>(*this, record);
        row->setTag(static_cast<int>(index));
        rows_.push_back(std::move(row));
    }
    reload();
}

// Only the row goes. The record stays in records_, because erasing it would shift the indices
// tagged on the other rows. A name without a row leaves the table as it is.
void FriendScene::onRemoved(const std::string& name) {
    closeBusy();
    const std::size_t before = rows_.size();
    removeFirstRow(name);
    if (rows_.size() == before) return;
    reload();
    if (rows_.empty()) showStatus(kNoFriends);
}

void FriendScene::removeFirstRow(const std::string& name) {
    const auto found = std::ranges::find(rows_, name, &FriendTableCell::getName);
    if (found != rows_.end()) rows_.erase(found);
}

// The table gets a new list built from rows_, so a change to rows_ shows only after this call.
void FriendScene::reload() {
    list_->setCells({rows_.begin(), rows_.end()}, FriendTableCell::size());
}

void FriendScene::rowTouched(int index) {
    if (index < 0 || index >= std::ssize(rows_)) return;
    // The place in the table is not the record's index once a row has been moved or removed, so
    // the tag is used. With rows tagged 1, 2, 0, touching place 2 opens record 0. A negative tag
    // would become a huge unsigned value and fail the check below.
    const auto record = static_cast<std::size_t>(rows_[static_cast<std::size_t>(index)]->getTag());
    if (record >= records_.size()) return;
    const FriendInfo& player = records_[record];
    // A player who has asked to be a friend gets the friend's menu too, since only Stranger is
    // told apart.
    const int relation =
        player.prospect != Prospect::Stranger ? PlayerMenuDialog::kFriend : PlayerMenuDialog::kStranger;
    addChild(PlayerMenuDialog::create(player.getName(), relation), zorder::kDialog);
}

void FriendScene::backCallback() {
    // Clearing the tab makes the next visit open the list. The last search text stays in the
    // session.
    session().friendScreenTab = FriendTab::None;
    stopReceivingEvents();
    SwitchScene::switchToPreviousScreen();
}

}  // namespace pelvaro
