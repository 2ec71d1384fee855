#pragma once

#include <vector>

#include "core/session/PlayerInfo.h"
#include "engine/Layer.h"
#include "social/leaderboard/LeaderBoardParts.h"

namespace pelvaro {

class TableView;

/// The top ten of one board, with the leading and rising rankings of a game's board.
class GameDetailLayer : public Layer {
public:
    explicit GameDetailLayer(std::vector<LeaderBoardPlayerInfo> players);

private:
    void initTableCell();
    Ref<Node> makeRow(const LeaderBoardPlayerInfo& player, int rank) const;
    void askFor(leaderboard::Kind kind);

    std::vector<LeaderBoardPlayerInfo> players_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
