#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

namespace pelvaro {

class TableView;

/// The list of leaderboards with each one's champion.
class GameListLayer : public Layer {
public:
    static constexpr int kChampionTag = 99;

    GameListLayer();
    void onChampionListReturn(const std::vector<std::string>& names);

private:
    void initTableCell();
    void tableCellTouched(int index);

    std::vector<Ref<Node>> cells_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
