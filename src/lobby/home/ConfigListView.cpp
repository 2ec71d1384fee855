/*
 * Shows the settings list and carries out what its rows offer. The constructor leaves the list
 * without rows; updateLayer fills it, and runs again after a switch is touched because icon and
 * caption depend on the setting. The account row opens a dialog whose events come back here: a
 * rename, link or password change shows the busy indicator and goes to the session, and
 * onUserConfigCompleted ends the wait and passes the result to the dialog.
 */
#include "lobby/home/ConfigListView.h"

#include "core/platform/Device.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SharedPreferences.h"
#include "core/session/SoundMode.h"
#include "core/session/SwitchScene.h"
#include "engine/JavaBridge.h"
#include "lobby/Rows.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

constexpr char kSupportMail[] = "hotro@pelvaro.example";

// The values index the tables below and also serve as the tags of the rows, so the order here and
// in the tables must agree, with kRowCount last.
enum Row { kRules, kFeedback, kAccount, kSound, kVibration, kRowCount };

// A switch's caption says what a touch will do.
constexpr const char* CONFIG_CELLS_ICON[kRowCount] = {"help_help_icon.png", "gmail_icon.png",
                                                      "icon_change_password.png", "help_sound_icon.png",
                                                      "help_vibration_icon.png"};
constexpr const char* CONFIG_CELLS_ICON_OFF[kRowCount] = {
    "help_help_icon.png", "gmail_icon.png", "icon_change_password.png", "help_sound_off_icon.png",
    "help_vibration_off_icon.png"};
constexpr const char* CONFIG_CELLS_TEXT[kRowCount] = {"Luật chơi", "Gửi thư góp ý", "Thiết lập tài khoản",
                                                      "Tắt âm thanh", "Tắt rung"};
constexpr const char* CONFIG_CELLS_TEXT_OFF[kRowCount] = {"Luật chơi", "Thông báo", "Thiết lập tài khoản",
                                                          "Bật âm thanh", "Bật rung"};

bool isOn(int row) {
    if (row == kSound) return SharedPreferences::isSoundMode();
    // Rows that are not switches count as on, so they take their icon and caption from the first
    // pair of tables.
    return row != kVibration || SharedPreferences::isVibrationMode();
}

}  // namespace

ConfigListView::ConfigListView() : list_(lobby::addCentreList(*this)) {
    // A row is known by its tag, not its index, since updateLayer may leave one out: without
    // kFeedback, index 1 is the row tagged 2, kAccount.
    list_->setCellTouchedCallback([this](int index) { onRowTouched(list_->cellAtIndex(index)->getTag()); });
}

void ConfigListView::updateLayer() {
    std::vector<Ref<Node>> rows;
    for (int row = 0; row < kRowCount; ++row) {
        if (row == kFeedback && !SessionManager::getInstance().paymentsEnabled) continue;
        rows.push_back(isOn(row)
                           ? lobby::makeMenuRow(CONFIG_CELLS_ICON[row], CONFIG_CELLS_TEXT[row])
                           : lobby::makeMenuRow(CONFIG_CELLS_ICON_OFF[row], CONFIG_CELLS_TEXT_OFF[row]));
        rows.back()->setTag(row);
    }
    list_->setCells(std::move(rows), lobby::menuRowSize());
}

void ConfigListView::onRowTouched(int row) {
    // The first three cases return at once; only the two switches go on to updateLayer, which
    // gives them their new captions.
    switch (row) {
        case kRules: return SwitchScene::switchToWebView(newsUrl("/guide/luatchoi.html"));
        case kFeedback: return NSMessageCompose::sendMailTo(kSupportMail);
        case kAccount: return openAccountDialog();
        case kSound: toggleSoundMode(); break;
        case kVibration: SharedPreferences::turnVibrationMode(!SharedPreferences::isVibrationMode()); break;
    }
    updateLayer();
}

void ConfigListView::openAccountDialog() {
    FacebookLog::logEvent("buttonpress", "buttonName", "thietlaptaikhoan");
    accountDialog_ = add(UserConfigDialog::create("", false));
    accountDialog_->setDialogEventListener(this);
}

void ConfigListView::onEnterTransitionDidFinish() {
    JavaBridge::getInstance().sendMessage("hideAdMobDialog");
    SessionManager::getInstance().loadAccountConfig();
}

void ConfigListView::showBusy() {
    BusyIndicator::getInstance().show(getParent());
}

void ConfigListView::onUserRename(const std::string& name) {
    showBusy();
    SessionManager::getInstance().renameAccount(name);
}

void ConfigListView::onFacebookLink(const std::string& name, const std::string& password) {
    showBusy();
    SessionManager::getInstance().linkAccount(name, password);
}

void ConfigListView::onChangePassword(const std::string& oldPassword, const std::string& newPassword) {
    showBusy();
    SessionManager::getInstance().changePassword(oldPassword, newPassword);
}

void ConfigListView::onUserConfigCompleted(bool success, const std::string& message) {
    // Closed on failure as well as success, or the indicator put up by showBusy would stay after a
    // refused request. The account settings are loaded again in both cases too.
    BusyIndicator::getInstance().close();
    SessionManager::getInstance().loadAccountConfig();
    if (accountDialog_) accountDialog_->processResultAndClose(success, message);
}

}  // namespace pelvaro
