/*
 * Lets the player pick friends and invite them for a bonus. Friends come page by page from the
 * social service, wait in pending_ while the server says which may still be invited, and become
 * cells once updateUI() runs. Pages are fetched until enough friends are waiting or the cursor
 * runs out, and again when the grid is pulled past its end. Ticked friends go to the invitation
 * popup, its result to the server, and the server's event pays the bonus and refreshes the grid.
 * The session's flag for invitations left is checked along the way.
 */
#include "social/socialnetwork/FacebookFriendScene.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/net/requests/SocialRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/SocialCheck.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "ui/Ui.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

constexpr char kDefaultEmpty[] =
    "Tất cả bạn bè trên Facebook của bạn\nđã nhận được lời mời từ Pelvaro.\nHoặc bạn không có bạn bè nào "
    "trên Facebook.";
constexpr char kUsedUp[] = "Bạn đã dùng hết lượt mời bạn Facebook hôm nay.\nHãy quay lại ngày mai!";
constexpr char kNoMoreFriends[] = "Danh sách bạn bè của bạn đã hết";
constexpr char kDefaultPicture[] = "avar_default_fb.png";
constexpr std::int8_t kNoneLeft = -1;
constexpr std::int8_t kMayInvite = 1;
constexpr int kAdvertPlacement = 5;
constexpr float kGridHeight = 0.6f;  // of the window

SessionManager& session() {
    return SessionManager::getInstance();
}

/// Five to a row, and no larger than lets two whole rows fill the grid, so that at rest no row of names is
/// cut by its bottom edge on a wide window.
float cellSide() {
    // A 960 by 640 window gives min(172.8, 192), so 172; at 1280 by 640 the height decides and the
    // side is 192.
    return std::floor(std::min(ui::width(0.18f), kGridHeight * ui::height() / 2));
}

}  // namespace

// One flag for the class: set when a further page is asked for, and cleared when that page has
// failed, has come back empty or has been answered for by the server. Until then scrolling cannot
// start another fetch.
bool FacebookFriendScene::loading_ = false;

// A cell.

FriendFacebookCell::FriendFacebookCell(const FriendFacebookInfo& info, float side)
    : info_(info), pictureSide_(0.7f * side) {
    setContentSize({side, side});
    const Ref<Texture> cached =
        info_.pictureUrl.empty() ? nullptr : TextureCache::getInstance().getTextureForKey(info_.pictureUrl);
    picture_ = cached ? Sprite::createWithTexture(cached) : Sprite::create(kDefaultPicture);
    add(picture_).fitInside(pictureSide_, pictureSide_).at(side / 2, 0.58f * side);
    ui::paragraph(*this, info_.friendName, ui::height(0.03f), side).at(side / 2, 0.15f * side);
    tick_ = ui::picture(*this, "check.png").fitHeight(0.3f * side).at(0.78f * side, 0.78f * side).hidden();
    // The address is asked for as the network gave it, and the picture is kept under that same address.
    if (!cached && !info_.pictureUrl.empty())
        http::send({.url = info_.pictureUrl}, *this,
                   [this](const http::Response& response) { onPicture(response); });
}

void FriendFacebookCell::onPicture(const http::Response& response) {
    if (response.status == 0 && response.error.empty()) return log::debug("No Response");
    if (!response.succeeded()) {
        log::debug("response failed");
        return log::debug("error buffer: {}", response.error);
    }
    if (Ref<Texture> texture = TextureCache::getInstance().addImage(response.body, info_.pictureUrl)) {
        picture_->setTexture(texture);
        // Fitted again because the new texture may have another size than the default picture.
        place(picture_).fitInside(pictureSide_, pictureSide_);
    }
}

void FriendFacebookCell::setTicked(bool ticked) {
    ticked_ = ticked;
    tick_->setVisible(ticked);
}

// The screen.

FacebookFriendScene::FacebookFriendScene()
    : social_(FacebookService::create(ServerSettings::current()->fbAppId)) {
    social_->setEventListener(this);
    ui::backdrop(*this);
    addHeader("Mời bạn Facebook");
    getToast().setPosition(ui::point(0.5f, 0.8f));
    const float h = ui::height();
    inviteButton_ =
        add(CommonButton::create("Mời", [this] { invite(); })).at(ui::width(0.5f) + 0.43f * h, 0.78f * h);
    inviteButton_->setEnabled(false);
    counter_ = ui::label(*this, {}, 0.04f * h).at(ui::width(0.5f) - 0.43f * h, 0.78f * h);
    showTickedCount();
    grid_ = add(GXMultiColumnTableView::create({ui::width(0.9f), ui::height(kGridHeight)}))
                .at(ui::width(0.05f), ui::height(0.05f));
    grid_->setCellTouchedCallback([this](int index) { cellTouched(index); });
    grid_->setScrollCallback([this] { scrollViewDidScroll(); });
    ui::bar(*this, {ui::width(0.9f), 1}, colors::kGray).at(ui::width(0.5f), ui::height(0.68f));
    emptyView_ = ui::label(*this, kDefaultEmpty, 0.06f * h).at(ui::width(0.5f), ui::height(0.4f)).hidden();
    emptyView_->setAlignment(Align::Center);
    FacebookLog::logEvent("switchscreen", "screenName", "facebookfriend");
}

void FacebookFriendScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    FacebookService::showFacebookAds(kAdvertPlacement, 50, 70);
    if (!session().canInviteFacebookFriends) return showEmptyView(kUsedUp);
    showBusy();
    social_->selectFacebookFriendToInvite(true, kPageSize);
}

// A page with friends goes on to the server check without clearing loading_, so a fetch that set
// it still blocks the next one. An empty page marks the end: what is still pending is shown, or
// the empty view if there is nothing at all. Of the unsuccessful statuses only a failure shows a
// message.
void FacebookFriendScene::onFBFriendListReturn(SocialStatus status,
                                               const std::vector<FriendFacebookInfo>& friends,
                                               const std::string& cursor) {
    closeBusy();
    if (status != SocialStatus::Success) {
        // A page that failed is no longer being fetched.
        loading_ = false;
        if (status == SocialStatus::Failure)
            showEmptyView(social_->hasGrantedUserFriends()
                              ? kDefaultEmpty
                              : "Bạn không cho phép ứng dụng\nnhận danh sách bạn bè facebook.");
        return;
    }
    if (!friends.empty()) {
        cursor_ = cursor;
        return removeInvitedFriends(friends);
    }
    loading_ = false;
    cursor_.clear();
    if (cells_.empty() && pending_.empty()) return showEmptyView();
    showToast(kNoMoreFriends, 0, 3);
    morePages_ = false;
    updateUI();
}

// pendingKeys_ holds just this page's names, in the order they are sent, because the answer refers
// to them by position. pending_ keeps growing across pages until updateUI() empties it.
void FacebookFriendScene::removeInvitedFriends(const std::vector<FriendFacebookInfo>& page) {
    pendingKeys_.clear();
    for (const FriendFacebookInfo& info : page) {
        if (!session().isFBInvitableFriend(info.friendName)) continue;
        pendingKeys_.push_back(info.friendName);
        pending_.push_back(info);
    }
    showBusy();
    session().sendGetInvitedFacebookFriends(social_->getFBId(), pendingKeys_);
}

int FacebookFriendScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::InvitedFriends: onInvitedFriendsReturn(in); break;
        case Event::InviteBonus: onInviteBonus(in); break;
        case Event::DeviceAlreadyRewarded:
            AlertDialog::showAlertDialog(this, "Bạn không được thưởng. Thiết bị này đã nhận thưởng rồi!");
            break;
        default: break;
    }
    return 1;
}

void FacebookFriendScene::onInvitedFriendsReturn(BufferReader& in) {
    loading_ = false;
    closeBusy();
    if (!in.isReadable()) return;
    const std::int8_t count = in.readByte();
    session().canInviteFacebookFriends = count != kNoneLeft;
    if (count == kNoneLeft) {
        cells_.clear();
        emptyView_->setString(kUsedUp);
        return updateUI();
    }
    // After the count comes one byte per name, in the order of pendingKeys_. With three names and
    // a count of 2, bytes 1 and 0 keep the first friend, drop the second from pending_ and leave
    // the third untouched. A count below zero or above the number of names is clamped, so the
    // index stays in range.
    const std::size_t answered =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(count, 0)), pendingKeys_.size());
    for (std::size_t i = 0; i < answered && in.isReadable(); ++i) {
        const std::string& key = pendingKeys_[i];
        if (in.readByte() == kMayInvite) {
            session().resetFBInvitedFriend(key);
            continue;
        }
        if (!session().isFBInvitableFriend(key)) continue;
        session().saveFBInvitedFriend(key);
        const auto found = std::ranges::find(pending_, key, &FriendFacebookInfo::friendName);
        if (found != pending_.end()) pending_.erase(found);
    }
    // Too few friends are waiting after the check, so another page is fetched before they are
    // shown. loading_ was cleared above, or loadNextFacebookFriends() would return at once.
    if (std::ssize(pending_) < kPageSize && morePages_)
        loadNextFacebookFriends(kPageSize);
    else
        updateUI();
}

// A request goes out only with invitations left and a cursor to continue from. An empty cursor
// ends the paging and settles what is seen: the pending friends, a toast over the existing cells,
// or the empty view.
void FacebookFriendScene::loadNextFacebookFriends(int count) {
    if (loading_) return;
    if (!session().canInviteFacebookFriends) {
        morePages_ = false;
        return showEmptyView(kUsedUp);
    }
    if (cursor_.empty()) {
        morePages_ = false;
        // Friends that came with the last page still wait to be shown.
        if (!pending_.empty()) return updateUI();
        if (!cells_.empty()) return showToast(kNoMoreFriends, 0, 3);
        return showEmptyView();
    }
    loading_ = true;
    showBusy();
    social_->getFriendsFromFB(true, cursor_, count);
}

void FacebookFriendScene::scrollViewDidScroll() {
    if (!morePages_ || cursor_.empty()) return;
    // At the end of the list the offset equals the maximum, so the difference is how far the grid
    // has been pulled beyond it. At a height of 640 a pull of more than 64 asks for the next page.
    const float beyondEnd = grid_->getContentOffset().y - grid_->maxContainerOffset().y;
    if (beyondEnd > ui::height(0.1f)) loadNextFacebookFriends(kPageSize);
}

void FacebookFriendScene::updateUI() {
    if (!session().canInviteFacebookFriends) return showEmptyView(kUsedUp);
    for (const FriendFacebookInfo& info : pending_)
        cells_.push_back(make<FriendFacebookCell>(info, cellSide()));
    // Walks backwards: erase() returns the position after the removed cell, and the decrement then
    // moves to the one before it. With cells A, B, C and B removed, the iterator goes to C and
    // then to A, so none is skipped.
    for (auto cell = cells_.end(); cell != cells_.begin();) {
        --cell;
        if (!session().isFBInvitableFriend((*cell)->getInfo().friendName)) cell = cells_.erase(cell);
    }
    // These friends are cells now; left here, they would be added a second time by the next call.
    pending_.clear();
    reloadGrid();
    showTickedCount();
    if (!cells_.empty()) {
        counter_->setVisible(true);
        emptyView_->setVisible(false);
        return;
    }
    if (cursor_.empty()) return showEmptyView();
    loadNextFacebookFriends(kPageSize);
}

// An empty text selects the default message. The cells are cleared too, so that the grid, the
// count and the invite button agree with the empty view.
void FacebookFriendScene::showEmptyView(const std::string& text) {
    cells_.clear();
    emptyView_->setString(text.empty() ? kDefaultEmpty : text);
    counter_->setVisible(false);
    emptyView_->setVisible(true);
    reloadGrid();
    showTickedCount();
}

void FacebookFriendScene::reloadGrid() {
    const Vec2 offset = grid_->getContentOffset();
    // Measured before the new cells are set, since the start moves as the list grows. If it goes
    // from -200 to -700, an offset of 0 becomes -500, which is still 200 past the start.
    const float oldStart = grid_->minContainerOffset().y;
    const int before = grid_->getCellCount();
    grid_->setCells({cells_.begin(), cells_.end()}, {cellSide(), cellSide()});
    if (before == 0 || cells_.empty()) return;
    // The rows that were in view stay in view, and a page that arrives is then shown coming up below them.
    const Vec2 kept{offset.x, offset.y + grid_->minContainerOffset().y - oldStart};
    grid_->setContentOffset(kept);
    if (grid_->getCellCount() <= before) return;
    // One row less than the view, so that a row already seen stays visible after the scroll; the
    // cap below stops it at the end of the list.
    const float step = grid_->getViewSize().height - cellSide();
    grid_->setContentOffsetInDuration({kept.x, std::min(kept.y + step, grid_->maxContainerOffset().y)}, 0.4f);
}

int FacebookFriendScene::tickedCount() const {
    return static_cast<int>(std::ranges::count_if(cells_, &FriendFacebookCell::isTicked));
}

void FacebookFriendScene::showTickedCount() {
    const int ticked = tickedCount();
    counter_->setString(fmt::format("Bạn đã chọn: {}/{}", ticked, kMostInvited));
    inviteButton_->setEnabled(ticked > 0);
}

// The limit applies only to a cell about to be ticked, so unticking still works when it has been
// reached.
void FacebookFriendScene::cellTouched(int index) {
    if (index < 0 || index >= std::ssize(cells_)) return;
    FriendFacebookCell& cell = *cells_[static_cast<std::size_t>(index)];
    if (!cell.isTicked() && tickedCount() >= kMostInvited)
        return showToast(fmt::format("Bạn chỉ được phép mời tối đa {} người chơi!", kMostInvited), 1, 3);
    cell.setTicked(!cell.isTicked());
    showTickedCount();
}

// inviteIds and sentKeys_ are filled side by side, so entry i of both belongs to the same friend.
// The ids go to the popup, while the names are kept for the report to the server and for
// onInviteBonus().
void FacebookFriendScene::invite() {
    if (!session().canInviteFacebookFriends) return;
    sentKeys_.clear();
    std::vector<std::string> inviteIds;
    for (const auto& cell : cells_) {
        if (!cell->isTicked() || std::ssize(inviteIds) == kMostInvited) continue;
        inviteIds.push_back(cell->getInfo().inviteId);
        sentKeys_.push_back(cell->getInfo().friendName);
    }
    if (!inviteIds.empty()) social_->showInviteFriendPopup(inviteIds);
}

void FacebookFriendScene::onFBFriendInvited(SocialStatus status,
                                            const std::map<std::string, std::string>& invited) {
    if (status == SocialStatus::Cancelled) return;
    if (status != SocialStatus::Success || invited.empty())
        return showToast("Hiện tại hệ thống không thể gửi lời mời facebook, xin vui lòng thử lại sau!", 0, 3);
    std::vector<std::string> returned;
    for (const auto& [key, text] : invited) returned.push_back(text);
    showBusy();
    send<SendInvitedFacebookFriendToServerCommand>(social_->getFBId(), returned, sentKeys_,
                                                   decode(session().socialCheckByte));
}

// The event holds the number of valid invitations and then the byte for invitations left, so they
// must be read in that order. With 5 sent, 3 valid and a bonus of 100, the player gets 300 and
// sees the longer message; with all 5 valid, the short one with 500.
void FacebookFriendScene::onInviteBonus(BufferReader& in) {
    closeBusy();
    const int valid = in.readInt32();
    session().canInviteFacebookFriends = in.readByte() != kNoneLeft;
    if (valid < 1) {
        AlertDialog::showAlertDialog(this, "Bạn đã được nhận thưởng cho những lời mời này rồi.");
    } else {
        const int amount = valid * ServerSettings::current()->fbivfBonus;
        session().getPlayer().increaseMoney(amount);
        updateMoneyUI();
        const int sent = static_cast<int>(sentKeys_.size());
        AlertDialog::showAlertDialog(
            this,
            valid < sent
                ? fmt::format("Bạn đã gửi đi {} lời mời. {} trong số đó là hợp lệ. Bạn được thưởng {} xu!",
                              sent, valid, amount)
                : fmt::format("Bạn vừa được thưởng {} xu.", amount));
    }
    // All the sent names are recorded, also those that earned nothing. While invitations are left,
    // updateUI() then asks the session about each cell again and drops those that can no longer be
    // invited.
    for (const std::string& key : sentKeys_) session().saveFBInvitedFriend(key);
    sentKeys_.clear();
    updateUI();
}

void FacebookFriendScene::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchToFacebookScreen(true);
}

}  // namespace pelvaro
