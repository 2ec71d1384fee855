#pragma once

#include <vector>

#include "core/session/PlayerAchievement.h"
#include "engine/Layer.h"

namespace pelvaro {

class TableView;

/// The "Thành tích" tab: a row for each game the player has played, with three badges.
class ThanhtichLayer : public Layer {
public:
    explicit ThanhtichLayer(std::vector<PlayerAchievement> achievements);

    static float rowHeight();

private:
    std::vector<PlayerAchievement> achievements_;
    Ref<TableView> list_;
};

/// One game's row; a badge opens its details over the list.
class ThanhTichTableCell : public Node {
public:
    ThanhTichTableCell(ThanhtichLayer& list, const PlayerAchievement& achievement, float rowHeight);

    static std::string formatLevel(int level, int percent);
};

}  // namespace pelvaro
