/*
 * Builds a three-row menu that waits beyond the right edge, slides in, and slides out again on an
 * outside touch or the back key. Every way of closing goes through animateUnshow, which reports to
 * the owner once and then removes the menu. Touching a row switches screens or asks the view to
 * log out.
 */
#include "lobby/rooms/PopupMenuDialog.h"

#include "core/session/SwitchScene.h"
#include "engine/Sprite.h"
#include "ui/Layout.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

// The order must match kRows, since a value here serves as table index, row tag and touched row
// number.
enum Row { kFriends, kRules, kLeave, kRowCount };

constexpr struct {
    const char* icon;
    const char* caption;
} kRows[kRowCount] = {
    {"friends_icon.png", "Bạn bè"},
    {"help_help_icon.png", "Luật chơi"},
    {"help_logout_icon.png", "Thoát"},
};

// A direction of -1 moves in and 1 moves out, by the same distance, so closing exactly undoes
// opening.
Action slide(float direction) {
    return act::moveBy(0.3f, {direction * 1.02f * PopupMenuDialog::size().width, 0});
}

}  // namespace

PopupMenuDialog::PopupMenuDialog(std::string rulesUrl) : rulesUrl_(std::move(rulesUrl)) {
    addFrame();
    addRows();
    setTouchEnabled(true, false);
    setKeyEnabled(true);
}

bool PopupMenuDialog::onBackKey() {
    animateUnshow();
    return true;
}

Size PopupMenuDialog::size() {
    return {ui::height(0.36f), ui::height(0.4f)};
}

// The menu lies over the room strip and the tables, so it is the dialogs' opaque panel: nothing under it
// shows through its words.
void PopupMenuDialog::addFrame() {
    add(Scale9Sprite::create(BaseDialog::kStandardPanel, size()));
}

void PopupMenuDialog::addRows() {
    const auto [width, height] = size();
    const float rowHeight = height / float{kRowCount};
    const float unit = 0.3f * rowHeight;
    std::vector<Ref<Node>> rows;
    for (int i = 0; i < kRowCount; ++i) {
        Node& row = *rows.emplace_back(Node::create());
        row.setTag(i);
        ui::picture(row, kRows[i].icon).fitWidth(1.6f * unit).at(2 * unit, rowHeight / 2);
        ui::label(row, kRows[i].caption, unit).anchor(0, 0).at(4 * unit, unit);
        if (i != kLeave) ui::bar(row, {width - 2 * unit, 1}).anchor(0, 0).at(unit, 0).opacity(50);
    }
    // The menu's origin is its centre, so the grid starts half a size to the left and below to
    // cover the frame.
    auto grid = add(GXMultiColumnTableView::create(size())).at(-width / 2, -height / 2);
    grid->setCells(std::move(rows), {width, rowHeight});
    grid->setCellTouchedCallback([this](int row) { onRowTouched(row); });
}

void PopupMenuDialog::slideInto(Node& screen) {
    // Starts just out of sight. On a screen 800 wide with a menu 100 wide, the centre goes from
    // 851 to 749, so the menu ends up spanning 699 to 799. Its top edge rests at 0.875 of the
    // height.
    screen.add(refOf(this))
        .at(ui::width() + 0.51f * size().width, ui::height(0.875f) - size().height / 2)
        .z(zorder::kDialog);
    animateShow();
}

void PopupMenuDialog::animateShow() {
    runAction(slide(-1));
}

void PopupMenuDialog::animateUnshow() {
    // Touches and the back key can still arrive during the slide; without this guard they would
    // add a second slide and a second report.
    if (std::exchange(closing_, true)) return;
    const auto report = [this] {
        if (closed_) closed_(*this);
    };
    // The report comes before the removal, so the callback receives a menu that is still on its
    // screen.
    runAction(act::sequence({slide(1), act::call(report), act::removeSelf()}));
}

// The rows keep their own touches, so this one began outside.
bool PopupMenuDialog::onTouchBegan(const Touch&) {
    animateUnshow();
    return false;
}

// No row slides the menu out by itself. Leaving is decided by the view, and without one that row
// does nothing.
void PopupMenuDialog::onRowTouched(int row) {
    if (row == kFriends) SwitchScene::switchToFriendScreen();
    if (row == kRules) SwitchScene::switchToWebView(rulesUrl_);
    if (row == kLeave && view_) view_->logoutCallback();
}

}  // namespace pelvaro
