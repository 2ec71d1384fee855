/*
 * Shows one ranking, at most ten rows, under the title of its board. The players come through the
 * constructor, while the board and the ranking kind are read from the session, where they were
 * stored before the request. Boards above 0 also get two tabs; pressing one sends a new request,
 * and the screen puts a new layer in place of this one when the answer arrives.
 */
#include "social/leaderboard/GameDetailLayer.h"

#include <algorithm>

#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "core/session/model/LeaderBoards.h"
#include "core/session/model/ShoppingItem.h"
#include "engine/TableView.h"
#include "lobby/Rows.h"
#include "lobby/rooms/PlayerMenuDialog.h"
#include "ui/Ui.h"

namespace pelvaro {

using namespace leaderboard;

namespace {

constexpr int kShownRows = 10;

}  // namespace

GameDetailLayer::GameDetailLayer(std::vector<LeaderBoardPlayerInfo> players) : players_(std::move(players)) {
    const int board = session().leaderBoardIndex;
    // An index outside the table of boards borrows the title of entry 0 instead of reading past
    // the array. The tabs and rows still go by the unchanged index.
    const int titled = board >= 0 && board < std::ssize(kLeaderBoards) ? board : 0;
    auto title = addTitle(*this, kLeaderBoards[static_cast<std::size_t>(titled)].label);
    if (board > 0) {
        const float y = title->getPositionY();
        const bool leading = session().leaderBoardLeadingTab;
        const auto addTab = [&](const char* caption, Kind kind, float side) {
            auto tab = add(CommonButton::create(caption, [this, kind] { askFor(kind); }));
            tab.fitHeight(ui::height(0.08125f));
            const float width = tab->getScaledSize().width;
            // The tab's centre lies 0.75 of its own width from the window's edge: a tab 200 wide
            // is centred 150 in, leaving a gap of 50.
            tab.at(side < 0 ? 0.75f * width : ui::width() - 0.75f * width, y);
            // The tab of the ranking on show is disabled. While leading is true, the kLeading tab
            // gets true != true, which is off, and the kRising tab gets true != false, which is
            // on.
            tab->setEnabled(leading != (kind == kLeading));
        };
        addTab("Dẫn đầu", kLeading, -1);
        addTab("Đang lên", kRising, 1);
    }
    list_ = addList(*this);
    initTableCell();
    list_->setCellTouchedCallback([this](int index) {
        // Rows are made in the order of players_ and never moved, so the touched place is also the
        // player's index.
        if (index < 0 || index >= std::ssize(players_)) return;
        const LeaderBoardPlayerInfo& player = players_[static_cast<std::size_t>(index)];
        // A friend's menu has no friend action; a stranger's offers to befriend.
        addChild(PlayerMenuDialog::create(player.getName(), -static_cast<int>(player.isFriend)),
                 zorder::kDialog);
    });
}

void GameDetailLayer::askFor(Kind kind) {
    askForRanking(session().leaderBoardIndex, kind);
}

void GameDetailLayer::initTableCell() {
    std::vector<Ref<Node>> rows;
    // Ranks count from 1 and indices from 0. With 4 players there are 4 rows, with 25 there are
    // 10, and an empty ranking gives an empty table.
    for (int i = 0; i < std::min(kShownRows, static_cast<int>(players_.size())); ++i)
        rows.push_back(makeRow(players_[static_cast<std::size_t>(i)], i + 1));
    list_->setCells(std::move(rows), rowSize());
}

Ref<Node> GameDetailLayer::makeRow(const LeaderBoardPlayerInfo& player, int rank) const {
    static constexpr const char* kCups[] = {"champion_badge.png", "second_champion_badge.png",
                                            "third_champion_badge.png"};
    const int board = session().leaderBoardIndex;
    const float h = headerHeight();
    const auto [width, height] = rowSize();
    auto row = Node::create();
    row->setContentSize(rowSize());
    row->setTag(rank - 1);
    // Ranks 1 to 3 pick cups 0 to 2, so the bound must match the length of kCups. Rank 4 is
    // written as "#4".
    if (rank <= 3)
        ui::picture(*row, kCups[rank - 1]).fitHeight(0.8f * h).at(0.75f * h, height / 2);
    else
        ui::label(*row, "#" + std::to_string(rank), 0.4f * h, Face::Bold)
            .color(kOrange)
            .at(0.75f * h, height / 2);
    ui::picture(*row, avatarPicture(player.avatarItem)).fitHeight(0.8f * h).at(1.75f * h, height / 2);
    const float font = ui::height(0.046f);
    ui::label(*row, player.getName(), font).anchor(0, 0.5f).at(2.25f * h + 0.1f * h, 0.7f * height);
    ui::label(*row, formatMoney(player.money), font)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .at(2.35f * h, 0.3f * height);
    // Board 0 shows money alone, board 1 adds the number of games, and boards from 2 on add the
    // level too. The records of the richest ranking are created without points or a level.
    if (board > 0)
        ui::label(*row, scoreWord(board) + std::to_string(player.getPoint()) + " ván", font)
            .anchor(1, 0.5f)
            .at(ui::width(0.97f), 0.3f * height);
    if (board > 1)
        ui::label(*row, "Level " + std::to_string(player.getLevel()), font)
            .color({106, 222, 255})
            .anchor(1, 0.5f)
            .at(ui::width(0.97f), 0.7f * height);
    lobby::addSeparator(*row, width);
    return row;
}

}  // namespace pelvaro
