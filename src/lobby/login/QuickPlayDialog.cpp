/*
 * Lists the saved accounts in a table and passes the tapped one, or the wish for a new one, to the
 * login view. The table's rows come from accounts_, a copy of the session's list that reload()
 * takes afresh when the dialog is shown and after an account is removed. OpenDialog hands back the
 * open dialog if there is one, so showing it twice reuses it.
 */
#include "lobby/login/QuickPlayDialog.h"

#include "core/platform/SharedDataManager.h"
#include "core/session/SessionManager.h"
#include "engine/TableView.h"
#include "lobby/login/OpenDialog.h"
#include "ui/Layout.h"
#include "ui/kit/CMButton.h"

namespace pelvaro {
namespace {

/// Asks the server to choose the name of a further account.
constexpr auto kQuickName = "_2";
constexpr Color kPaleText{226, 247, 255};

// Heights are given as shares of the panel: panelHeight(0.7f) is 0.7 of ui::height(0.9f).
float panelHeight(float fraction = 1) {
    return fraction * ui::height(0.9f);
}

}  // namespace

QuickPlayDialog::QuickPlayDialog() : BaseDialog("account_list_bg.png", ui::height(), panelHeight(), true) {
    const Size list{ui::height(0.9f), panelHeight(0.7f)};
    ui::label(*this, "LỰA CHỌN TÀI KHOẢN", ui::height(0.05f)).at(ui::center() + Vec2{0, panelHeight(0.43f)});
    ui::picture(*this, "account_list_cell.png").stretch(list.width, list.height).at(ui::center());
    addButtons();

    // Moved back by half its own size, so that its middle falls on the centre like the picture
    // behind it.
    table_ = add(TableView::create(list)).at(ui::center() - list.center());
    table_->setSource({
        .count = [this] { return static_cast<int>(accounts_.size()); },
        .cellSize = [](int) { return AccountInfoTableCell::size(); },
        .cellAt = [this](int row) { return make<AccountInfoTableCell>(accounts_[row], this); },
    });
    table_->setCellTouchedCallback([this](int row) { logIn(row); });
    emptyNote_ =
        ui::label(*this, "Hiện không lưu tài khoản nào", ui::height(0.04f)).color(kPaleText).at(ui::center());
}

void QuickPlayDialog::addButtons() {
    using HMQCommon::CMButton;
    const Vec2 bottom = ui::center() - Vec2{0, panelHeight(0.43f)};
    add(CMButton::create({}, "account_btn_choingay.png", "account_btn_choingay_press.png"))
        .fitHeight(panelHeight(0.1f))
        .at(bottom)
        ->setCallback([this] { createAccount(); });
    ui::label(*this, "TẠO TÀI KHOẢN MỚI", ui::height(0.05f)).color(kPaleText).at(bottom);
    add(CMButton::create({}, "account_btn_close_popup.png", "account_btn_close_popup_press.png"))
        .fitHeight(panelHeight(0.06f))
        .at(ui::center() + Vec2{ui::height(0.42f), panelHeight(0.43f)})
        ->setCallback([this] { removeFromParent(); });
}

QuickPlayDialog* QuickPlayDialog::getInstance() {
    return OpenDialog<QuickPlayDialog>::get();
}

void QuickPlayDialog::showDialog(Node* parent) {
    if (!parent) return;
    QuickPlayDialog& dialog = OpenDialog<QuickPlayDialog>::on(*parent);
    // Set at each showing, as a reused dialog may have come from another parent. The cast gives
    // null for a parent that is no login view, and a tap on a row then does nothing.
    dialog.view_ = dynamic_cast<ILoginView*>(parent);
    dialog.reload();
}

void QuickPlayDialog::reload() {
    // The copy comes before the table's reload, because the table's callbacks count and build the
    // rows from it.
    accounts_ = SessionManager::getInstance().savedAccounts;
    emptyNote_->setVisible(accounts_.empty());
    table_->reloadDataInPlace();
}

void QuickPlayDialog::removeAccount(const std::string& name) {
    SessionManager& session = SessionManager::getInstance();
    const auto found = std::ranges::find(session.savedAccounts, name, &AccountInfo::name);
    // An unknown name leaves the list alone and saves nothing.
    if (found == session.savedAccounts.end()) return;
    session.savedAccounts.erase(found);
    session.saveAccountList();
    reload();
}

void QuickPlayDialog::logIn(int row) {
    if (view_) view_->loginWithPara(accounts_[row].name, accounts_[row].password);
}

void QuickPlayDialog::createAccount() {
    // First, so that the busy indicator gets the dimming layer.
    removeFromParent();
    if (view_) view_->registerWithPara(kQuickName, SharedDataManager::getEmailAddress());
}

}  // namespace pelvaro
