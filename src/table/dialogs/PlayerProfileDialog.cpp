/*
 * Decodes a player's figures from a server message and shows them with up to two action buttons.
 * The figures come from the `PlayerOverview`, but the name, the friend status and the right to
 * kick come from SessionManager, so the session must already describe the same player when the
 * dialog is built. The name is copied then, and both buttons act on that copy and close the
 * dialog.
 */
#include "table/dialogs/PlayerProfileDialog.h"

#include <limits>

#include "core/net/requests/SocialRequests.h"
#include "core/net/requests/TableRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Badge.h"
#include "core/session/model/Format.h"
#include "core/session/model/ShoppingItem.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

// Stands for a player without a rank. `formatRank` has to test for it before it adds 1, since
// adding 1 to the largest int would overflow.
constexpr int kUnranked = std::numeric_limits<int>::max();

/// The server counts ranks from 0.
std::string formatRank(int rank) {
    return rank == kUnranked ? "Chưa có" : IntegerToString(rank + 1);
}

}  // namespace

PlayerOverview PlayerOverview::read(BufferReader& in) {
    PlayerOverview overview;
    // The statements follow the order of the message: one byte, five 32-bit numbers, then one more
    // for each badge, 33 bytes in all. Swapping or dropping a read would shift every value after
    // it.
    overview.avatar = in.readByte();
    overview.money = in.readInt32();
    overview.level = in.readInt32();
    overview.wins = in.readInt32();
    overview.losses = in.readInt32();
    overview.rank = in.readInt32();
    for (int& wins : overview.badgeWins) wins = in.readInt32();
    return overview;
}

// `findSeat` must hold a function, since a kick calls it untested and an empty std::function
// throws when called.
PlayerProfileDialog::PlayerProfileDialog(const PlayerOverview& overview, SeatFinder findSeat)
    : BaseDialog(kStandardPanel, ui::height(0.96f), ui::height(0.6f)),
      name_(SessionManager::getInstance().viewedPlayerName),
      findSeat_(std::move(findSeat)) {
    toast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.9f));
    ui::picture(*this, avatarPicture(overview.avatar))
        .fitWidth(0.25f * getPanel().height)
        .at(panelPoint(-0.35f, 0.3f));
    addFigures(overview);
    addBadges(overview);
    addButtons();
}

Ref<PlayerProfileDialog> PlayerProfileDialog::create(const PlayerOverview& overview, SeatFinder findSeat) {
    return make<PlayerProfileDialog>(overview, std::move(findSeat));
}

void PlayerProfileDialog::addFigures(const PlayerOverview& overview) {
    const Rect panel = getPanel();
    // Each text stands on (x, y) and ends before `right`, all in fractions of the panel.
    const auto write = [&](std::string text, float x, float y, float right) {
        return ui::label(*this, std::move(text), 0.07f * panel.height)
            .maxWidth((right - x) * panel.width)
            .anchor(0, 0)
            .at(panelPoint(x, y));
    };
    // `valueX` is both the start of the value and the limit of the caption, so the two cannot run
    // into each other. For the level, the caption gets 0.14 of the panel's width (-0.17 to -0.03)
    // and the value 0.5 (-0.03 to 0.47).
    const auto figure = [&](const char* caption, float x, std::string value, float valueX, float y,
                            float right) {
        write(caption, x, y, valueX).color(colors::kYellow);
        write(std::move(value), valueX, y, right);
    };
    constexpr float kRight = 0.47f;
    constexpr float kRecordY = 0.017f;

    write(name_, -0.17f, 0.37f, kRight);
    write(formatMoney(overview.money), -0.17f, 0.27f, kRight);
    figure("Level:", -0.17f, IntegerToString(overview.level), -0.03f, 0.17f, kRight);
    // These three share one line, and each value's limit lies 0.01 before the next caption: -0.16
    // before -0.15, and 0.14 before 0.15.
    figure("Thắng:", -0.47f, IntegerToString(overview.wins), -0.3f, kRecordY, -0.16f);
    figure("Thua:", -0.15f, IntegerToString(overview.losses), -0.01f, kRecordY, 0.14f);
    figure("Hạng:", 0.15f, formatRank(overview.rank), 0.3f, kRecordY, kRight);
}

void PlayerProfileDialog::addBadges(const PlayerOverview& overview) {
    const Rect panel = getPanel();
    ui::picture(*this, "badge_frame_bg.png").fitWidth(0.8f * panel.width).at(panelPoint(0, -0.15f));

    // These are fractions of `ui::width`, not of the panel as elsewhere in this dialog; only the
    // height of the badges follows the panel. There must be one column for each entry of
    // `badgeWins`.
    constexpr float kColumns[] = {0.35f, 0.5f, 0.65f};
    for (std::size_t i = 0; i < overview.badgeWins.size(); ++i) {
        const auto badge = Badge::create(static_cast<BadgeCategory>(i), overview.badgeWins[i],
                                         SessionManager::getInstance().gameId);
        // The badge is captured by value, because the button's callback runs long after this pass
        // of the loop has ended.
        const auto describe = [this, badge] { toast_->setText(badge.getSimpleDescription(), 2, 4); };
        ui::button(*this, badge.getBadgeFileName(), {}, describe)
            .fitWidth(0.15f * panel.height)
            .at(ui::width(kColumns[i]), panelPoint(0, -0.21f).y);
    }
}

void PlayerProfileDialog::addButtons() {
    const SessionManager& session = SessionManager::getInstance();
    const bool befriend = session.viewedPlayerStatus == 0;
    const bool kick = session.mayKickViewedPlayer;
    // With both buttons they stand at 0.25 and -0.25 on either side of the centre; a single one
    // gets 0 and stands in the middle.
    const float apart = befriend && kick ? 0.25f : 0;
    if (befriend)
        add(CommonButton::create("Kết bạn", [this] { friendCallback(); })).at(panelPoint(apart, -0.395f));
    if (kick) add(CommonButton::create("Đuổi", [this] { kickCallback(); })).at(panelPoint(-apart, -0.395f));
}

void PlayerProfileDialog::friendCallback() {
    send<FriendRequestCommand>(name_);
    removeFromParent();
}

void PlayerProfileDialog::kickCallback() {
    // Seat 0 is valid, so only a negative result means that the player has gone. In that case
    // nothing is sent, but the dialog still closes.
    if (const int seat = findSeat_(name_); seat >= 0) send<KickPlayerCommand>(static_cast<std::int8_t>(seat));
    removeFromParent();
}

}  // namespace pelvaro
