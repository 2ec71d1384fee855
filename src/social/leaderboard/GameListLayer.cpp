/*
 * Lists the boards to choose from, each row with an icon, a name, a cup and a champion label that
 * stays empty until onChampionListReturn fills it. Touching a row stores its board in the session
 * and asks for the ranking; the answer goes to the screen, not to this layer. Games the lobby does
 * not offer are skipped, so a row's place can differ from its board, and the row's tag holds the
 * board.
 */
#include "social/leaderboard/GameListLayer.h"

#include <algorithm>

#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "engine/TableView.h"
#include "lobby/Rows.h"
#include "social/leaderboard/LeaderBoardParts.h"
#include "ui/Ui.h"

namespace pelvaro {

using namespace leaderboard;

namespace {

constexpr int kRichestBoard = 0;

}  // namespace

GameListLayer::GameListLayer() {
    addTitle(*this, "Bảng xếp hạng");
    // The cells have to exist before they are handed to the table below.
    initTableCell();
    list_ = addList(*this);
    list_->setCells(cells_, rowSize());
    list_->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
}

void GameListLayer::initTableCell() {
    const auto [width, height] = rowSize();
    const float icon = iconSize();
    for (int item = 0; item < session().getLeaderBoardItemCount(); ++item) {
        if (!canShow(session().getLeaderBoardItemAtIndex(item))) continue;
        auto cell = Node::create();
        cell->setContentSize(rowSize());
        cell->setTag(session().getLeaderBoardItemRealIndex(item));
        ui::picture(*cell, session().getLeaderBoardItemIconAtIndex(item))
            .fitWidth(icon)
            .at(0.8f * icon, height / 2);
        ui::label(*cell, session().getLeaderBoardItemLabelAtIndex(item), 0.3f * height)
            .anchor(0, 0)
            .at(1.5f * icon, 0.3f * height);
        ui::picture(*cell, "champion_badge.png").fitWidth(0.8f * icon).at(width * 9 / 12, height / 2);
        ui::label(*cell, {}, 0.3f * height)
            .color(colors::kYellow)
            .anchor(0, 0.5f)
            .at(width * 9 / 12 + 0.6f * icon, height / 2)
            .tag(kChampionTag);
        lobby::addSeparator(*cell, width);
        cells_.push_back(std::move(cell));
    }
}

void GameListLayer::onChampionListReturn(const std::vector<std::string>& names) {
    const int count = std::min(session().getLeaderBoardItemCount(), static_cast<int>(names.size()));
    std::size_t next = 0;
    // The names follow the full item list, hidden boards included, so item advances on each turn
    // but next only for a shown board. With three items and the second hidden, the third takes
    // names[2] and cells_[1]. If fewer names arrive, the remaining labels stay as they are.
    for (int item = 0; item < count && next < cells_.size(); ++item) {
        if (!canShow(session().getLeaderBoardItemAtIndex(item))) continue;
        if (auto* champion = cells_[next++]->getChildByTag<Label>(kChampionTag))
            champion->setString(formatPlayerName(names[static_cast<std::size_t>(item)]));
    }
}

void GameListLayer::tableCellTouched(int index) {
    if (index < 0 || index >= std::ssize(cells_)) return;
    const int board = cells_[static_cast<std::size_t>(index)]->getTag();
    // Board 0 has a request of its own, so the steps of askForRanking are repeated below for it.
    // The leading flag is left alone, since the detail layer reads it only for boards above 0.
    if (board != kRichestBoard) return askForRanking(board, leaderboard::kLeading);
    showBusyOverScreen();
    session().leaderBoardIndex = board;
    session().getTopRichestPlayer();
}

}  // namespace pelvaro
