#pragma once

#include <array>

#include "core/net/wire/Event.h"
#include "lobby/rooms/LobbyViews.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

namespace HMQCommon {
class CMButton;
}
class ChooseBetMoneyLayer;
class PopupMenuDialog;
class RoomListView;
class TableListView;

/// The lobby of one game: its rooms, the tables of the current room, and the ways to a seat.
class GameScreen : public EventScene,
                   public IInvitationToPlayView,
                   public IConfirmDialogView,
                   public IPopupMenuView,
                   public IGameSceneView,
                   public ChooseBetMoneyEventListener {
public:
    /// Why a table sent the player back here; any other value has nothing to tell.
    enum class Reason { Kicked = 1, OutOfMoney, TimedOut, NeverReady, InviteFriends };
    /// In `joinRoom`, leaves the choice to the server.
    static constexpr int kAnyRoom = -1;

    explicit GameScreen(int reason);
    static Ref<GameScreen> scene(int reason) { return make<GameScreen>(reason); }

    std::string screenName() const override { return "GameScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    void joinRoom(int roomId);
    /// False when there is no such room.
    bool goToNextRoom();
    bool goToPrevRoom();
    /// Set while a room is being joined: what is said of tables meanwhile is about the room before.
    void setBusy(bool busy) { busy_ = busy; }

    void okCallback(int code) override;
    void logoutCallback() override;
    void selectBetMoney(int amount) override;
    void onAgreeOffer(const Invitation& invitation) override;
    void playerListCallback() override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void buildHeader();
    void explainReason();
    void showPendingWins();
    void selectTab(RoomTypes type);
    void updateRoomTypeUI();
    bool goToRoom(int roomId);
    void menuCallback();

    void onRoomJoined(BufferReader& in);
    void onTables(BufferReader& in);
    void onTableChanged(Event type, BufferReader& in);
    void onWaitingPlayers(BufferReader& in);
    void onInvitation(BufferReader& in);
    void onLeftGame();

    Reason reason_;
    bool busy_ = true;
    std::array<Ref<HMQCommon::CMButton>, 3> tabs_;
    Ref<HMQCommon::CMButton> menuButton_;
    Ref<RoomListView> roomList_;
    Ref<TableListView> tableList_;
    Ref<ChooseBetMoneyLayer> stakeChooser_;
    Ref<PopupMenuDialog> popupMenu_;
};

}  // namespace pelvaro
