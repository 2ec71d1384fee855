/*
 * Lists the players who can be invited under two tabs and sends one invitation for each ticked
 * row. Choosing a tab only sends a request; the rows change when `showDialog` is called with a
 * list, which refills the open dialog or makes a new one. `rows_` holds the rows now on screen,
 * and both the select-all box and the confirm button work through it.
 */
#include "table/dialogs/PlayerListViewDialog.h"

#include "core/net/requests/TableRequests.h"
#include "core/session/PlayerInfo.h"
#include "core/session/SessionManager.h"
#include "engine/Service.h"
#include "table/dialogs/InvitedPlayerInfoSprite.h"
#include "ui/Layout.h"
#include "ui/kit/CMCheckBox.h"
#include "ui/kit/CMTabView.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

using namespace HMQCommon;

// Players beyond this number are not shown. It also divides the list's height, so a change resizes
// the rows, the select-all box and the empty note.
constexpr std::size_t kMaxRows = 5;

// The reference is weak so that this record does not keep a closed dialog alive.
struct OpenInviteDialog {
    Weak<PlayerListViewDialog> dialog;
};

// A free function, because its result is an argument of the base class's constructor and is needed
// before the dialog's own members exist.
float panelWidth() {
    return ui::height(isGameCo(SessionManager::getInstance().gameId) ? 0.94f : 1.08f);
}

}  // namespace

PlayerListViewDialog::PlayerListViewDialog()
    : BaseDialog("invite_background.png", panelWidth(), ui::height(0.75f)) {
    const Rect panel = getPanel();
    const float tabHeight = 0.125f * panel.height;
    const float tabY = panel.maxY() - 0.8f * tabHeight;
    addTabs(tabY, tabHeight);

    const Size list{0.94f * panel.width, ui::height(0.375f)};
    listArea_ = ui::picture(*this, "invite_list_background.png")
                    .stretch(list.width, list.height)
                    .anchor(0.5f, 1)
                    .at(panel.center().x, tabY - 0.69f * tabHeight)
                    ->getBoundingBox();

    // 0.7 of a row's height, the same share that a row gives its own tick box, so the select-all
    // box matches them in size.
    const float control = 0.7f * list.height / kMaxRows;
    selectAll_ = add(CMCheckBox::create("LoginCheckboxSelected.png", "LoginCheckbox.png", "Chọn tất cả"))
                     .fitHeight(control)
                     .anchor(0, 0.5f)
                     .at(listArea_.x + control / 2, listArea_.y - control);
    // This works one way: it copies the box's state to the rows, but a tap on a single row leaves
    // the box as it is.
    selectAll_->setCallback([this] {
        for (const auto& row : rows_) row->setTicked(selectAll_->isChecked());
    });

    addButtons(tabHeight);
    toast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.9f));
    emptyNote_ = ui::label(*this, {}, 0.75f * control).at(listArea_.center());
}

void PlayerListViewDialog::addTabs(float y, float height) {
    tabs_ = add(CMTabView::create("invite_tab_normal.png", "invite_tab_selected.png"));
    tabs_->setTabSelectHandler([this] { onTabSelected(); });
    for (const InviteTab tab : {InviteTab::WaitingRoom, InviteTab::Friends}) {
        // The enum value is the tab's index, which lets `onTabSelected` cast the index back. The
        // loop's order therefore does not decide the indices: the waiting room is made first and
        // still has index 1.
        const int index = static_cast<int>(tab);
        CMButton& button = *tabs_->createTab(index);
        const float pictureHeight = button.getContentSize().height;
        tabs_->setTabCaption(index, getInviteTabTitle(tab), pictureHeight / 2.5f);

        // The left tab is the right one in a mirror, with its caption mirrored back.
        const float side = tab == InviteTab::WaitingRoom ? -1 : 1;
        button.setScale(side * height / pictureHeight, height / pictureHeight);
        button.setPosition(ui::center().x + 0.505f * button.getWidth(), y);
        // For the left tab the button's negative scale and this one cancel out, so the words read
        // normally. Multiplying keeps the scale that the caption already had.
        button.getCaption()->setScaleX(side * button.getCaption()->getScaleX());
    }
}

void PlayerListViewDialog::addButtons(float height) {
    const auto addAt = [&](float side, const Ref<CMButton>& button, Callback onPress) {
        // The height is fitted first, because the position below is computed from the resulting
        // width.
        add(button).fitHeight(height)->setCallback(std::move(onPress));
        button->setPosition(ui::center().x + side * 0.55f * button->getWidth(), getPanel().y + 0.8f * height);
    };
    addAt(-1, CMButton::create("Đồng ý", "button_ok.png", "button_ok_pressed.png"),
          [this] { inviteTicked(); });
    addAt(1, CMButton::create("Thôi", "button_cancel.png", "button_cancel_pressed.png"),
          [this] { removeFromParent(); });
}

Ref<PlayerListViewDialog> PlayerListViewDialog::getInstance() {
    // Bound by reference, so that the assignment below updates the service's record and not a
    // copy.
    auto& open = service<OpenInviteDialog>().dialog;
    // A dialog without a parent has been closed, even if something still holds it, and is not
    // reused. For the same reason a new dialog counts as open only after the caller has added it
    // to a node.
    if (open && open->getParent()) return refOf(open.get());
    const auto dialog = make<PlayerListViewDialog>();
    open = dialog;
    return dialog;
}

void PlayerListViewDialog::showDialog(Node* node, const std::vector<PlayerInfo>& players, InviteTab tab,
                                      const std::string& text) {
    if (!node) return;
    const auto dialog = getInstance();
    if (dialog->getParent() != node) node->addChild(dialog);
    dialog->updatePlayers(players, tab);
    // An empty text does not touch the toast, so a refill without a message leaves the earlier one
    // alone.
    if (!text.empty()) dialog->toast_->setText(text, 1, 0);
}

void PlayerListViewDialog::updatePlayers(const std::vector<PlayerInfo>& players, InviteTab tab) {
    tabs_->selectTab(static_cast<int>(tab));
    selectAll_->setVisible(!players.empty());
    // The new rows start unticked, so the box is reset to agree with them.
    selectAll_->setChecked(false);
    emptyNote_->setVisible(players.empty());
    emptyNote_->setString(tab == InviteTab::WaitingRoom ? "Không có ai trong phòng chờ!"
                                                        : "Tất cả bạn bè đang bận hoặc không online!");

    // The exchange empties `rows_` before the first row is removed, and the old vector keeps the
    // rows alive until the loop ends.
    for (const auto& row : std::exchange(rows_, {})) row->removeFromParent();
    const Size size{listArea_.width, listArea_.height / kMaxRows};
    for (std::size_t i = 0; i < std::min(players.size(), kMaxRows); ++i) {
        // Rows are centred in their slots from the top down: in a list 300 high each slot is 60,
        // and the centres lie 30, 90, 150, 210 and 270 below the top edge.
        const float y = listArea_.maxY() - (static_cast<float>(i) + 0.5f) * size.height;
        rows_.push_back(add(InvitedPlayerInfoSprite::create(players[i], size)).at(listArea_.center().x, y));
    }
}

void PlayerListViewDialog::onTabSelected() {
    if (InviteTab{tabs_->getSelectedTab()} == InviteTab::WaitingRoom)
        send<GetWaitingPlayersCommand>();
    else
        send<GetFriendsToInviteCommand>();
}

void PlayerListViewDialog::inviteTicked() {
    for (const auto& row : rows_) {
        if (row->isTicked()) send<InvitePlayerCommand>(row->getName());
    }
    // Closes without waiting for any answer, and also when no row was ticked.
    removeFromParent();
}

}  // namespace pelvaro
