#pragma once

#include <array>
#include <map>

#include "core/net/wire/BufferReader.h"
#include "core/session/GamePlayer.h"
#include "core/session/model/GameId.h"
#include "table/GameTableLogic.h"
#include "table/dialogs/IGameTableView.h"
#include "table/dialogs/Invitee.h"
#include "table/rules/TableCodes.h"
#include "table/widgets/GameControlButtonBar.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class AutoContinue;
class BitmapScrollBar;
class ChatLayer;
class ChatShowDialog;
class GoldBox;
class ReconnectHandler;
class StopWatch;

/// The screen of any game's table: seats, stake, buttons, chat, the events that all tables share, and
/// leaving. A game derives from it through `TableWithLogic` and is made by `createTable`.
class GameBitmapTable : public EventScene,
                        public IScrollListener,
                        public IGameTableView,
                        public IConfirmDialogView,
                        public INaptehcoaView {
public:
    /// How high the picture of the table's name begins and ends, for rows that lie over or under it.
    static float getGameIconBottom();
    static float getGameIconTop();
    /// Builds the screen and its logic, which a constructor could not: games replace steps of it. An override
    /// calls it first.
    virtual void init();

    std::string screenName() const override { return "GameBitmapScreen"; }
    /// 0 when the event was held back, and must not be read; a game's override then returns 0 too.
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;
    void updateMoneyUI() override;
    void update(float seconds) override;
    // The lobby tells of these wins once the player is back there.
    void processKetquaLodeReturn(int amount) override;
    void processSoccerReturn(int amount) override;

    // The state of the table. A lookup gives null for nobody, whatever the seat number.

    GameTableLogic& getGameLogic() const { return *logic_; }
    GameBitmapPlayer* getPlayer(Seat seat) const { return logic_->getPlayer(seat); }
    GameBitmapPlayer* getPlayer(const std::string& name) const { return logic_->getPlayer(name); }
    GameBitmapPlayer* getMe() const { return logic_->getMe(); }
    GameBitmapPlayer* getActivePlayer() const { return logic_->getActivePlayer(); }
    int getNumberOfPlayerInTabler() const { return logic_->getNumberOfPlayerInTable(); }
    ViewPosition getPlayerPositionOnScreen(Seat seat) const;
    GameStatus getGameStatus() const { return logic_->getStatus(); }
    /// Not ready, when I have no seat.
    SeatStatus getMyStatus() const;
    bool amIReady() const { return isReadyStatus(getMyStatus()); }
    /// Whether a hand begins when the count after the last one ends, with nothing more asked of me; the count
    /// tells of the next hand only then.
    virtual bool startsNextHandByItself() const;
    bool isMyTurn() const { return logic_->isMyTurn(); }
    int getTableBetMoney() const { return logic_->getTableBetMoney(); }
    GameControlButtonBar& getControlBar() const { return *controlBar_; }
    StopWatch& getStopWatch() const { return *stopWatch_; }
    /// On the table's own strip, under the middle of the felt; the screen's strip is left to the events that
    /// can arrive anywhere.
    void showToast(const std::string& text, int lines = 1, float seconds = 3);
    /// Why a move of mine was turned down: the toast goes as soon as a move is made, which it would otherwise
    /// lie over.
    void showRefusal(const std::string& text);
    BitmapToast& getToast() const { return *toast_; }

    // The answers of the table's dialogs.

    /// A game passes on the tags that are not its own.
    void okCallback(int tag) override;
    void returnValue(int /*value*/) override {}
    void setMoneyCallBack(int amount) override;
    void settingTableCallBack(int setting, const std::string& password) override;
    void inviteMenuCallback(std::int8_t list) override;
    void napteh(std::int8_t carrier, const std::string& code, const std::string& serial) override;

protected:
    static constexpr int kLeaveConfirmTag = 1;
    static constexpr auto kNotEnoughMoney = "Bạn không có đủ tiền";

    struct TopButtons {
        Ref<MenuItem> back;
        Ref<MenuItem> chat;
        Ref<MenuItem> settings;
        Ref<MenuItem> topUp;
    };

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The steps of `init`.

    virtual std::unique_ptr<GameTableLogic> createLogic() = 0;
    virtual void initBackground();
    virtual void initTableButton();
    virtual void initInviteSprites() {}
    virtual void initChatLayer();
    /// The button that stands at `point` while nobody sits in that position.
    void createInviteSprite(ViewPosition position, Vec2 point);
    /// One for each seat, or for the two that face each other in a two-player room.
    void createInviteSprites(int seatCount, Vec2 (*seatPoint)(ViewPosition));
    /// Does nothing for a position without such a button.
    void showInviteSprite(ViewPosition position, bool shown);

    // For a game that lays the table out in its own way.

    Menu& getTopMenu() const { return *topMenu_; }
    const TopButtons& getTopButtons() const { return topButtons_; }
    Label& getTableBetMoneyText() const { return *stakeLabel_; }
    GoldBox& getGoldBox() const { return *goldBox_; }
    AutoContinue& getAutoContinue() const { return *autoContinue_; }
    /// For a board laid over the felt, which hides the table's name under it: the name gives way to the board
    /// and comes back with the felt, so that nothing is laid on it and nothing of it peeps out.
    void setGameIconCovered(bool covered);
    ChatLayer& getChatLayer() const { return *chatLayer_; }
    ChatShowDialog& getChatBox() const { return *chatBox_; }
    /// Opens one of the table's dialogs in place of the one before it.
    virtual void showDialog(Ref<Node> dialog);
    /// What a question is about. Once that is over the question closes unanswered, since its answer could
    /// no longer be acted on.
    enum class QuestionOf {
        /// My turn: until my turn's clock stops or starts again, my move is made, or the phase ends.
        Turn,
        /// The phase of the hand that the game status names: until the status changes.
        Phase,
        /// The hand in progress: until it ends.
        Hand,
    };
    /// Asks a question whose answer comes to `okCallback` or `cancelCallback` with `tag`.
    void askConfirmation(const std::string& question, int tag, QuestionOf about);
    /// Closes the dialog, telling nobody, once what it is about is over.
    void closeWhenOver(Node& dialog, QuestionOf about);
    /// The amount slider, for my turn; its answer comes to `returnValue`.
    void showBetDialog(int min, int max, int step);
    /// Whether I have made the move of my turn where my clock does not tell, as in a phase that every seat
    /// plays at once and that goes on for the others, or where I have no clock.
    virtual bool hasMadeMyMove() const { return false; }

    // Loading and seating.

    virtual GamePlayer readPlayer(BufferReader& in);
    virtual void onLoadTable(std::span<const GamePlayer> players);
    /// Reads the game status. A game goes on to read its own state, and ends with `changeButtonState`.
    virtual void onTableSyn(BufferReader& in);
    /// Null when the seat is taken or is none of this table's.
    virtual GameBitmapPlayer* addPlayerToTable(const GamePlayer& player);
    virtual void removePlayerFromTable(Seat seat);
    virtual void onPlayerJoinTable(const GamePlayer& player);
    virtual void onPlayerLeaveTable(Seat seat);
    virtual void onPlayerUpdateStatus(Seat seat, SeatStatus status);
    virtual void setTableBetMoney(int bet);
    /// The players that the server offers to invite, from the waiting room or among friends.
    virtual void processUpdatePlayerList(BufferReader& in, InviteTab list);
    static std::vector<PlayerInfo> readInvitees(BufferReader& in);
    virtual void showPlayerListDialog(const std::vector<PlayerInfo>& players, InviteTab list);
    /// For an event that does not fit what the table knows: asks the server for the whole table again.
    void requestTableState();
    /// For a game that cannot go on at all: returns to the login screen.
    void abandonTable();
    /// So that a long animation does not count as the server's silence.
    void restartPingWatch();

    // A hand.

    /// The first step of every deal; false when the deal is not for this table and must be ignored.
    bool onDealCard();
    virtual bool isValidGameTableWhenReceiveDealCard() const;
    /// The first step of every finish.
    void onFinishGame();
    /// Clears the table for the next hand.
    virtual void onContinueGame();
    /// A game removes what it put on the table outside the seats.
    virtual void removeOtherItemsFromTable() {}
    /// Results show at the seats; a game that wants a list as well opens a `GameResultDialog` here.
    virtual void showGameResultDialog(std::span<const GameResultItem> /*rows*/) {}
    void updateGameStatus(GameStatus status) { logic_->updateGameStatus(status); }
    void updateActivePlayerPosition(Seat seat) { logic_->updateActivePlayerPosition(seat); }
    /// The turn clock of the active seat.
    virtual void startTimer();
    virtual void cancelTimer();
    void cancelAllPlayerFrame();
    /// Every ready seat shows what the last settlement did to it, under the label that fits.
    void showAlertMoneyBaseOnCurrentChangeCash(std::string_view lossLabel = {},
                                               std::string_view winLabel = {});

    // The buttons.

    /// The buttons between hands; a game goes on to show those of its moves.
    virtual void changeButtonState();
    virtual bool playerHasEnoughMoney() const { return true; }
    virtual void startCallback();
    virtual void readyCallback();
    virtual void continueCallback();
    virtual void tableSettingCallback();
    virtual void betMoneyCallback();
    virtual void chatCallback();
    virtual void settingCallback();
    virtual void inviteCallBack();
    virtual void naptienCallback();
    void scheduleAutoContinue();
    void cancelAutoContinueTask();

    // Leaving.

    virtual bool needConfirmWhenLeaveGame() const;
    virtual std::string getExitDuringGameTitle() const;
    virtual int getPunishExitDuringGameMoney() const { return 0; }
    /// The question for a game that fines the player `getPunishExitDuringGameMoney` for leaving.
    std::string getPunishExitTitle() const;

    /// The owner's bar between hands, in most rooms and in a room for two.
    virtual void createNormalGameReadyButton();
    virtual void createSoloGameReadyButton();

private:
    static constexpr int kShortestContinueWait = 6;

    // GameBitmapTable.cpp
    void initGameIcon(GameId game);
    void initTableBetMoneyText();
    void initBetOptions();
    void resetGameTable();
    void onGameInformationReturn(int bet, std::span<const GamePlayer> players);
    void sendLeaveTableToServer(bool inGame);
    void leaveTable(LeaveReason reason);

    // TableEvents.cpp
    void dispatch(const QZEvent& event);
    void updateLastActionIndex(std::int8_t type);
    void answerSyncRequest();
    void processTableInfoReturn(BufferReader& in);
    void showOtherProfile(BufferReader& in);
    void onBetMoneyOptionsReturn(BufferReader& in);
    void onBecameTableOwner(int setting, std::string password);
    void onUpdateBetMoney(int bet);
    void setupTableFailed(StakeRefusal refusal, int limit);
    void onUpdateFriendStatus(const std::string& name, bool isFriend);
    void onPlayerChat(Seat seat, const std::string& text);
    void onPlayerNewLevel(Seat seat, int level);
    void onPlayerHasBonus(std::int8_t code);
    void onChangedPlayerMoney(const std::string& name, int amount);
    void onGoldBoxRewardReturn(int amount);
    void onGeneralErrorReturn(TableError error);
    void onTableLeaveSuccess(BufferReader& in);
    void onTimeoutLeave(BufferReader& in);
    void onTableLeaveFailure();

    // TableButtons.cpp
    void showOwnerButtons();
    void createRandomGameReadyButton();
    void createStartButton();
    void createReadyButton();
    void createSettingButton(ButtonSlot slot);
    void createSetMoneyButton(ButtonSlot slot);
    void createContinueButton(ButtonSlot slot);
    Ref<Node> createSetMoneyDialog();
    void sendTableSetup(int stake);
    void updateContinueWaitTime();
    void continueSoonIfSeated();

    struct OpenQuestion {
        Weak<Node> dialog;
        QuestionOf about;
        GameStatus status;
        bool handInProgress;
        unsigned myTimer;
    };
    bool hasOutlived(const OpenQuestion& question) const;
    void closeOutlivedQuestions();

    std::unique_ptr<GameTableLogic> logic_;
    std::vector<OpenQuestion> questions_;
    /// Events are dropped until the table is known, and while a sync check is open.
    bool gateOpen_ = false;
    bool tableInfoReceived_ = false;
    /// Wraps, as the server's does.
    std::uint8_t syncCount_ = 0;
    int continueWait_ = kShortestContinueWait;
    /// How many players the table admits.
    int tableSetting_ = 0;
    std::string password_;
    std::array<int, kBetOptionCount> betOptions_{};

    Ref<Menu> topMenu_;
    TopButtons topButtons_;
    std::map<ViewPosition, Ref<MenuItem>> inviteButtons_;
    Ref<Label> stakeLabel_;
    Ref<GoldBox> goldBox_;
    Ref<AutoContinue> autoContinue_;
    Weak<Node> gameIcon_;
    Ref<GameControlButtonBar> controlBar_;
    Ref<BitmapScrollBar> betSlider_;
    Ref<BitmapToast> toast_;
    /// The text of the refusal on the toast, if that is what it shows.
    std::string refusal_;
    Ref<StopWatch> stopWatch_;
    Ref<ChatLayer> chatLayer_;
    Ref<ChatShowDialog> chatBox_;
    Ref<ReconnectHandler> pingWatch_;
};

/// The table `Base`, played by the rules of `Logic` and handing out that logic and its seats as what they
/// are: `class PhomBitmapTable : public TableWithLogic<PhomTableLogic, M4GameBitmapTable>`. `Logic` is
/// default-constructed; a family of games may name an abstract one.
template <std::derived_from<GameTableLogic> Logic, class Base>
class TableWithLogic : public Base {
public:
    using Base::Base;

    Logic& getGameLogic() const { return static_cast<Logic&>(GameBitmapTable::getGameLogic()); }
    auto* getPlayer(Seat seat) const { return getGameLogic().getPlayer(seat); }
    auto* getPlayer(const std::string& name) const { return getGameLogic().getPlayer(name); }
    auto* getMe() const { return getGameLogic().getMe(); }
    auto* getActivePlayer() const { return getGameLogic().getActivePlayer(); }

protected:
    std::unique_ptr<GameTableLogic> createLogic() override {
        if constexpr (std::is_default_constructible_v<Logic>) return std::make_unique<Logic>();
        return nullptr;
    }
};

/// A table screen, ready to go on stage.
template <std::derived_from<GameBitmapTable> Table>
Ref<Table> createTable() {
    auto table = make<Table>();
    static_cast<GameBitmapTable&>(*table).init();
    return table;
}

}  // namespace pelvaro
