#pragma once

#include "core/session/PlayerInfo.h"
#include "engine/Layer.h"

namespace pelvaro {

class BaseScene;
class TableView;

/// One waiting player: who they are, and a button to join them if they are free.
class PlayerTableCell : public Node {
public:
    PlayerTableCell(Weak<BaseScene> screen, const WaitingPlayerInfor& player);
    static Size size();

    void playWithCallback();

private:
    Weak<BaseScene> screen_;
    std::string playerName_;
};

/// The players waiting in the room, shown over its tables.
class PlayerListLayer : public Layer {
public:
    PlayerListLayer();

    void setView(Weak<BaseScene> screen) { screen_ = std::move(screen); }
    void initTableCell(std::vector<WaitingPlayerInfor> players);

private:
    Weak<BaseScene> screen_;
    std::vector<WaitingPlayerInfor> players_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
