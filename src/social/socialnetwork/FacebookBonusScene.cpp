/*
 * Runs the social bonus screen: a list of two or three rows whose taps lead to a like bonus, the
 * friend screen or a login. The layer decides whether an action may go ahead and sends the
 * request; the scene receives the server's answer as an event, updates the player's money or flags
 * and tells the layer when to show the tick. They share the stored like flag and the session's
 * invitation state. The layer finds its screen through its parent, so it can show toasts only once
 * it has been added.
 */
#include "social/socialnetwork/FacebookBonusScene.h"

#include <fmt/format.h>

#include "core/net/requests/SocialRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SharedPreferences.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/SocialCheck.h"
#include "engine/SettingsStore.h"
#include "engine/TableView.h"
#include "lobby/Rows.h"
#include "ui/Ui.h"
#include "ui/screen/HeaderBar.h"

namespace pelvaro {
namespace {

constexpr char kLikedKey[] = "FBLikeFanPage";
constexpr char kFanPageOpenedKey[] = "isOpennedUrl";
constexpr int kInvitationsForBonus = 20;
constexpr int kAdvertPlacement = 6;
constexpr int kLoginFromHere = 1;
constexpr char kAlreadyRewarded[] = "Bạn không được thưởng. Thiết bị này đã nhận thưởng rồi!";
constexpr char kNeedsLogin[] = "Bạn cần đăng nhập facebook!";
constexpr char kNoInvitationsLeft[] =
    "Bạn đã dùng hết lượt mời bạn Facebook hôm nay.\nHãy quay lại ngày mai!";

// The values double as positions in rows_, and so as the index that a table touch delivers. The
// login row may be left out, so it has to stay last or the others would shift.
enum Row { kLike = 0, kInvite = 1, kLogin = 2 };

SessionManager& session() {
    return SessionManager::getInstance();
}

float rowHeight() {
    return ui::height() / 8;
}

// Null when the node has no parent or the parent is not a BaseScene, so callers must check.
BaseScene* screenOf(Node& node) {
    return dynamic_cast<BaseScene*>(node.getParent());
}

}  // namespace

// The rows need social_ to decide on the login row, and the table needs the finished rows, so this
// order matters. For a user who is already logged in, the invitation state is asked for at once;
// the answer reaches the scene as Event::InvitedFriends.
FacebookLayer::FacebookLayer() : social_(FacebookService::create(ServerSettings::current()->fbAppId)) {
    social_->setEventListener(this);
    initIconList();
    list_ = add(TableView::create({ui::width(), ui::height() - HeaderBar::height()}));
    list_->setCells(rows_, {ui::width(), rowHeight()});
    list_->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
    if (social_->isFacebookLogedIn()) session().sendGetInvitedFacebookFriends(social_->getFBId());
}

void FacebookLayer::initIconList() {
    const auto settings = ServerSettings::current();
    rows_.push_back(makeRow(kLike, "icon_like.png", "Like fanpage"));
    const float h = rowHeight();
    check_ = ui::picture(*rows_.back(), "check.png").fitHeight(0.6f * h).at(ui::width() - 0.6f * h, 0.5f * h);
    verifyLikeFanpageDone();
    // With fbivfBonus at 500 the row offers 20 * 500 = 10000$. The 20 in the text is typed out, so
    // a new kInvitationsForBonus needs a new text too.
    const std::string invite = settings->fbLike
                                   ? fmt::format("Mời bạn qua facebook. Nhận ngay {}$ / 20 lời mời",
                                                 kInvitationsForBonus * settings->fbivfBonus)
                                   : "Mời bạn qua facebook";
    rows_.push_back(makeRow(kInvite, "edit_pen.png", invite));
    if (social_->getFBLoginFrom() != 0) {
        rows_.push_back(makeRow(kLogin, "facebooklogin.png", {}));
        setLoginCaption(social_->isFacebookLogedIn());
    }
}

Ref<Node> FacebookLayer::makeRow(int index, const std::string& icon, const std::string& caption) {
    const float h = rowHeight();
    auto row = Node::create();
    row->setContentSize({ui::width(), h});
    row->setTag(index);
    ui::picture(*row, icon).fitHeight(0.6f * h).at(0.6f * h, 0.5f * h);
    ui::label(*row, caption, 0.3f * h)
        .maxWidth(ui::width() - 2.6f * h)
        .anchor(0, 0)
        .at(1.2f * h, 0.3f * h)
        .tag(kCaptionTag);
    lobby::addSeparator(*row, ui::width());
    return row;
}

// The login row is optional: without it size() is 2, which equals kLogin, and there is no caption
// to change.
void FacebookLayer::setLoginCaption(bool loggedIn) {
    if (rows_.size() <= kLogin) return;
    if (auto* caption = rows_[kLogin]->getChildByTag<Label>(kCaptionTag))
        caption->setString(loggedIn ? "Logout facebook" : "Login facebook");
}

void FacebookLayer::setLikeFanpageDone(bool done) {
    SettingsStore::getInstance().setBool(kLikedKey, done);
    check_->setVisible(done);
}

bool FacebookLayer::verifyLikeFanpageDone() {
    const bool done = SettingsStore::getInstance().getBool(kLikedKey, false);
    check_->setVisible(done);
    return done;
}

void FacebookLayer::alert(const std::string& text) {
    AlertDialog::showAlertDialog(this, text);
}

void FacebookLayer::tableCellTouched(int index) {
    switch (index) {
        case kLike: return like();
        case kInvite: return invite();
        case kLogin: return logInOrOut();
        default: break;
    }
}

// The checks go from the feature being switched on, through a bonus already taken, to being logged
// in; the first that fails explains itself and ends the tap. The tick is not set here but when the
// server's event comes back.
void FacebookLayer::like() {
    if (!ServerSettings::current()->fbLike)
        return alert("Chức năng này đang phát triển. Xin vui lòng quay lại sau!");
    if (verifyLikeFanpageDone()) return alert(kAlreadyRewarded);
    if (!social_->isFacebookLogedIn()) return alert(kNeedsLogin);
    // The first tap shows the page to like; the bonus is asked for on a later one.
    if (SharedPreferences::getIntPrefercencesWithKey(kFanPageOpenedKey) == -1) {
        // Storing 0 is what makes the next tap skip this branch, since the test looks for -1.
        SharedPreferences::storePreferencesWithKeyAndIntValue(kFanPageOpenedKey, 0);
        return FacebookService::openURLFanpage();
    }
    send<RequestLikeFacebookBonusCommand>();
}

// If the check byte is still unset, it is asked for before the scene changes, as the friend screen
// decodes it when it reports invitations.
void FacebookLayer::invite() {
    if (!social_->isFacebookLogedIn()) return alert(kNeedsLogin);
    if (!session().canInviteFacebookFriends) return alert(kNoInvitationsLeft);
    if (social_->hasGrantedUserFriends())
        if (BaseScene* screen = screenOf(*this)) screen->showBusy();
    if (session().socialCheckByte == SessionState::kNoSocialCheckByte) sendFBPrivateKey();
    SwitchScene::switchToInviteFriendFBScene();
}

void FacebookLayer::sendFBPrivateKey() {
    // The server has not yet said what to answer with: the report of no invitations asks it to.
    send<SendInvitedFacebookFriendToServerCommand>("", std::vector<std::string>{}, std::vector<std::string>{},
                                                   decode(session().socialCheckByte));
}

// Logout changes the caption at once; login leaves that to onFBLogin(), after it has succeeded.
void FacebookLayer::logInOrOut() {
    if (social_->isFacebookLogedIn()) {
        social_->doLogout();
        return setLoginCaption(false);
    }
    social_->doLogin();
}

// The token is a secret: it goes to the server and is never shown or logged.
void FacebookLayer::onFBLogin(SocialStatus status, const std::string& token, const std::string&,
                              const std::string&) {
    BaseScene* screen = screenOf(*this);
    if (status == SocialStatus::Failure && screen)
        return screen->showToast(
            "Login Facebook lỗi!\n Xin vui lòng đăng nhập vào facebook apps trên thiết bị của bạn và thử "
            "lại!",
            2, 3);
    // A cancelled login ends here silently, as does a failure when there is no screen to show a
    // toast on.
    if (status != SocialStatus::Success || token.empty()) return;
    social_->setFBLoginFrom(kLoginFromHere);
    if (screen) screen->showToast("Bạn đã đăng nhập facebook thành công.", 0, 3);
    setLoginCaption(true);
    BusyIndicator::getInstance().show(this);
    session().sendGetInvitedFacebookFriends(token);
}

FacebookBonusScene::FacebookBonusScene() {
    ui::backdrop(*this);
    addHeader("Thưởng Facebook");
    getToast().setPosition(ui::point(0.5f, 0.8f));
    FacebookLog::logEvent("switchscreen", "screenName", "facebookbonus");
}

void FacebookBonusScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    // This may run more than once for the same scene, so an old panel is taken off before a new
    // one is built from the stored state.
    if (panel_) panel_->removeFromParent();
    panel_ = add(make<FacebookLayer>());
    FacebookService::showFacebookAds(kAdvertPlacement, 50, 70);
}

int FacebookBonusScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    const auto settings = ServerSettings::current();
    switch (Event{event.getType()}) {
        // The screen base has credited the bonus already.
        case Event::LikeBonus:
            showToast(fmt::format("Bạn vừa được thưởng {} xu.", settings->fblBonus), 0, 3);
            if (panel_) panel_->setLikeFanpageDone(true);
            break;
        case Event::DeviceAlreadyRewarded:
            showToast(kAlreadyRewarded, 0, 3);
            // Stored directly as well, because setLikeFanpageDone() is not reached when there is
            // no panel.
            SettingsStore::getInstance().setBool(kLikedKey, true);
            if (panel_) panel_->setLikeFanpageDone(true);
            break;
        case Event::InviteBonus: {
            // The event carries a number of invitations, not money: 3 invitations at a bonus of
            // 100 add 300. Zero adds nothing and selects the already-rewarded text.
            const int amount = in.readInt32() * settings->fbivfBonus;
            session().getPlayer().increaseMoney(amount);
            updateMoneyUI();
            showToast(amount != 0 ? fmt::format("Bạn vừa được thưởng {} xu.", amount)
                                  : "Bạn đã được nhận thưởng cho những lời mời này rồi.",
                      0, 3);
            break;
        }
        case Event::InvitedFriends:
            closeBusy();
            // Zero allows inviting and any other value forbids it; an answer without data leaves
            // the flag as it was.
            if (in.isReadable()) session().canInviteFacebookFriends = in.readByte() == 0;
            break;
        default: break;
    }
    return 1;
}

void FacebookBonusScene::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchBackToFreeGoldScreen();
}

}  // namespace pelvaro
