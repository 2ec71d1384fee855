/*
 * Lists up to four players and sends an invitation to the one tapped, then closes. A row's tag is
 * its player's place in names_, which is how buttonClick finds the name.
 */
#include "table/dialogs/CoPlayerListViewDialog.h"

#include "core/net/requests/TableRequests.h"
#include "core/session/PlayerInfo.h"
#include "ui/Layout.h"
#include "ui/widgets/DaderoMenuItemImage.h"

namespace pelvaro {
namespace {

// In a window 1000 high the panel reaches 300 below its middle and the rows' middles stand at 120,
// 20, -80 and -180; a fifth, 100 high at -280, would cross the edge.
constexpr std::size_t kMaxRows = 4;

}  // namespace

CoPlayerListViewDialog::CoPlayerListViewDialog(const std::vector<PlayerInfo>& players, InviteTab tab)
    : BaseDialog(kStandardPanel, ui::fitFrame(ui::height(0.99f)), ui::height(0.6f)) {
    ui::label(*this, getInviteTabTitle(tab), ui::height(0.06f)).at(panelPoint(0, 0.38f));
    for (std::size_t i = 0; i < std::min(players.size(), kMaxRows); ++i) addRow(players[i]);
}

Ref<CoPlayerListViewDialog> CoPlayerListViewDialog::create(const std::vector<PlayerInfo>& players,
                                                           InviteTab tab) {
    return make<CoPlayerListViewDialog>(players, tab);
}

void CoPlayerListViewDialog::addRow(const PlayerInfo& player) {
    // Taken before the name is added, so the first row gets 0.
    const int index = static_cast<int>(names_.size());
    names_.push_back(player.name);

    const float height = ui::height(0.1f);
    const Vec2 middle = panelPoint(0, 0.2f) - Vec2{0, height * static_cast<float>(index)};
    add(DaderoMenuItemImage::create())
        .stretch(getPanel().width, height)
        .at(middle)
        .tag(index)
        ->setListener(this);

    const Size line{0.9f * getPanel().width, height};
    // The line is placed by its lower left corner, hence the step back by half its size.
    add(makeInviteeLine(player, line, 0.8f * height, 0.4f * height)).at(middle - line.center());
    ui::bar(*this, {line.width, 1}).at(middle.x, middle.y - height / 2).opacity(70);
}

void CoPlayerListViewDialog::buttonClick(bool, int index) {
    send<InvitePlayerCommand>(names_[index]);
    removeFromParent();
}

}  // namespace pelvaro
