/*
 * Shows one player's details and, when that player is the one of this session, lets them be
 * changed. Field edits stay in hidden edit boxes until the update button sends them together.
 * Renaming and account linking each run as a short exchange: a tap checks the name or logs in, a
 * command goes out through ServerSuggestCommand, the busy indicator covers the wait, and a result
 * callback reports the outcome. Those callbacks live outside the layer, so it has to clear them
 * when it goes. A field's row number is the index shared by its caption, label, box and initial
 * value.
 */
#include "social/profile/ThongtinLayer.h"

#include "core/net/requests/ServerSuggestCommand.h"
#include "core/net/requests/SocialRequests.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "core/session/model/PlayerClassifier.h"
#include "core/session/model/ShoppingItem.h"
#include "core/session/model/Text.h"
#include "social/profile/ProfileReplies.h"
#include "social/profile/ProfileScene.h"
#include "ui/Ui.h"
#include "ui/kit/CMEditBox.h"

namespace pelvaro {
namespace {

using Suggest = ServerSuggestCommand;

// Indexed by row, so the order must match Field and the values array in the constructor.
constexpr const char* THONG_TIN_LIST[ThongtinLayer::kFieldCount] = {
    "Bí danh:", "Email:", "Giới tính:", "Địa chỉ:"};
enum Field { kAlias = 0, kEmail = 1, kGender = 2, kAddress = 3 };

constexpr char kNotEntered[] = "Chưa nhập";
constexpr char kMale[] = "Nam";
constexpr char kEnterNewName[] = "Mời bạn nhập tên đăng nhập mới.";
constexpr char kForbiddenWords[] = "Tên đăng nhập phải không chứa \"admin\", \"quantri\", \"Pelvaro\"";
constexpr Color kWealthColor{106, 222, 255};
constexpr Color kRenameColor{47, 113, 143};
constexpr Color kWarningBackground{208, 232, 237};

// Any other value gives an empty string, which shownValue() turns into the "not entered" text for
// the label.
std::string genderText(std::int8_t gender) {
    switch (gender) {
        case 0: return kMale;
        case 1: return "Nữ";
        default: return {};
    }
}

std::string shownValue(const std::string& value) {
    return value.empty() ? kNotEntered : value;
}

// Sizes are scaled from the window height: at a height of 640 a unit is 96 and the font size 33.6.
float unit() {
    return ui::height(0.15f);
}
float fontSize() {
    return 0.35f * unit();
}

}  // namespace

// ownProfile_ compares the two members, not the parameter, which has been moved from by then. That
// works because the header declares playerName_ and ownName_ before ownProfile_; members are
// initialised in declaration order.
ThongtinLayer::ThongtinLayer(ProfileScene& screen, std::string playerName, const ProfileInfo& profile)
    : screen_(&screen),
      playerName_(std::move(playerName)),
      ownName_(SessionManager::getInstance().getPlayer().getName()),
      ownProfile_(playerName_ == ownName_) {
    const float u = unit();
    const float f = fontSize();
    const Vec2 avatarCentre{0.8f * u, ui::height(0.875f) - 0.8f * u};

    auto avatar = add(MenuItemImage::create(
        avatarPicture(profile.avatar), {}, [] { SwitchScene::switchToChooseAvatarScreen(false, false, 0); }));
    avatar.fitWidth(u).at(avatarCentre);
    ui::picture(*this, "avatar_border.png").fitWidth(1.08f * u).at(avatarCentre);

    name_ = ui::label(*this, playerName_, f, Face::Bold).anchor(0, 0).at(1.5f * u, avatarCentre.y);
    ui::label(*this, formatMoney(profile.money), f)
        .color(colors::kYellow)
        .anchor(0, 0)
        .at(1.5f * u, avatarCentre.y - 0.5f * u);
    ui::label(*this, PlayerClassifier::getDisplayName(profile.money), 0.8f * f)
        .color(kWealthColor)
        .anchor(0, 1)
        .at(1.5f * u, avatarCentre.y - 0.6f * u);

    // The rename form lies over the name while it is open.
    const float formHeight = 1.2f * name_->getContentSize().height;
    renameBox_ = HMQCommon::CMEditBox::create({0.42f * ui::width(), formHeight}, "txt_rename.png", 0.8f * f,
                                              "Nhập tên", colors::kGray, ownName_, kRenameColor);
    renameBox_->setMaxLength(20);
    add(renameBox_)
        .anchor(0, 0.5f)
        .at(1.5f * u + 0.25f * f, avatarCentre.y + 0.5f * name_->getContentSize().height)
        .hidden();
    // Both callbacks use warningToast_, which is created at the end of this constructor, so the
    // box must not get the focus before then.
    renameBox_->setEditingBeganCallback(
        [this] { warningToast_->setText("CHÚ Ý: Bạn chỉ được đổi tên một lần duy nhất!", 1, 0); });
    renameBox_->setEditingEndedCallback([this] { warningToast_->unshow(); });
    const Rect formBox = renameBox_->getBoundingBox();
    okButton_ = add(make<MenuItemImage>("btn_ok.png", "btn_ok_press.png", "btn_ok.png", [this] { rename(); }))
                    .fitHeight(formHeight)
                    .anchor(0, 0.5f)
                    .at(formBox.maxX() + 0.3f * f, formBox.center().y)
                    .hidden();
    const Rect nameBox = name_->getBoundingBox();
    editButton_ = add(MenuItemImage::create("btn_edit.png", "btn_edit_press.png", [this] { editName(); }))
                      .fitHeight(formHeight)
                      .anchor(0, 0.5f)
                      .at(nameBox.maxX() + 0.4f * f, nameBox.center().y)
                      .hidden();
    linkButton_ = add(make<MenuItemImage>("btn_fblink.png", "btn_fblink_press.png", "btn_fblink.png",
                                          [this] { link(); }))
                      .fitHeight(formHeight)
                      .hidden();
    place(linkButton_)
        .anchor(1, 0.5f)
        .at(ui::width() - 0.07f * linkButton_->getScaledSize().width, nameBox.center().y);

    const std::string values[kFieldCount] = {profile.alias, profile.email, genderText(profile.gender),
                                             profile.address};
    // At a height of 640 the avatar centre is at 483.2, so the rows have their baselines at
    // 330.08, 272.96, 215.84 and 158.72, all above the toasts at 121.6 and the update button at
    // 64.
    for (int row = 0; row < kFieldCount; ++row)
        addFieldRow(row, avatarCentre.y - u - static_cast<float>(row + 1) * 1.7f * f, values[row]);
    if (ownProfile_)
        add(CommonButton::create("Cập nhật", [this] { updateProfile(); })).at(ui::point(0.5f, 0.1f));

    // Between the last field and the update button, where the tab bar cannot cover them.
    const Vec2 toastPoint = ui::point(0.5f, 0.19f);
    warningToast_ =
        add(BitmapToast::create(colors::kRed, kWarningBackground)).at(toastPoint).z(zorder::kToast);
    messageToast_ = add(BitmapToast::create()).at(toastPoint).z(zorder::kToast);
}

// These callbacks are reached through ServerSuggestCommand and would outlast the layer, while
// their handlers call back into it. Clearing them keeps a late reply from being handed to a
// destroyed layer.
ThongtinLayer::~ThongtinLayer() {
    Suggest::onRenameDoneCallback() = nullptr;
    Suggest::onFBLinkDoneCallback() = nullptr;
}

// Each row is a tappable label with a hidden edit box laid over it; a tap shows the box and
// onFieldEdited() hides it again. The box is given the raw value, so an empty field stays empty
// there even though the label shows the placeholder text.
void ThongtinLayer::addFieldRow(int row, float baseline, const std::string& value) {
    const float f = fontSize();
    const float u = unit();
    ui::label(*this, THONG_TIN_LIST[row], f).anchor(0, 0).at(0.3f * u, baseline);
    auto label = Label::create(shownValue(value), f);
    values_[row] = add(MenuItemLabel::create(label,
                                             [this, row] {
                                                 boxes_[row]->setVisible(true);
                                                 boxes_[row]->focus();
                                             }))
                       .anchor(0, 0)
                       .at(2.5f * u, baseline);
    // On someone else's profile the label is disabled, so a tap does not open the box.
    values_[row]->setEnabled(ownProfile_);

    auto box = HMQCommon::CMEditBox::create({ui::width(0.5f), 1.5f * f}, "editbox_bg.png", 0.75f * f,
                                            kNotEntered, colors::kGray, value, colors::kBlack);
    box->setTag(row);
    box->setEditingEndedCallback([this, row] { onFieldEdited(row); });
    boxes_[row] = add(box).at(2.5f * u + ui::width(0.25f), baseline + 0.75f * f).z(1).hidden();
    ui::bar(*this, {ui::width(), 1}, colors::kGray).at(ui::width(0.5f), baseline - 0.2f * f);
}

// Nothing is sent here. The box keeps its text after it is hidden, and updateProfile() reads it
// from there.
void ThongtinLayer::onFieldEdited(int row) {
    values_[row]->setString(shownValue(boxes_[row]->getText()));
    boxes_[row]->setVisible(false);
}

// Reads the boxes and not the labels, so the placeholder for an empty alias, email or address is
// not sent as its value.
void ThongtinLayer::updateProfile() {
    const std::int8_t gender = boxes_[kGender]->getText() == kMale ? 0 : 1;
    send<UpdateProfileCommand>(boxes_[kAlias]->getText(), gender, boxes_[kEmail]->getText(),
                               boxes_[kAddress]->getText());
}

// Switches the edit button alone; the box and the OK button open when editName() runs.
void ThongtinLayer::showRenameForm(bool shown) {
    editButton_->setVisible(shown);
}

void ThongtinLayer::showFBLinkButton(bool shown) {
    linkButton_->setVisible(shown);
}

void ThongtinLayer::showMessage(const std::string& text, int lines, float seconds) {
    messageToast_->setText(text, lines, seconds);
}

void ThongtinLayer::editName() {
    editButton_->setVisible(false);
    okButton_->setVisible(true);
    renameBox_->setVisible(true);
    renameBox_->focus();
}

// A check that fails leaves the form open with a message, and nothing is sent. An unchanged name
// is not an error: it closes the form and brings the edit button back. As the box starts with the
// player's own name, tapping OK without typing simply cancels.
void ThongtinLayer::rename() {
    Suggest::onRenameDoneCallback() = nullptr;
    const std::string name = renameBox_->getText();
    if (name.empty()) return showMessage(kEnterNewName);
    if (name == ownName_) {
        warningToast_->unshow();
        renameBox_->setVisible(false);
        okButton_->setVisible(false);
        editButton_->setVisible(true);
        return;
    }
    if (!isInaTozAtoZ0to9or_(name))
        return showMessage("Tên đăng nhập chỉ được chứa các ký tự a -> z, A -> Z, 0 -> 9 hoặc _");
    if (!isUserNameNotInProhibited(name)) return showMessage(kForbiddenWords, 1, 5);

    // Disabled until onRenameResult(), so that a second tap cannot send the command again while
    // the first is unanswered.
    okButton_->setEnabled(false);
    BusyIndicator::getInstance().show(getParent());
    Suggest::sendRenameCommand(name);
    Suggest::onRenameDoneCallback() = guarded([this](BitmapToast&, int result) { onRenameResult(result); });
}

// A failure re-enables the OK button so that another name can be tried; success leaves it disabled
// and takes the form away. A result without its own case shows no message but still closes the
// busy indicator and gives the button back.
void ThongtinLayer::onRenameResult(int result) {
    BusyIndicator::getInstance().close();
    if (result != Suggest::RESULT_SUCCESS) okButton_->setEnabled(true);
    switch (result) {
        case Suggest::RESULT_SUCCESS: {
            showMessage("Bạn đã đổi tên thành công.");
            // The name is the one that was sent, not whatever the box holds by the time the reply
            // comes.
            const std::string newName = Suggest::getSentName();
            name_->setString(newName);
            playerName_ = newName;
            if (screen_) screen_->setPlayerName(newName);
            renameBox_->removeFromParent();
            okButton_->setVisible(false);
            editButton_->setVisible(false);
            break;
        }
        case Suggest::RESULT_NAME_BLANK: showMessage(kEnterNewName); break;
        case Suggest::RESULT_NAME_UNAVAILABLE: showMessage("Bạn không thể đổi tên."); break;
        case Suggest::RESULT_NAME_PROHIBITED: showMessage(kForbiddenWords, 1, 5); break;
        case Suggest::RESULT_NAME_EXISTING:
            showMessage("Tên của bạn đã có trong hệ thống. Hãy chọn một tên khác!");
            break;
        default: break;
    }
    Suggest::onRenameDoneCallback() = nullptr;
}

void ThongtinLayer::link() {
    warningToast_->unshow();
    // onFBLogin() drops the service after each login outcome, so a later tap creates a new one; a
    // tap while one is still in place reuses it.
    if (!social_) {
        social_ = FacebookService::create(ServerSettings::current()->fbAppId);
        social_->setEventListener(this);
    }
    social_->doLogin();
    Suggest::onFBLinkDoneCallback() = guarded([this](BitmapToast&, int result) { onLinkResult(result); });
}

// The token is a secret: it goes to the server and nowhere else.
void ThongtinLayer::onFBLogin(SocialStatus status, const std::string& token, const std::string&,
                              const std::string&) {
    if (status == SocialStatus::Success && !token.empty()) {
        linkButton_->setEnabled(false);
        BusyIndicator::getInstance().show(getParent());
        Suggest::sendFBLinkCommand(token);
    }
    social_.reset();
}

void ThongtinLayer::onLinkResult(int result) {
    BusyIndicator::getInstance().close();
    linkButton_->setEnabled(true);
    switch (result) {
        case Suggest::RESULT_SUCCESS:
            linkButton_->setVisible(false);
            showMessage("Tài khoản của bạn đã được liên kết với Facebook thành công.");
            break;
        case Suggest::RESULT_FB_LINKED: showMessage("Tài khoản Facebook đã tồn tại trong hệ thống"); break;
        case Suggest::RESULT_PLAYER_LINKED:
            showMessage("Bạn đã liên kết với Facebook rồi, không thể liên kết thêm nữa.");
            break;
        default: break;
    }
    Suggest::onFBLinkDoneCallback() = nullptr;
}

}  // namespace pelvaro
