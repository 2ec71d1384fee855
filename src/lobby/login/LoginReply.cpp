#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/net/wire/Request.h"
#include "core/platform/FacebookLog.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Text.h"
#include "core/session/model/VersionManager.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "lobby/login/LobbyIcons.h"
#include "lobby/login/Login.h"
#include "lobby/login/LoginForm.h"
#include "lobby/login/RequestUpdateDialog.h"
#include "lobby/login/StoredLogin.h"
#include "ui/dialogs/AlertDialog.h"

namespace pelvaro {
namespace {

// Login types.
constexpr int kWithBonusNews = 1;
constexpr int kWithoutPaymentsOrInvites = -1;
constexpr int kWithoutPayments = -2;

constexpr auto kPreviewVersionUnset = "99.99.99";
constexpr int kLinked = 1;
/// By the result of a link or a social registration, from `kLinked` on.
constexpr std::array kLinkResults = {"",
                                     "",
                                     "Tài khoản facebook đã liên kết vào tài khoản khác.",
                                     "Tài khoản đã được liên kết tới một tài khoản Facebook khác!",
                                     "Bạn không được link vào tài khoản facebook",
                                     "Tên đăng nhập hoặc mật khẩu không đúng. Vui lòng nhập lại!"};

SessionManager& session() {
    return SessionManager::getInstance();
}

template <class... More>
void logAccountEvent(const std::string& name, const More&... more) {
    FacebookLog::logEvent(name, {{"cpId", std::to_string(SharedDataManager::getContentProviderId())},
                                 {"pakageName", SharedDataManager::getAppId()},
                                 {"version", kClientVersion},
                                 more...});
}

void readSeat(BufferReader& in) {
    session().gameId = in.readAs<GameId>();
    session().roomId = in.readByte();
    session().tableId = in.readByte();
    session().roomType = getRoomTypeById(session().roomId);
}

}  // namespace

int Login::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::LoginSuccess: onLoginReply(in); break;
        case Event::LoginFailure: onLoginFailure(); break;
        case Event::NameTaken: onNameTaken(in); break;
        case Event::TooManyRegistrations:
            refuse("Đăng ký không thành công.\nSố lượng đăng kí trên cùng 1 máy đã vượt quá giới hạn.", 2, 5);
            break;
        case Event::DeviceLocked:
            refuse("Điện thoại của bạn đã bị khóa, hãy liên lạc admin để được trợ giúp!", 1, 5);
            break;
        case Event::ForgotPasswordFailure:
            refuse("Bạn cần nhập chính xác tên đăng nhập đã đăng ký ở trên điện thoại này!", 1, 3);
            break;
        case Event::ForgotPasswordSuccess: onPasswordRecovered(in.readString()); break;
        case Event::AccountSetup: onSocialAnswer(in); break;
        default: break;
    }
    return 1;
}

void Login::onLoginReply(BufferReader& in) {
    closeBusy();
    quickRegistration_ = false;
    const int loginType = in.readByte();
    reply_.showBonusNews = loginType == kWithBonusNews;
    reply_.bonusType = in.readByte();
    const int money = in.readInt32();
    const bool kickRight = in.readByte() == 1;
    reply_.name = in.readString();
    reply_.password = in.readString();
    // Half a reply must not replace the saved credentials.
    if (in.hasOverrun()) return onActionTimeout(0);

    Player& player = session().getPlayer();
    player.setName(reply_.name);
    player.setPassword(reply_.password);
    player.money = money;
    logAccountEvent("login");
    savePassword(reply_.name, reply_.password);
    session().kickRight = kickRight;
    session().paymentsEnabled = shouldShowVietnamePayment(loginType);
    session().canInviteFacebookFriends = loginType != kWithoutPaymentsOrInvites;

    in.readByte();  // reserved
    reply_.inGame = in.readByte() == 1;
    if (reply_.inGame) readSeat(in);
    readFeatureSetting(in);
    readMainScreenIcons(in);

    form_->getNameBox().setText(reply_.name);
    form_->getPasswordBox().setText(reply_.password);
    if (!isEasyPassword(reply_.name, reply_.password)) return checkVersion();
    AlertDialog::showAlertDialog(this,
                                 "Mật khẩu hiện tại của bạn rất dễ đoán.\nBạn nên thay đổi mật khẩu khi đăng "
                                 "nhập thành công vào hệ thống!",
                                 kEasyPassword);
}

bool Login::shouldShowVietnamePayment(int loginType) {
    const std::string& name = session().getPlayer().getName();
    const auto settings = ServerSettings::current();
    if (areEqualIgnoreCase(name, "test") || areEqualIgnoreCase(name, "testbc")) return false;
    if (settings->previewVersion == kPreviewVersionUnset) return false;
    if (settings->alwaysShowPayment) return true;
    if (loginType == kWithoutPayments || loginType == kWithoutPaymentsOrInvites) return false;
    StoredLogin::showHotline();
    return true;
}

// Seven bits a byte, the low ones first; the top bit says that more follow.
void Login::readFeatureSetting(BufferReader& in) {
    std::uint64_t mask = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint64_t group = in.readUnsignedByte();
        mask |= (group & 0x7F) << shift;
        if (group < 0x80) break;
    }
    session().featureMask = mask;
}

void Login::readMainScreenIcons(BufferReader& in) {
    const int count = in.readUnsignedByte();
    const auto offered = readList(in, count, &BufferReader::readAs<GameId>);
    session().setLeaderBoardItems(offered);
    LobbyIcons icons = LobbyIcons::build(offered, session().paymentsEnabled);
    session().screenIcons = std::move(icons.ids);
    session().setThongBaoPos(icons.noticesPosition);
}

void Login::savePassword(const std::string& name, const std::string& password) {
    session().addAccountToList(name, password);
    const bool remembered = StoredLogin::isRemembered();
    StoredLogin::setName(remembered ? name : "");
    StoredLogin::setPassword(remembered ? password : "");
    StoredLogin::noteLoggedIn();
    session().setFacebookLogedIn(social_.isFacebookLogedIn());
}

void Login::checkVersion() {
    const auto prompt = [this](const char* text, DialogCode code) {
        add(RequestUpdateDialog::createWithText(text))->setView(this, code);
    };
    const auto settings = ServerSettings::current();
    switch (VersionManager::compareVersion(kClientVersion, settings->version, settings->minVersion)) {
        case VersionStatus::UpToDate: return onLoginSuccess(reply_.name, reply_.password);
        case VersionStatus::UpdateAvailable:
            return prompt("Đã có phiên bản mới hơn, hãy cập nhật để có trải nghiệm tốt hơn!",
                          kUpdateAvailable);
        case VersionStatus::UpdateRequired:
            return prompt("Phiên bản hiện tại đã quá cũ, bạn cần cập nhật!", kUpdateRequired);
    }
}

void Login::onLoginSuccess(const std::string& name, const std::string& password) {
    stopReceivingEvents();
    log::info("Login successfully...");
    // The second time moves an account that was new to the list to its front.
    savePassword(name, password);
    if (reply_.inGame) {
        navigateToGameTable();
    } else if (ServerSettings::current()->hideMainItem) {
        session().joinGame(GameId::Xeng);
        SwitchScene::switchToXengScreen();
    } else if (isLogin_) {
        SwitchScene::switchToMainScreen(reply_.showBonusNews, reply_.bonusType);
    } else {
        logAccountEvent("register",
                        FacebookLog::Parameter{"registerMoney", std::to_string(session().getPlayer().money)});
        SwitchScene::switchToChooseAvatarScreen(true, reply_.showBonusNews, reply_.bonusType);
    }
}

void Login::onLoginFailure() {
    refuse("Tên hoặc mật khẩu không đúng. Vui lòng thử lại!", 1, 5);
}

void Login::onNameTaken(BufferReader& in) {
    const bool silent = quickRegistration_;
    endAttempt();
    if (silent) return;
    const std::string proposal = in.readByteOr(0) == 1 ? in.readString() : "";
    if (proposal.empty()) return showToast("Tên của bạn đã có trong hệ thống. Hãy chọn một tên khác!");
    proposeName("Tên của bạn đã có người đăng ký. Để đăng ký bạn có thể dùng tên:\n" + proposal, proposal);
}

void Login::onPasswordRecovered(const std::string& password) {
    endAttempt();
    form_->getPasswordBox().setText(password);
    if (auto* dialog = ForgotPasswordDialog::getInstance()) dialog->removeFromParent();
    AlertDialog::showAlertDialog(this, "Mật khẩu hiện thời của bạn là:" + password);
}

void Login::onSocialAnswer(BufferReader& in) {
    closeBusy();
    const auto action = in.readAs<AccountAction>();
    if (action == AccountAction::NewSocialAccount) {
        isLogin_ = false;
        if (userConfigDialog_) userConfigDialog_->removeFromParent();
        userConfigDialog_ = add(UserConfigDialog::create(in.readString(), true)).get();
        return userConfigDialog_->setDialogEventListener(this);
    }
    if (!userConfigDialog_) return;
    const int result = in.readByteOr(0);
    if (action == AccountAction::SocialUnverified)
        userConfigDialog_->processResultAndClose(result == kLinked,
                                                 "Không kiểm tra được tài khoản facebook. Hãy thử lại.");
    else if (action == AccountAction::Link && result >= kLinked &&
             result - kLinked < std::ssize(kLinkResults))
        userConfigDialog_->processResultAndClose(result == kLinked, kLinkResults[result - kLinked]);
}

void Login::endAttempt() {
    quickRegistration_ = false;
    session().closeConnection();
    closeBusy();
}

void Login::refuse(const std::string& text, int lines, float seconds) {
    endAttempt();
    showToast(text, lines, seconds);
}

}  // namespace pelvaro
