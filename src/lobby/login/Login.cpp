#include "lobby/login/Login.h"

#include <fmt/format.h>

#include "core/net/WebCommands.h"
#include "core/net/WorkerThreads.h"
#include "core/net/requests/AccountRequests.h"
#include "core/platform/Device.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SharedPreferences.h"
#include "core/session/SoundMode.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Text.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "lobby/login/AccountChecks.h"
#include "lobby/login/LoginForm.h"
#include "lobby/login/QuickPlayDialog.h"
#include "lobby/login/StoredLogin.h"
#include "lobby/rooms/InviteToPlayDialog.h"
#include "ui/Ui.h"

namespace pelvaro {
namespace {

using Device = SharedDataManager;

/// Asks the server to choose the name of a fresh device's first account.
constexpr auto kFirstQuickName = "_1";
constexpr int kSocialLoginFromHere = 0;
constexpr auto kOffline =
    "Hiện máy của bạn đang không kết nối mạng.\nHãy bật Wifi/3G để kết nối và thực hiện lại sau!";

SessionManager& session() {
    return SessionManager::getInstance();
}

}  // namespace

Ref<Login> Login::scene(int reason) {
    session().initSessionState();
    return make<Login>(reason);
}

Login::Login(int reason) : EventScene(Registration::Manual) {
    setTag(static_cast<int>(SceneTag::Login));
    social_.setEventListener(this);
    applySoundMode();
    form_ = add(make<LoginForm>(LoginForm::Actions{
        .logIn = [this] { doLogin(); },
        .registerAccount = [this] { doRegister(); },
        .logInSocially = [this] { doLoginFacebook(); },
        .forgotPassword = [this] { ForgotPasswordDialog::showDialog(this, form_->getNameBox().getText()); },
        .callHotline = [this] { ask("Bạn chắc chắn muốn gọi cho \nngười trợ giúp?", kCallHotline); },
    }));
    InviteToPlayDialog::stopIgnoringInvitations();
    session().loadAccountList();

    if (reason == SwitchScene::kLoggedInElsewhere) {
        showToast("Tài khoản của bạn bị đăng nhập từ máy khác!", 1, 4);
        session().resetNetworkThread();
    } else if (reason == SwitchScene::kConnectionLost) {
        showToast("Không kết nối được đến máy chủ!", 1, 4);
    } else {
        plainStart_ = true;
    }
}

void Login::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    applySoundMode();
    ServerSettings::getInstance().reloadData();
    session().socialCheckByte = SessionManager::kNoSocialCheckByte;
    if (StoredLogin::isRemembered() && session().isAutoLogin())
        logInAutomatically();
    else if (plainStart_)
        QuickPlayDialog::showDialog(this);
}

void Login::logInAutomatically() {
    const auto& saved = session().savedAccounts;
    if (saved.empty()) {
        registerWithPara(kFirstQuickName, Device::getEmailAddress());
        quickRegistration_ = true;
        return;
    }
    EditBox& name = form_->getNameBox();
    EditBox& password = form_->getPasswordBox();
    if (name.getText().empty() || password.getText().empty()) {
        name.setText(saved.front().name);
        password.setText(saved.front().password);
    }
    if (!name.getText().empty() && !password.getText().empty()) doLogin();
}

void Login::update(float seconds) {
    EventScene::update(seconds);
    ServerSettings& settings = ServerSettings::getInstance();
    if (!settings.isLoaded()) return;
    settings.clearLoaded();
    if (const auto values = settings.values(); !values->informText.empty())
        showAlertDialog(values->informText);
}

void Login::backCallback() {
    Director::getInstance().end();
}

void Login::onActionTimeout(int /*elapsedMs*/) {
    refuse("Không kết nối được đến máy chủ.", 1, 3);
    session().resetNetworkThread();
    // The server may have moved.
    RemoteHTTPWorkerThread::getInstance().queue(std::make_shared<LoadServerSettingsCommand>(nullptr));
}

void Login::doLogin() {
    isLogin_ = true;
    if (social_.getFBLoginFrom() == kSocialLoginFromHere) social_.doLogout();
    session().setAutoLogin(false);
    const std::string& name = form_->getNameBox().getText();
    if (name.empty()) return showToast(account::kNameMissing, 1, 4);
    if (!NetworkReachabilityChecker::networkAvailable())
        return AlertDialog::showAlertDialog(
            this,
            "Hiện máy của bạn đang không kết nối mạng, hãy bật Wifi/3G để kết nối và thực hiện lại sau!");
    loginWithPara(name, form_->getPasswordBox().getText());
}

void Login::doRegister() {
    getToast().unshow();
    const std::string& typedName = form_->getNameBox().getText();
    const std::string& password = form_->getPasswordBox().getText();
    const std::string problem =
        account::checkRegistration(typedName, password, form_->getRetypeBox().getText());
    if (!problem.empty()) return showToast(problem, 0);

    const std::string name = account::getValidatedName(typedName);
    if (isEasyPassword(name, password))
        return ask("Mật khẩu của bạn rất dễ đoán. \nBạn có muốn đặt lại mật khẩu bảo mật hơn không?",
                   kEasyNewPassword);
    if (!NetworkReachabilityChecker::networkAvailable()) return showToast(kOffline, 2);
    if (name != typedName)
        return proposeName(
            fmt::format(
                "Tên đăng nhập chứa ký tự không hợp lệ.\nBạn muốn tạo tên đăng nhập là: {} phải không?",
                name),
            name);
    registerWithPara(name, password);
}

void Login::doLoginFacebook() {
    isLogin_ = true;
    if (!NetworkReachabilityChecker::networkAvailable()) return AlertDialog::showAlertDialog(this, kOffline);
    social_.doLogin();
}

std::string Login::buildClientInfo() {
    return fmt::format("{};{}", Device::buildClientInfo(), SharedPreferences::getSocketSettingLastUpdate());
}

void Login::awaitAnswer() {
    startReceivingEvents();
    showBusy();
}

void Login::loginWithPara(const std::string& name, const std::string& password) {
    isLogin_ = true;
    awaitAnswer();
    session().login(name, password, buildClientInfo());
}

void Login::registerWithPara(const std::string& name, const std::string& password) {
    isLogin_ = false;
    awaitAnswer();
    session().registerPlayer(name, password, buildClientInfo(), Device::getContentProviderId(),
                             Device::getMacAddress(), Device::getSubContentProvider());
}

void Login::forgotPassword(const std::string& name) {
    if (name.empty()) return showToast("Bạn cần nhập tên đăng nhập để khôi phục mật khẩu!", 1, 5);
    form_->getNameBox().setText(name);
    awaitAnswer();
    session().requestForgotPassword(name, Device::getClientId());
}

void Login::onFBLogin(SocialStatus status, const std::string& token, const std::string& socialId,
                      const std::string& /*name*/) {
    if (status == SocialStatus::Cancelled) return;
    if (status != SocialStatus::Success)
        return AlertDialog::showAlertDialog(this,
                                            "Login Facebook lỗi!\n Xin vui lòng đăng nhập vào facebook apps "
                                            "trên thiết bị của bạn và thử lại!",
                                            kSocialLoginFailed);
    socialToken_ = token;
    socialId_ = socialId;
    awaitAnswer();
    social_.setFBLoginFrom(kSocialLoginFromHere);
    send<LoginFacebookCommand>(socialToken_, socialId_, buildClientInfo(), Device::getContentProviderId(),
                               Device::getMacAddress(), Device::getSubContentProvider());
}

void Login::onFacebookLink(const std::string& name, const std::string& password) {
    showBusy();
    send<LinkFacebookCommand>(socialToken_, socialId_, name, password, buildClientInfo());
}

void Login::onRegistFacebookAccount() {
    isLogin_ = false;
    showBusy();
    send<RegisterFacebookCommand>(socialToken_, socialId_, buildClientInfo(), Device::getContentProviderId(),
                                  Device::getMacAddress(), Device::getSubContentProvider());
}

void Login::ask(const std::string& question, DialogCode code) {
    add(ConfirmDialog::createWithText(question))->setView(this, code);
}

void Login::proposeName(const std::string& question, const std::string& name) {
    HMQCommon::CMDialog::createConfirmDialog(question, this, {int{kProposedName}, name})->showDialog(this);
}

void Login::okCallback(int code) {
    if (code == kCallHotline) PhoneDialer::dial(ServerSettings::current()->phoneNumber);
}

void Login::cancelCallback(int code) {
    switch (code) {
        // "No, I do not want a safer password."
        case kEasyNewPassword:
            return registerWithPara(form_->getNameBox().getText(), form_->getPasswordBox().getText());
        case kEasyPassword: return checkVersion();
        case kUpdateAvailable: return onLoginSuccess(reply_.name, reply_.password);
        case kSocialLoginFailed: return Director::getInstance().end();
    }
}

void Login::onClosed(BaseDialog* dialog) {
    if (dialog == userConfigDialog_.get()) userConfigDialog_.reset();
}

void Login::onDialogClose(HMQCommon::CMDialog& dialog) {
    if (!dialog.getDialogResult()) return;
    const auto& name = std::get<std::string>(dialog.getCallbackParams().back());
    form_->getNameBox().setText(name);
    registerWithPara(name, form_->getPasswordBox().getText());
}

}  // namespace pelvaro
