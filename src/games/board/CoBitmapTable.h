#pragma once

#include <array>
#include <optional>

#include "games/board/CoTableLogic.h"
#include "games/board/CotuongBimapPiece.h"
#include "games/board/GXBoard.h"
#include "games/board/rules/CoEvent.h"
#include "table/GameBitmapTable.h"

namespace pelvaro {

/// The table shared by Cờ tướng and Cờ úp: two players face each other across one board while any number of
/// others watch. The whole table is laid out for a phone held upright, and so it is turned a quarter turn;
/// whatever opens over it, its chat and its dialogs, stands upright in the same frame.
/// The local player's own pieces are always at the bottom; squares on the wire are in the first seat's
/// coordinates.
class CoBitmapTable : public TableWithLogic<CoTableLogic, GameBitmapTable>, public IGXBoardView {
public:
    static constexpr int SURRENDER_TYPE = 99;
    static constexpr int DRAWREQUEST_TYPE = 100;
    static constexpr int OFFERDRAW_TYPE = 101;
    static constexpr int kMoveMarkerCount = 20;
    /// The three boards, of which only the top one takes taps.
    static constexpr int kBoardTags[] = {12321, 12322, 12323};

    void init() override;
    std::string screenName() const override { return "CotuongScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void onTouchUp(float x, float y) override;
    void okCallback(int tag) override;
    void cancelCallback(int tag) override;

    // What the table shows, as its model holds it.

    const CoBoardGeometry& getGeometry() const { return *geometry_; }
    const CotuongBimapPiece& getPiece(int index) const { return *pieces_[static_cast<std::size_t>(index)]; }
    /// The piece list as the rules see it, with the board rebuilt.
    CoPosition getBoardPosition() const;
    int getSideToMove() const { return sideToMove_; }
    /// 0 while I play the current game, else -1.
    int getMySide() const { return mySide_; }
    bool isMirrored() const { return mirrored_; }
    int getSelectedIndex() const { return selectedIndex_; }
    std::int8_t getRule() const { return rule_; }
    /// The captions of the action buttons that are shown: left, centre, right.
    std::vector<std::string> getShownActions() const;
    /// Where a square of the local board is drawn, in scene coordinates.
    Vec2 getSquarePoint(int column, int row) const;

protected:
    /// Each handler answers whether its event fits the table; it applies nothing of one that does not.
    virtual bool dispatch(CoEvent type, BufferReader& in);
    /// Whether the pieces of this game start face down.
    virtual bool hasHiddenPieces() const { return false; }
    /// The game's part of the sync, after the times.
    virtual void readGameSync(BufferReader& in) = 0;
    virtual void showCoSettingDialog() = 0;

    // The steps of `init`.
    void initBackground() override;
    void initTableButton() override;
    void initInviteSprites() override;
    void initChatLayer() override;
    void resizeTableToFitScreenSize();

    // The table base's steps.
    GamePlayer readPlayer(BufferReader& in) override;
    void onLoadTable(std::span<const GamePlayer> players) override;
    void onTableSyn(BufferReader& in) override;
    GameBitmapPlayer* addPlayerToTable(const GamePlayer& player) override;
    void onPlayerJoinTable(const GamePlayer& player) override;
    void onContinueGame() override;
    void changeButtonState() override;
    void setTableBetMoney(int bet) override;
    void processUpdatePlayerList(BufferReader& in, InviteTab list) override;
    void showPlayerListDialog(const std::vector<PlayerInfo>& players, InviteTab list) override;
    void cancelTimer() override;
    void startTimer() override { startTimer(perMoveTime_); }
    void startTimer(int seconds);
    void removeOtherItemsFromTable() override;
    std::string getExitDuringGameTitle() const override;
    bool isValidGameTableWhenReceiveDealCard() const override { return true; }
    void settingCallback() override { showCoSettingDialog(); }
    void tableSettingCallback() override { showCoSettingDialog(); }

    // The pieces.
    CotuongBimapPiece& piece(int index) const { return *pieces_[static_cast<std::size_t>(index)]; }
    /// Every piece back on its opening square; a game that hides pieces turns them over again.
    virtual void resetCcPieces();
    /// Puts the taken pieces off the board.
    virtual void removePiece();
    /// The piece that the last move took.
    virtual void animateTakePiece();
    int getCapturedIndex() const { return capturedIndex_; }
    CoBitmapPlayer* getCapturer() const;
    /// The live piece on a square of the local board, or -1.
    int pieceAt(int column, int row) const;

    struct SyncEntry {
        std::int8_t column = 0;
        std::int8_t row = 0;
        bool taken = false;
        bool faceUp = true;
        std::int8_t kind = 0;
    };
    struct SyncBlock {
        Seat first = kNoSeat;
        Seat second = kNoSeat;
        int turnTimeLeft = 0;
        int firstTotal = 0;
        int secondTotal = 0;
        int sideToMove = 0;
        std::array<SyncEntry, kPieceCount> entries;
    };
    static SyncBlock readSyncBlock(BufferReader& in, bool hiddenPieces);
    /// Nothing, and no change, when it does not fit the table.
    bool applySyncBlock(const SyncBlock& block);
    /// Every block to the end of the payload; the turn time left of the last that fitted.
    std::optional<int> readSyncBlocks(BufferReader& in);
    /// The turn timer of the side to move, and the buttons.
    void finishSync(std::optional<int> turnTimeLeft);
    bool isPlaying() const { return getGameStatus() == GameStatus::Playing; }
    bool isGameSeat(Seat seat) const;
    static std::string ruleName(std::int8_t rule);
    void setRule(std::int8_t rule) { rule_ = rule; }

private:
    // CoBitmapTable.cpp: building the screen.
    void createBoards();
    void createCcPieces();
    void initCoButton();
    void initSelectedSprite();
    void updateTableItem();
    void placeStakeText();

    // CoTableEvents.cpp: the server's events.
    bool onDealCard(Seat first, Seat second);
    void updateGameStateAtBeginning(Seat first, Seat second);
    bool onMove(int fromColumn, int fromRow, int toColumn, int toRow, int timeLeft);
    void onInforReturn(std::int8_t code, Seat seat);
    void onFinishGame(Seat winner);
    void updatePlayerMoneyWhenFinishGame(CoBitmapPlayer& winner);
    void onOfferReturn(std::int8_t code);
    bool onObserverStatusChange(Seat seat, bool observer);
    void onPingReceive(int hash);
    /// The start banner and its dim overlay go once the game has been announced.
    void removeBatdauchoiSprite();
    void removeChieutuongSprite();
    bool checkHashCode(int hash) const;
    void setTimeForAllPlayers();

    // CoTableControls.cpp: the player's taps and buttons.
    void selectPiece(int index);
    void unselectPiece();
    void showMoveablePosition(int index);
    void hideMoveablePosition();
    void hideLastMoveSprite();
    void showCoButton(bool left, bool three, bool right);
    void invisibleCoButton();
    void setCoButton(int slot, const std::string& caption, Callback action);
    bool canSitdown() const;
    void showSurrenderAndDrawButton();
    void hideSurrenderAndDrawButton();
    void createStartButton(int slot);
    void createSetMoneyButton(int slot);
    void createReadyButton(int slot);
    void createContinueButton(int slot);
    void createStandUpButton(int slot);
    void createSitDownButton(int slot);
    void createBetMaxButton(int slot);
    void standUpButtonCallback();
    void sitDownButtonCallback();
    void betMaxButtonCallback();
    void offerDraw();
    /// My answer to the opponent's draw offer.
    void onDrawAccept();
    void onDrawRefuse();
    void surrender();
    bool isSeatedPlayer() const;

    std::optional<CoBoardGeometry> geometry_;
    std::array<Ref<CotuongBimapPiece>, kPieceCount> pieces_;
    std::vector<Ref<GXBoard>> boards_;
    int selectedIndex_ = -1;
    int mySide_ = -1;
    int sideToMove_ = 0;
    Seat firstSeat_ = kNoSeat;
    Seat secondSeat_ = kNoSeat;
    bool mirrored_ = false;
    int capturedIndex_ = -1;
    int totalTime_ = 0;
    int perMoveTime_ = 0;
    std::int8_t rule_ = 0;

    Ref<Sprite> dim_;
    Ref<Sprite> startBanner_;
    std::array<Ref<MenuItemImage>, 3> actions_;
    std::array<Ref<Label>, 3> actionCaptions_;
    Ref<Sprite> selectionRing_;
    std::array<Ref<Sprite>, 2> lastMove_;
    Ref<Sprite> drawBanner_;
    Ref<Sprite> checkBanner_;
    std::array<Ref<Sprite>, kMoveMarkerCount> moveMarkers_;
    Ref<MenuItemImage> surrenderButton_;
    Ref<MenuItemImage> drawButton_;
};

}  // namespace pelvaro
