/*
 * Builds the tabs for renaming, linking and changing the password, and sees a request through from
 * check to answer. A button's handler passes its input to accept(), which either shows the problem
 * or notes the new credentials in asked_, and then calls the listener. The answer comes back
 * through processResultAndClose(), which on success adopts asked_ and closes the dialog. As asked_
 * holds just the latest accepted request, the answer must belong to that one.
 */
#include "lobby/login/UserConfigDialog.h"

#include <utility>

#include "core/session/SessionManager.h"
#include "lobby/login/AccountChecks.h"
#include "lobby/login/StoredLogin.h"
#include "ui/Layout.h"
#include "ui/kit/CMEditBox.h"
#include "ui/kit/CMTabView.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {

using namespace HMQCommon;

namespace {

// In the dialog's own units, from its centre.
constexpr float kTextSize = 16;
constexpr float kTextWidth = 490;
constexpr float kTabWidth = 153;
constexpr float kRowHeight = 63;
constexpr float kNarrowField = 287;
constexpr float kWideField = 347;
// Heading, two rows, buttons and note stand one row height apart: 94.5, 31.5, -31.5, -94.5 and
// -157.5.
constexpr float kHeadingY = 94.5f;
constexpr float kFirstRowY = 31.5f;
constexpr float kButtonsY = -94.5f;
constexpr float kNoteY = -157.5f;

/// The window is 800 units wide, unless it is too low for the dialog then.
float units(float count) {
    // The smaller scale wins. A window of 1600 by 720 gives 2 by width and 1.8 by height, so 378
    // units become 680.4.
    return count * std::min(ui::width() / 800, ui::height() / 400);
}

Vec2 spot(float x, float y) {
    return ui::center() + Vec2{units(x), units(y)};
}

}  // namespace

UserConfigDialog::UserConfigDialog(const std::string& name, bool blocking)
    : BaseDialog("dialog_tab_bg.png", units(612), units(378)), blocking_(blocking) {
    setCloseOnOutsideTouch(!blocking);
    toast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.85f)).z(zorder::kToast);
    tabs_ = add(CMTabView::create({}, {}));

    // From the right, so that the leftmost enabled tab ends up selected.
    const SessionState& options = SessionManager::getInstance();
    // Contents are built just for enabled tabs; the boxes of the others stay null. One tab at
    // least is enabled: the link tab in the blocking form, the password tab otherwise.
    if (addTab(kPassword, options.hasNoPassword ? "Đặt mật khẩu" : "Đổi mật khẩu", !blocking))
        buildPasswordTab();
    if (addTab(kLink, "LK tài khoản", options.mayLinkAccount || blocking)) buildLinkTab(name);
    if (addTab(kRename, "Đổi tên", options.mayRename && !blocking)) buildRenameTab();
    // addTab() selects a tab while it is still empty, so the final choice is applied again once
    // the contents are in.
    tabs_->selectTab(tabs_->getSelectedTab());
}

bool UserConfigDialog::addTab(Tab tab, const std::string& caption, bool enabled) {
    // Indexed by Tab, so the rows must keep the order of its enumerators.
    static constexpr const char* kPictures[][2] = {{"tab_left_deselect.png", "tab_left_selected.png"},
                                                   {"tab_center_deselect.png", "tab_center_selected.png"},
                                                   {"tab_right_deselect.png", "tab_right_selected.png"}};
    const auto [normal, selected] = kPictures[tab];
    CMButton* button = tabs_->createTab(tab, normal, selected, normal);
    // The tabs' centres lie 152 units apart, at -150, 2 and 154.
    place(refOf(button)).fitWidth(units(kTabWidth)).at(spot(-150 + 152 * tab, 142.83333f));
    // The button has been scaled to its width by now, and dividing by that scale keeps the caption
    // at its intended size.
    tabs_->setTabCaption(tab, caption, units(kTextSize) / button->getScale());
    // A tab that cannot be chosen is muted, yet still legible on the dark tab.
    tabs_->setTextColor(tab, colors::kWhite, colors::kWhite, {130, 142, 170});
    button->setEnabled(enabled);
    if (enabled) tabs_->selectTab(tab);
    return enabled;
}

void UserConfigDialog::buildRenameTab() {
    addText(kRename,
            "Tên đăng nhập hiện thời của bạn là: " + SessionManager::getInstance().getPlayer().getName(),
            kHeadingY);
    renameBox_ = addField(kRename, "Nhập tên đăng nhập mới:", 0, kNarrowField, false);
    addButtons(kRename, "Đồng ý", "Thôi", kButtonsY, [this] { rename(); });
    addText(kRename, "Chú ý: Bạn chỉ được đổi tên duy nhất một lần.", kNoteY, Align::Center)
        .setColor(colors::kYellow);
}

void UserConfigDialog::buildLinkTab(const std::string& name) {
    addText(kLink, "Nếu bạn đã có tài khoản Pelvaro, bạn có thể liên kết với tài khoản Facebook hiện tại",
            kHeadingY);
    linkNameBox_ = addField(kLink, "Tên đăng nhập:", kFirstRowY, kWideField, false);
    // The name given to the dialog is only a suggestion that the player can edit.
    linkNameBox_->setText(name);
    linkPasswordBox_ = addField(kLink, "Mật khẩu:", kFirstRowY - kRowHeight, kWideField, true);
    addButtons(kLink, "Liên kết", blocking_ ? "Để sau" : "Thôi", kButtonsY, [this] { link(); });
    addText(kLink,
            blocking_ ? "Chú ý: Bạn có thể vào phần cài đặt để có thể thiết lập liên kết sau."
                      : "Chú ý: Tài khoản hiện thời sẽ bị xoá sau khi liên kết.",
            kNoteY, Align::Center);
}

void UserConfigDialog::buildPasswordTab() {
    const bool hasPassword = !SessionManager::getInstance().hasNoPassword;
    float y = kFirstRowY;
    const auto addRow = [&](const char* caption) {
        // Hands out the current height and moves y one row down for the next caller.
        return addField(kPassword, caption, std::exchange(y, y - kRowHeight), kNarrowField, true);
    };
    addText(kPassword,
            "Mật khẩu yêu cầu độ dài từ 6 đến 20 kí tự, nên chứa ít nhất một chữ cái in hoa và một chữ số.",
            kHeadingY);
    if (hasPassword) oldPasswordBox_ = addRow("Mật khẩu cũ:");
    newPasswordBox_ = addRow(hasPassword ? "Mật khẩu mới:" : "Mật khẩu:");
    retypeBox_ = addRow(hasPassword ? "Nhập lại mật khẩu mới:" : "Nhập lại mật khẩu:");
    // The buttons take the row after the last field: -157.5 with three fields, -94.5 when there is
    // no old password to ask for.
    addButtons(kPassword, "Đồng ý", "Thôi", y, [this] { changePassword(); });
}

Label& UserConfigDialog::addText(Tab tab, const std::string& text, float y, Align align) {
    Label* label = ui::paragraph(*this, text, units(kTextSize), units(kTextWidth), align).at(spot(0, y));
    // Registered with the tab as well as added to the dialog, so that the text belongs to that
    // tab's contents.
    tabs_->addTabChild(tab, label);
    return *label;
}

EditBox* UserConfigDialog::addField(Tab tab, const std::string& caption, float y, float width, bool masked) {
    addText(tab, caption, y);
    // Fields end flush with the right edge of the text. One 347 wide is centred at (490 - 347) / 2
    // = 71.5 and so ends at 71.5 + 173.5 = 245, half the text width.
    EditBox* box = add(CMEditBox::create({units(width), units(40)}, "text_fb_input_field.png", units(18)))
                       .at(spot((kTextWidth - width) / 2, y));
    box->setMaxLength(account::kMaxLength);
    box->setPassword(masked);
    box->setReturnCallback([this, box] { editBoxReturn(box); });
    tabs_->addTabChild(tab, box);
    return box;
}

void UserConfigDialog::addButtons(Tab tab, const std::string& ok, const std::string& cancel, float y,
                                  Callback onOk) {
    const auto addOne = [&](const std::string& caption, float x, Callback onTap) {
        CMButton* button = add(CMButton::create(caption)).fitHeight(units(44)).at(spot(x, y));
        button->setCallback(std::move(onTap));
        tabs_->addTabChild(tab, button);
    };
    addOne(ok, -84, std::move(onOk));
    addOne(cancel, 84, [this] { decline(); });
}

void UserConfigDialog::setDialogEventListener(const Weak<UserConfigEventListener>& listener) {
    configListener_ = listener;
    // The cast gives null for a listener that does not take the base dialog's events, and that
    // null is what the base class gets.
    BaseDialog::setDialogEventListener(dynamic_cast<BaseDialogEventLisener*>(listener.get()));
}

// Moves the focus to the next field of the same tab. Boxes that were not built are null and match
// no caller, so their followers are not touched; the last field of a tab has no follower.
void UserConfigDialog::editBoxReturn(const EditBox* box) {
    if (box == linkNameBox_) linkPasswordBox_->focus();
    if (box == oldPasswordBox_) newPasswordBox_->focus();
    if (box == newPasswordBox_) retypeBox_->focus();
}

void UserConfigDialog::rename() {
    const std::string& name = renameBox_->getText();
    // accept() returns true only with a listener present, which is why the callers use
    // configListener_ without a test of their own. The password is left empty here and so stays
    // unchanged on success.
    if (accept(account::checkRename(name), {.name = name})) configListener_->onUserRename(name);
}

void UserConfigDialog::link() {
    const std::string& name = linkNameBox_->getText();
    const std::string& password = linkPasswordBox_->getText();
    if (accept(account::checkLink(name, password), {name, password}))
        configListener_->onFacebookLink(name, password);
}

void UserConfigDialog::changePassword() {
    // An account without a password has no such box; the old password then goes out as an empty
    // text, and the check for a missing one is skipped.
    const std::string old = oldPasswordBox_ ? oldPasswordBox_->getText() : "";
    const std::string& password = newPasswordBox_->getText();
    const std::string problem = oldPasswordBox_ && old.empty()
                                    ? "Bạn cần nhập mật khẩu cũ."
                                    : account::checkNewPassword(password, retypeBox_->getText());
    if (accept(problem, {.password = password})) configListener_->onChangePassword(old, password);
}

void UserConfigDialog::decline() {
    if (!blocking_) return cancelCallback();
    // Declining in the blocking form asks for an account to be made. The empty credentials wipe
    // what an earlier link attempt left in asked_, so that a success now does not adopt it.
    if (accept({}, {})) configListener_->onRegistFacebookAccount();
}

// Without a listener nothing is shown or noted. A problem leaves asked_ as it was.
bool UserConfigDialog::accept(const std::string& problem, Credentials credentials) {
    if (!configListener_) return false;
    if (problem.empty())
        asked_ = std::move(credentials);
    else
        toast_->setText(problem, 1, problem == account::kNameProhibited ? 5 : 3);
    return problem.empty();
}

void UserConfigDialog::processResultAndClose(bool success, const std::string& text) {
    // The dialog stays open after a failure, so the player can correct the input and try again.
    if (!success) return toast_->setText(text);
    if (!asked_.name.empty() || !asked_.password.empty()) adoptCredentials();
    removeFromParent();
}

void UserConfigDialog::adoptCredentials() const {
    SessionManager& session = SessionManager::getInstance();
    const auto& [name, password] = asked_;
    if (!name.empty()) session.getPlayer().setName(name);
    if (!password.empty()) session.getPlayer().setPassword(password);
    // The running session has the new credentials by now; they reach the stored login and the
    // account list only if the player wants to be remembered.
    if (!StoredLogin::isRemembered()) return;

    if (!name.empty()) StoredLogin::setName(name);
    if (!password.empty()) StoredLogin::setPassword(password);
    // Before a login, the first saved account is somebody else's.
    if (blocking_)
        session.addAccountToList(name, password);
    else
        session.updateAccountInList(name, password);
}

}  // namespace pelvaro
