/*
 * Handles the server events of the home screen. `onCustomEvent` wraps the event in one
 * `BufferReader` and passes it to a handler, which must take the fields in the order they were
 * sent, since a read moves the reader on. What arrives goes to the shared `SessionManager`, to the
 * bars and panels, and to alerts or toasts for the player. Account answers take one step more: a
 * leading action code picks between the option flags, a rename and a link, and the last two report
 * to the settings panel.
 */
#include <fmt/format.h>

#include <array>
#include <span>

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/net/wire/Request.h"
#include "core/session/AppInfo.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/ShoppingItem.h"
#include "lobby/home/ConfigListView.h"
#include "lobby/home/GameIconListView.h"
#include "lobby/home/MainBars.h"
#include "lobby/home/MainScreen.h"

namespace pelvaro {
namespace {

/// The result of a rename or a link that succeeded. Failures count on from it.
constexpr int kAccountChanged = 1;

// Indexed by result minus 2, because 1 is success: result 7 gives entry 5, the missing new name,
// and 10 gives entry 8, the name already taken. Entries must keep their places, as removing one
// would shift the later texts to other codes.
constexpr std::array kRenameFailures = {
    "",
    "",
    "",
    "",
    "",
    "Bạn chưa nhập tên mới",
    "Tên mới không hợp lệ",
    "Tên đăng nhập không được chứa admin,quantri,Pelvaro.",
    "Tên đã tồn tại trong hệ thống. Vui lòng lựa chọn tên khác.",
};

// Uses the same offset: result 3 gives entry 1, a facebook account linked elsewhere, and 6 gives
// entry 4, a wrong name or password.
constexpr std::array kLinkFailures = {
    "",
    "Tài khoản facebook đã liên kết vào tài khoản khác.",
    "Tài khoản bạn chọn đã liên kết vào tài khoản facebook khác.",
    "Bạn không được link vào tài khoản facebook",
    "Tên hoặc mật khẩu tài khoản liên kết không đúng.",
};

// Results outside the table are dropped without telling the panel. The cast to an unsigned type
// lets one comparison cover both ends: result 0 becomes -2, which wraps to a huge index, and 11
// becomes 9, just past the nine rename texts.
void reportFailure(ConfigListView& settings, std::span<const char* const> texts, int result) {
    const auto index = static_cast<std::size_t>(result - kAccountChanged - 1);
    if (index < texts.size()) settings.onUserConfigCompleted(false, texts[index]);
}

// The order is the wire code, counted from 0. A value put in between would renumber those after
// it.
enum class Referral : std::int8_t {
    Rewarded,
    SecondAccount,
    AlreadyNamed,
    TooLate,
    Unknown,
    Oneself,
    OverQuota
};

/// Empty for a code without a meaning.
std::string readReferralResult(BufferReader& in) {
    // Two codes carry more data, read only in their own case: an int32 amount for `Rewarded`, and
    // for `TooLate` one byte of hours that fills both places of `{0}`. A code outside the enum
    // matches no case and reaches the empty return, and `onCustomEvent` then shows no alert.
    switch (in.readAs<Referral>()) {
        case Referral::Rewarded:
            return fmt::format("Người giới thiệu bạn đã được thưởng {}$", in.readInt32());
        case Referral::SecondAccount:
            return "Đây là nick thứ 2 bạn đăng ký trên cùng 1 máy. Người giới thiệu bạn không được thưởng.";
        case Referral::AlreadyNamed:
            return "Đã có người giới thiệu bạn và nhận thưởng rồi, người giới thiệu chỉ được thưởng 1 lần "
                   "duy nhất";
        case Referral::TooLate:
            return fmt::format(
                "Thưởng này chỉ được áp dụng trong vào {0} tiếng, sau khi bạn đăng nhập. "
                "Đã quá {0} tiếng. Người giới thiệu bạn không được thưởng.",
                int{in.readByte()});
        case Referral::Unknown: return "Người giới thiệu bạn không tồn tại.";
        case Referral::Oneself: return "Bạn không thể là người giới thiệu chính bạn.";
        case Referral::OverQuota:
            return "Người giới thiệu bạn đã giới thiệu quá số lượng bạn cho phép trong ngày. "
                   "Người giới thiệu bạn không được thưởng.";
    }
    return {};
}

// The reads stand in statements of their own because C++ leaves open in which order call arguments
// are evaluated; inside the call, id, title and content could be mixed up.
void storeAppPromotion(BufferReader& in) {
    const std::string appId = in.readString();
    const std::string title = in.readString();
    const std::string content = in.readString();
    SessionManager::getInstance().setAppInvitePromotion(appId, title, content);
}

// Three flag bytes in a fixed order; a byte other than 1 counts as no.
void storeAccountOptions(BufferReader& in) {
    auto& session = SessionManager::getInstance();
    session.hasNoPassword = in.readByte() == 1;
    session.mayLinkAccount = in.readByte() == 1;
    session.mayRename = in.readByte() == 1;
}

}  // namespace

// The base class gets the event first, and the result is 1 whether or not a case here matched.
int MainScreen::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::JoinGameSuccess: onJoinGameSuccess(in.readAs<GameId>()); break;
        case Event::MainProfile: onProfileInfoReturn(in); break;
        case Event::AccountSetup: onAccountConfigReturn(in); break;
        case Event::AppPromotion: storeAppPromotion(in); break;
        case Event::InstallReward:
        case Event::RecommendedAppReward: {
            // The id has to leave the buffer before the amount, hence the local instead of two
            // reads in one call.
            const std::string appId = in.readString();
            processBonusInstalledNewApp(appId, in.readInt32());
            break;
        }
        case Event::ReferralResult:
            if (const auto text = readReferralResult(in); !text.empty()) showAlertDialog(text);
            break;
        case Event::PasswordChanged:
            settings_->onUserConfigCompleted(true);
            showAlertDialog("Thay đổi mật khẩu thành công");
            break;
        // Only the busy sign is closed here; unlike after a success, the settings panel is not
        // told that the change is over.
        case Event::WrongOldPassword:
            closeBusy();
            showAlertDialog("Bạn nhập mật khẩu cũ bị sai, hãy kiểm tra lại");
            break;
        case Event::PromotionAlreadyUsed:
            showAlertDialog("Bạn không được thưởng vì bạn đã sử dụng khuyến mại trên thiết bị này rồi");
            break;
        case Event::DeviceAlreadyRewarded:
            showAlertDialog("Bạn không được thưởng. Thiết bị này đã nhận thưởng rồi!");
            break;
        case Event::RateAppReward:
            showAlertDialog(fmt::format("Bạn vừa được thưởng {} xu.", in.readInt32()));
            break;
        default: break;
    }
    return 1;
}

// The game id is stored before the switch, so the session already names the game when the next
// screen starts. Events are stopped before it too, so that this screen does not go on handling
// them while it is replaced.
void MainScreen::onJoinGameSuccess(GameId game) {
    closeBusy();
    SessionManager::getInstance().gameId = game;
    stopReceivingEvents();
    SwitchScene::switchToGameScreen();
}

// The avatar byte is read even if the shop has no such item, as skipping it would misalign the
// fields that follow; an unknown one leaves the present picture alone. The notice count and
// `dropWordWeek` are an optional tail, and a shorter message leaves their old values.
void MainScreen::onProfileInfoReturn(BufferReader& in) {
    auto& session = SessionManager::getInstance();
    header_->showUnreadMail(in.readByte());
    const std::int8_t avatar = in.readByte();
    if (ShoppingItemManager::getInstance().hasItem(avatar)) {
        session.getPlayer().avatar = avatar;
        header_->showAvatar(avatarPicture(avatar));
    }
    if (in.isReadable()) games_->setNoticeUnreadNumber(in.readInt32());
    if (in.isReadable()) session.dropWordWeek = in.readByte();
}

// The app is marked as rewarded before the amount is looked at, so a refusal marks it too. An
// amount below 1 is the refusal: 0 shows the text and leaves the money alone, while 500 adds 500
// and refreshes the balance on screen.
void MainScreen::processBonusInstalledNewApp(const std::string& appId, int amount) {
    if (const AppInfo* app = AppInfo::create(appId)) app->setRewardReceived(true);
    if (amount < 1)
        return showAlertDialog("Bạn không được thưởng vì bạn đã sử dụng khuyến mãi trên thiết bị này rồi");
    SessionManager::getInstance().getPlayer().increaseMoney(amount);
    updateMoneyUI();
    showAlertDialog(fmt::format("Bạn vừa được thưởng {}$", amount));
}

// Closes the busy sign for any action, known or not. `onLinkResult` gets the reader as well as the
// result, because a successful link has the new balance right behind the result byte.
void MainScreen::onAccountConfigReturn(BufferReader& in) {
    closeBusy();
    switch (in.readAs<AccountAction>()) {
        case AccountAction::Options: return storeAccountOptions(in);
        case AccountAction::Rename: return onRenameResult(in.readByte());
        case AccountAction::Link: return onLinkResult(in.readByte(), in);
        default: break;
    }
}

void MainScreen::onRenameResult(int result) {
    if (result != kAccountChanged) return reportFailure(*settings_, kRenameFailures, result);
    showToast("Bạn đã đổi tên thành công");
    settings_->onUserConfigCompleted(true);
}

// On success the int32 that follows replaces the player's money, where an install reward adds to
// it. After a failure nothing more is read.
void MainScreen::onLinkResult(int result, BufferReader& in) {
    if (result != kAccountChanged) return reportFailure(*settings_, kLinkFailures, result);
    showToast("Bạn đã liên kết tài khoản thành công");
    SessionManager::getInstance().getPlayer().money = in.readInt32();
    updateMoneyUI();
    settings_->onUserConfigCompleted(true);
}

}  // namespace pelvaro
