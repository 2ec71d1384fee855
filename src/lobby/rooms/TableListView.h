#pragma once

#include "core/session/PlayerInfo.h"
#include "lobby/rooms/LobbyPane.h"
#include "lobby/rooms/LobbyViews.h"
#include "lobby/rooms/TableInfo.h"

namespace pelvaro {

class GameScreen;
class GXMultiColumnTableView;

/// The tables of the current room, four to a row. A tap joins one, and a sideways swipe changes the room.
class TableListView : public LobbyPane, public IPasswordToJoinTableView {
public:
    TableListView(GameScreen& lobby, GameId game) : lobby_(lobby), game_(game) {}

    std::string screenName() const override { return "TableListScreen"; }

    /// Shows `tables`, highest stake first, then empty ones until the room's `tableCount` is reached.
    void swapTable(std::vector<TableInfo> tables, int seats, int tableCount);
    /// -1 for a table that has no cell.
    int getTableIndexById(int tableId) const;

    /// A position outside the cells appends one, which shows from the next reload.
    void setTableInfo(const TableInfo& table, int position);
    // These ignore a position outside the cells.
    void setNumberOfPlayesInTable(int position, int players);
    void setTableMoney(int position, int stake);
    void setTableLock(int position, bool locked);
    void setMaxPlayersInTable(int position, int seats);
    void setGameInProgress(int position, bool running);

    void updatePlayerList(std::vector<WaitingPlayerInfor> players);
    void onEnteredPassword(std::int8_t tableId, const std::string& password) override;

private:
    static bool compareTable(const TableInfo& a, const TableInfo& b) { return a.stake < b.stake; }
    void initTableView(std::vector<TableInfo> tables, int tableCount);
    void flyOut();
    void flyIn();
    /// The cell at `position` without its child of that tag; null outside the cells.
    Node* clearPart(int position, int tag);
    /// Where the middle of the table picture stands, in fractions of the cell's width.
    float tableCentre() const;
    /// The x in the cell where the stake label begins, or the table's middle when it has none.
    float leftOfStake(const Node& cell) const;
    void joinTableAt(int position);
    void onSwipe();

    GameScreen& lobby_;
    GameId game_;
    /// What the room's tables usually have.
    int seats_ = 0;
    /// Each is tagged with its table's id.
    std::vector<Ref<Node>> cells_;
    Ref<GXMultiColumnTableView> grid_;
};

}  // namespace pelvaro
