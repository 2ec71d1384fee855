#pragma once

#include "core/session/model/GameId.h"
#include "lobby/rooms/LobbyPane.h"

namespace pelvaro {

class GameScreen;
class TableView;

struct RoomInfo {
    int roomId = 0;
    /// How full the room is, in percent.
    int fill = 0;
};

/// The strip of rooms under the lobby's tabs, and the play-now button beside it.
class RoomListView : public LobbyPane {
public:
    static constexpr int kNoRoom = -1;

    RoomListView(GameScreen& lobby, RoomTypes type, std::vector<RoomInfo> rooms);

    std::string screenName() const override { return "RoomListScreen"; }
    static std::string formatRoomName(int number);

    RoomTypes getRoomType() const { return type_; }
    void setRoomType(RoomTypes type) { type_ = type; }
    void setRoomInfo(std::vector<RoomInfo> rooms);
    /// Marks the session's room and scrolls it into view, with its neighbours.
    void updateLayout();

    /// -1 for a room that is not listed.
    int getRoomIndex(int roomId) const;
    /// The rooms beside the session's; `kNoRoom` past either end.
    int getNextRoomId() const { return neighbour(1); }
    int getPrevRoomId() const { return neighbour(-1); }

private:
    int neighbour(int step) const;
    void scrollTo(int position);
    void playNow();

    GameScreen& lobby_;
    RoomTypes type_;
    /// In display order.
    std::vector<RoomInfo> rooms_;
    Ref<TableView> strip_;
    Size cell_;
    int lastMarked_ = -1;
};

}  // namespace pelvaro
