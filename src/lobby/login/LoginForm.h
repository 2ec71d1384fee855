#pragma once

#include "engine/Layer.h"

namespace pelvaro {

class EditBox;
namespace HMQCommon {
class CMTabView;
}  // namespace HMQCommon

/// The widgets of the login screen, laid out on a 1920 x 1080 frame that is fitted into the window.
class LoginForm : public Layer {
public:
    struct Actions {
        Callback logIn;
        Callback registerAccount;
        Callback logInSocially;
        Callback forgotPassword;
        Callback callHotline;
    };

    explicit LoginForm(Actions actions);

    EditBox& getNameBox() const { return *nameBox_; }
    EditBox& getPasswordBox() const { return *passwordBox_; }
    EditBox& getRetypeBox() const { return *retypeBox_; }

private:
    enum Tab { kLoginTab, kRegisterTab };

    void addFrame();
    void addTabs(const Rect& border);
    void addLoginTab();
    void addSocialButton();
    void addVersionAndHotline();
    void chainReturnKeys();
    EditBox* addField(const std::string& placeholder, const std::string& text, int row, bool masked);
    void addMainButton(Tab tab, const std::string& caption, Callback onPress);
    /// The middle of a row of the form, counted upwards from the centre one.
    Vec2 rowCenter(int row) const;

    Actions actions_;
    Vec2 center_;
    Node* panel_ = nullptr;
    HMQCommon::CMTabView* tabs_ = nullptr;
    EditBox* nameBox_ = nullptr;
    EditBox* passwordBox_ = nullptr;
    EditBox* retypeBox_ = nullptr;
};

}  // namespace pelvaro
