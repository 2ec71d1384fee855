/*
 * Builds the grid of tables for a room and turns taps and swipes on it into joins and room
 * changes. swapTable drops the old grid, sorts and pads the new tables, makes a node for each,
 * then reveals the finished grid. The grid reads its content from cells_, so that vector is both
 * the display order and the state. A cell's tag is its table id, and its tagged children tell what
 * it shows, including whether a tap must first ask for a password.
 */
#include "lobby/rooms/TableListView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/net/requests/LobbyRequests.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "lobby/rooms/GameScreen.h"
#include "lobby/rooms/PasswordToJoinTableDialog.h"
#include "lobby/rooms/PlayerListLayer.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

// Tags of the children inside a cell. Each setter removes the child with its tag before adding a
// new one, so a repeated call replaces a part instead of stacking a second.
enum CellPart { kPicture = 1, kRunningMark, kLock, kStake, kSeatCount };
constexpr int kPlayerListTag = 6;
constexpr int kGridTag = 999;
constexpr int kOverPicture = 1;
constexpr int kBoardSeats = 2;

Size cellSize() {
    return {ui::width(0.25f), ui::height(0.3f)};
}

/// Everything in a cell is sized in this unit.
float unit(float count) {
    return count * 0.6f * cellSize().height;
}

Vec2 inCell(float x, float y) {
    return {x * cellSize().width, y * cellSize().height};
}

}  // namespace

void TableListView::swapTable(std::vector<TableInfo> tables, int seats, int tableCount) {
    flyOut();
    // Must be set before the cells are built, since the picture, the seat count and the padding
    // tables depend on it.
    seats_ = isGameCo(game_) ? kBoardSeats : seats;
    initTableView(std::move(tables), tableCount);
    flyIn();
}

void TableListView::flyOut() {
    removeChildByTag(kGridTag);
    removeChildByTag(kPlayerListTag);
}

void TableListView::flyIn() {
    grid_->setVisible(true);
}

// The sign of `tableCount` chooses the order: a positive count sorts by stake, a negative one
// keeps the order given, and its absolute value is the number of cells to reach. Tables beyond
// that number are still shown.
void TableListView::initTableView(std::vector<TableInfo> tables, int tableCount) {
    // An exchange sort on purpose: a library sort would place equal stakes differently.
    for (auto i = tables.begin(); tableCount > 0 && i != tables.end(); ++i)
        for (auto j = i + 1; j != tables.end(); ++j)
            if (compareTable(*i, *j)) std::iter_swap(i, j);

    cells_.clear();
    for (const TableInfo& table : tables) setTableInfo(table, -1);
    const int wanted = std::abs(tableCount);
    // Pads with the lowest ids not yet present. With tables 3 and 1 and a count of 5, the loop
    // appends 0, 2 and 4. A padding table has no stake, and its seats equal the room's, so it gets
    // neither label.
    for (int id = 0; id < wanted && std::ssize(cells_) < wanted; ++id)
        if (getTableIndexById(id) < 0) setTableInfo({.tableId = id, .seats = seats_}, -1);

    grid_ = add(GXMultiColumnTableView::create({ui::width(), ui::height(0.75f)})).tag(kGridTag).hidden();
    // The callbacks read cells_ when called, so a cell appended later needs another reloadData to
    // be counted.
    grid_->setSource({.count = [this] { return static_cast<int>(cells_.size()); },
                      .cellSize = [](int) { return cellSize(); },
                      .cellAt = [this](int position) { return cells_[static_cast<std::size_t>(position)]; }});
    grid_->setCellTouchedCallback([this](int position) { joinTableAt(position); });
    grid_->setSwipeCallback([this] { onSwipe(); });
    grid_->reloadData();
}

int TableListView::getTableIndexById(int tableId) const {
    const auto found = std::ranges::find(cells_, tableId, &Node::getTag);
    return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

void TableListView::setTableInfo(const TableInfo& table, int position) {
    if (position < 0 || position >= std::ssize(cells_)) {
        position = static_cast<int>(cells_.size());
        cells_.push_back(Node::create());
    }
    cells_[static_cast<std::size_t>(position)]->setTag(table.tableId);
    // The stake goes before the lock and the seat count, because both find their place from the
    // left edge of its label.
    setTableMoney(position, table.stake);
    setNumberOfPlayesInTable(position, table.players);
    setTableLock(position, table.locked);
    setMaxPlayersInTable(position, table.seats);
    setGameInProgress(position, table.running);
}

Node* TableListView::clearPart(int position, int tag) {
    if (position < 0 || position >= std::ssize(cells_)) return nullptr;
    Node* cell = cells_[static_cast<std::size_t>(position)].get();
    cell->removeChildByTag(tag);
    return cell;
}

void TableListView::setNumberOfPlayesInTable(int position, int players) {
    Node* cell = clearPart(position, kPicture);
    if (!cell) return;
    // The picture's file name is made from the room's seats and this number, so it has to stay in
    // range: with 4 seats, 5 players are drawn as "icon_table4_4.png".
    players = std::clamp(players, 0, seats_);
    // An empty table keeps showing its stake: it is what the first player to sit down will play for.

    const bool chan = isGameChan(game_);
    const auto file = isGameCo(game_)
                          ? fmt::format("icon_banco_{}.png", players)
                          : fmt::format("{}{}_{}.png", chan ? "chan_table" : "icon_table", seats_, players);
    ui::picture(*cell, file).fitHeight(unit(chan ? 1.3f : 1)).at(inCell(tableCentre(), 0.5f)).tag(kPicture);
}

float TableListView::tableCentre() const {
    return isGameChan(game_) ? 0.47f : 0.5f;
}

float TableListView::leftOfStake(const Node& cell) const {
    // Measured from the label as laid out, so a longer stake pushes the lock and the seat count
    // further left.
    const Node* stake = cell.getChildByTag(kStake);
    return stake ? stake->getBoundingBox().x : inCell(tableCentre(), 0).x;
}

void TableListView::setTableMoney(int position, int stake) {
    Node* cell = clearPart(position, kStake);
    // A stake of 0 leaves the cell without a label, and leftOfStake then falls back to the table's
    // middle.
    if (!cell || stake == 0) return;
    // Under the middle of its table; the lock and the seat count stand left of it.
    ui::label(*cell, formatNumber(stake), unit(0.22f), Face::Bold)
        .color(palette::kGoldLight)
        .anchor(0.5f, 0)
        .at(inCell(tableCentre(), 0).x, unit(0.08f))
        .maxWidth(unit(1.2f))
        .z(kOverPicture)
        .tag(kStake);
}

void TableListView::setTableLock(int position, bool locked) {
    Node* cell = clearPart(position, kLock);
    if (!cell || !locked) return;
    ui::picture(*cell, "lock_icon.png")
        .fitHeight(unit(0.25f))
        .at(leftOfStake(*cell) - unit(0.2f), unit(0.2f))
        .z(kOverPicture)
        .tag(kLock);
}

void TableListView::setMaxPlayersInTable(int position, int seats) {
    Node* cell = clearPart(position, kSeatCount);
    // The count is written only where a table differs from the room's usual seats.
    if (!cell || seats == seats_) return;
    ui::label(*cell, IntegerToString(seats), unit(0.22f))
        .at(leftOfStake(*cell) - unit(0.4f), unit(0.2f))
        .z(kOverPicture)
        .tag(kSeatCount);
}

void TableListView::setGameInProgress(int position, bool running) {
    Node* cell = clearPart(position, kRunningMark);
    if (!cell || !running) return;
    const auto addMark = [cell](const char* file, Vec2 place) {
        ui::picture(*cell, file).fitHeight(unit(0.35f)).at(place).z(kOverPicture).tag(kRunningMark);
    };
    if (isGameCo(game_)) return addMark("chess_running.png", inCell(0.5f, 0.5f));
    if (isGameChan(game_)) return addMark("chan_playingcard.png", inCell(tableCentre(), 147.0f / 292));
    addMark("game_running.png", inCell(0.5f, 0.51f));
}

void TableListView::joinTableAt(int position) {
    const Node& cell = *cells_[static_cast<std::size_t>(position)];
    const auto tableId = static_cast<std::int8_t>(cell.getTag() == kNoTag ? position : cell.getTag());
    // The lock picture is the only record of a locked table here, so setTableLock also decides
    // which way a tap goes. The dialog gets the id along with this view, whose onEnteredPassword
    // sends the join.
    if (cell.getChildByTag(kLock)) return add(PasswordToJoinTableDialog::create())->setView(this, tableId);
    showBusy();
    SessionManager::getInstance().joinTable(tableId);
}

void TableListView::onEnteredPassword(std::int8_t tableId, const std::string& password) {
    showBusy();
    send<JoinTableCommand>(tableId, password);
}

void TableListView::onSwipe() {
    const Vec2 drag = grid_->getTouchDistance();
    // A drag counts as sideways when it is at least twice as wide as it is high: (-30, 10) moves
    // to the next room, while (-30, 20) is ignored.
    if (!isRunning() || std::abs(drag.x) < 2 * std::abs(drag.y)) return;
    if (drag.x < 0)
        lobby_.goToNextRoom();
    else
        lobby_.goToPrevRoom();
}

void TableListView::updatePlayerList(std::vector<WaitingPlayerInfor> players) {
    removeChildByTag(kPlayerListTag);
    auto list = add(make<PlayerListLayer>()).tag(kPlayerListTag);
    list->setView(this);
    list->initTableCell(std::move(players));
}

}  // namespace pelvaro
