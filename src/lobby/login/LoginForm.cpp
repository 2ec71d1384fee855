#include "lobby/login/LoginForm.h"

#include "core/session/ServerSettings.h"
#include "core/session/model/VersionManager.h"
#include "lobby/login/AccountChecks.h"
#include "lobby/login/StoredLogin.h"
#include "ui/Layout.h"
#include "ui/kit/CMCheckBox.h"
#include "ui/kit/CMEditBox.h"
#include "ui/kit/CMLabelTTF.h"
#include "ui/kit/CMTabView.h"
#include "ui/kit/CMUtility.h"

namespace pelvaro {

using namespace HMQCommon;

namespace {

constexpr Size kFrame{1920, 1080};
constexpr float kRowHeight = 140;
constexpr float kHalfRowWidth = 438;
constexpr float kTextSize = 46;
constexpr float kCaptionSize = 50;
constexpr float kMargin = 50;
/// Leaves room for the tabs, however tall the window is.
constexpr float kHighestLift = 160;
constexpr Color kMainCaptionColor{182, 119, 0};
constexpr Color kFootnoteColor{2, 175, 234};

}  // namespace

LoginForm::LoginForm(Actions actions) : actions_(std::move(actions)) {
    addFrame();
    const Rect border = ui::picture(*panel_, "LoginTabBorder.png")
                            .anchor(1, 0)
                            .at(kFrame.width - 30, 25 + std::min(ui::height(0.1f), kHighestLift))
                            ->getBoundingBox();
    center_ = border.center();
    addTabs(border);

    nameBox_ = addField("Tên đăng nhập", StoredLogin::getName(), 2, false);
    passwordBox_ = addField("Mật khẩu", StoredLogin::getPassword(), 1, true);
    addLoginTab();
    retypeBox_ = addField("Nhập lại mật khẩu", {}, 0, true);
    tabs_->addTabChild(kRegisterTab, retypeBox_);
    addMainButton(kRegisterTab, "ĐĂNG KÝ", actions_.registerAccount);
    addSocialButton();
    addVersionAndHotline();
    chainReturnKeys();
    tabs_->selectTab(StoredLogin::hasEverLoggedIn() ? kLoginTab : kRegisterTab);
}

void LoginForm::addFrame() {
    ui::picture(*this, "LoginBngIPad.png").fitWidth(ui::width()).at(ui::center());
    auto panel = add(Sprite::create(CMUtility::isWideScreen() ? "LoginBng.png" : "clean.png"));
    panel->setContentSize(kFrame);
    panel_ = panel.fitInside(ui::width(), ui::height()).at(ui::center());
}

void LoginForm::addTabs(const Rect& border) {
    tabs_ = panel_->add(CMTabView::create("LoginTab.png", "LoginTabSelected.png")).z(1);
    const auto addTab = [&](Tab tab, const char* caption, float side) {
        CMButton* button = tabs_->createTab(tab);
        tabs_->setTabCaption(tab, caption, kCaptionSize);
        button->setPosition(center_.x + side * button->getWidth() / 2,
                            border.maxY() + button->getHeight() / 2 - 6);
    };
    addTab(kLoginTab, "ĐĂNG NHẬP", -1);
    addTab(kRegisterTab, "ĐĂNG KÝ", 1);
}

void LoginForm::addLoginTab() {
    auto remember = panel_->add(
        CMCheckBox::create("LoginCheckboxSelected.png", "LoginCheckbox.png", "Nhớ mật khẩu", kTextSize));
    remember.at(center_.x - kHalfRowWidth + remember->getWidth() / 2, center_.y);
    remember->setChecked(StoredLogin::isRemembered());
    remember->setCallback([box = remember.get()] { StoredLogin::setRemembered(box->isChecked()); });
    tabs_->addTabChild(kLoginTab, remember.get());

    auto forgot = panel_->add(CMLabelTTF::create("Quên mật khẩu?", {}, kTextSize));
    forgot.anchor(1, 0.5f).at(center_.x + kHalfRowWidth, center_.y)->setCallback(actions_.forgotPassword);
    tabs_->addTabChild(kLoginTab, forgot.get());

    addMainButton(kLoginTab, "ĐĂNG NHẬP", actions_.logIn);
}

void LoginForm::addSocialButton() {
    auto button = panel_->add(CMButton::create("ĐĂNG NHẬP VỚI FACEBOOK", "LoginBtnFacebook.png",
                                               "LoginBtnFacebookPress.png", {}, kCaptionSize));
    button.at(rowCenter(-2))->setCallback(actions_.logInSocially);
    // The left end is the icon's.
    Label& caption = *button->getCaption();
    caption.setPositionX(button->getContentSize().width - 25 - caption.getScaledSize().width / 2);
}

void LoginForm::addVersionAndHotline() {
    ui::label(*panel_, std::string("v") + kClientVersion, kCaptionSize)
        .color(kFootnoteColor)
        .anchor(0, 1)
        .at(kMargin, kFrame.height - 28);
    // A hotline without a number would only be a caption.
    const std::string number = ServerSettings::current()->phoneNumber;
    if (!StoredLogin::isHotlineShown() || number.empty()) return;
    const Rect caption = ui::label(*panel_, "Hotline: ", kTextSize)
                             .color(kFootnoteColor)
                             .anchor(0, 0)
                             .at(kMargin, 20)
                             ->getBoundingBox();
    panel_->add(CMLabelTTF::create(number, {}, kTextSize))
        .color(kFootnoteColor)
        .anchor(0, 0)
        .at(caption.maxX(), caption.y)
        ->setCallback(actions_.callHotline);
}

void LoginForm::chainReturnKeys() {
    nameBox_->setReturnCallback([this] { passwordBox_->focus(); });
    passwordBox_->setReturnCallback(
        [this] { tabs_->getSelectedTab() == kLoginTab ? actions_.logIn() : retypeBox_->focus(); });
    retypeBox_->setReturnCallback(actions_.registerAccount);
}

EditBox* LoginForm::addField(const std::string& placeholder, const std::string& text, int row, bool masked) {
    auto box = panel_->add(
        CMEditBox::create("LoginText.png", kTextSize, placeholder, colors::kGray, text, colors::kWhite));
    box->setMaxLength(account::kMaxLength);
    box->setPassword(masked);
    return box.at(rowCenter(row)).get();
}

void LoginForm::addMainButton(Tab tab, const std::string& caption, Callback onPress) {
    auto button = panel_->add(
        CMButton::create(caption, "LoginBtnOrange.png", "LoginBtnOrangePress.png", {}, kCaptionSize));
    button.at(rowCenter(-1))->setCallback(std::move(onPress));
    button->getCaption()->setFace(Face::Bold);
    button->setTextColor(kMainCaptionColor, colors::kWhite, colors::kGray);
    tabs_->addTabChild(tab, button.get());
}

Vec2 LoginForm::rowCenter(int row) const {
    return {center_.x, center_.y + row * kRowHeight};
}

}  // namespace pelvaro
