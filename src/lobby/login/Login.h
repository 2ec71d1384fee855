#pragma once

#include "core/platform/FacebookService.h"
#include "lobby/login/ForgotPasswordDialog.h"
#include "lobby/login/ILoginView.h"
#include "lobby/login/UserConfigDialog.h"
#include "ui/kit/CMDialog.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class LoginForm;

/// The first screen, and the one that a lost session returns to. It logs in by itself where it can.
/// Login.cpp holds what it asks of the server, and LoginReply.cpp what it does with the answers.
class Login : public EventScene,
              public IConfirmDialogView,
              public IForgotPasswordView,
              public ILoginView,
              public FacebookEventListener,
              public UserConfigEventListener,
              public HMQCommon::CMDialogEventListener {
public:
    /// Starts a fresh session. `reason` is one of `SwitchScene`'s.
    static Ref<Login> scene(int reason);
    explicit Login(int reason);

    std::string screenName() const override { return "LoginScreen"; }
    LoginForm& getForm() const { return *form_; }
    void update(float seconds) override;
    void backCallback() override;
    void onActionTimeout(int elapsedMs) override;
    int onCustomEvent(const QZEvent& event) override;

    void loginWithPara(const std::string& name, const std::string& password) override;
    void registerWithPara(const std::string& name, const std::string& password) override;
    void forgotPassword(const std::string& name) override;
    void onFBLogin(SocialStatus status, const std::string& token, const std::string& socialId,
                   const std::string& name) override;
    void onFacebookLink(const std::string& name, const std::string& password) override;
    void onRegistFacebookAccount() override;

    void okCallback(int code) override;
    void cancelCallback(int code) override;
    void onClosed(BaseDialog* dialog) override;
    void onDialogClose(HMQCommon::CMDialog& dialog) override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    enum DialogCode {
        kEasyNewPassword = 12,
        kCallHotline,
        kEasyPassword,
        kUpdateAvailable,
        kUpdateRequired,
        kProposedName,
        kSocialLoginFailed,
    };

    /// What the routing needs of the login reply.
    struct Reply {
        std::string name;
        std::string password;
        bool showBonusNews = false;
        std::int8_t bonusType = 0;
        bool inGame = false;
    };

    static std::string buildClientInfo();
    void logInAutomatically();
    void doLogin();
    void doRegister();
    void doLoginFacebook();
    void awaitAnswer();
    void ask(const std::string& question, DialogCode code);
    void proposeName(const std::string& question, const std::string& name);

    void onLoginReply(BufferReader& in);
    static bool shouldShowVietnamePayment(int loginType);
    static void readFeatureSetting(BufferReader& in);
    static void readMainScreenIcons(BufferReader& in);
    void savePassword(const std::string& name, const std::string& password);
    void checkVersion();
    void onLoginSuccess(const std::string& name, const std::string& password);
    void onLoginFailure();
    void onNameTaken(BufferReader& in);
    void onPasswordRecovered(const std::string& password);
    void onSocialAnswer(BufferReader& in);
    void endAttempt();
    void refuse(const std::string& text, int lines, float seconds);

    LoginForm* form_ = nullptr;
    FacebookService social_;
    std::string socialToken_;
    std::string socialId_;
    Weak<UserConfigDialog> userConfigDialog_;
    Reply reply_;
    bool plainStart_ = false;
    /// The request in flight is a login and not a registration.
    bool isLogin_ = false;
    /// The registration in flight is a fresh device's own, about which the player is not troubled.
    bool quickRegistration_ = false;
};

}  // namespace pelvaro
