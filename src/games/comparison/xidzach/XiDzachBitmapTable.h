#pragma once

#include "games/comparison/xidzach/XiDzachTableLogic.h"
#include "games/comparison/xidzach/rules/XiDzachEvent.h"
#include "table/M6GameBitmapTable.h"

namespace pelvaro {

/// The table of Xì Dzách. The players draw or stand in turn from the seat after the banker; then the banker
/// draws, and shows the players one by one or all at once, which settles each against it.
class XiDzachBitmapTable : public TableWithLogic<XiDzachTableLogic, M6GameBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<XiDzachBitmapTable>(); }

    std::string screenName() const override { return "XiDzachScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void okCallback(int tag) override;

protected:
    void onTableSyn(BufferReader& in) override;
    void onPlayerUpdateStatus(Seat seat, SeatStatus status) override;
    void onContinueGame() override;
    void startTimer() override;
    void changeButtonState() override;

private:
    // Each handler answers whether its event fits the table, and applies nothing of one that does not.
    bool dispatch(XiDzachEvent type, BufferReader& in);
    bool onDealCard(BufferReader& in);
    bool onPickCard(BufferReader& in, bool faceUp);
    bool onDang();
    bool onXetbai(BufferReader& in);
    bool onAutoWin(BufferReader& in);
    bool onLeaveWhenGameInProgress(BufferReader& in);

    bool inGameProgress() const { return getGameStatus() == GameStatus::Playing; }
    /// A player of the hand whom the banker can settle with.
    XiDzachBitmapPlayer* getPunter(Seat seat) const;
    void animateDealCards();
    void showAlertAndFrameText(XiDzachBitmapPlayer* banker, XiDzachBitmapPlayer& player);
    void processFinishGame();
    /// The next ready seat has the turn.
    void passTurn();
    void readSyncedSeat(BufferReader& in);

    /// My hand is not under 16.
    bool isDuTuoi() const;
    bool ableToPickCard() const;
    void createRutButton(ButtonSlot slot);
    void createDangButton(ButtonSlot slot);
    void createXetButton(ButtonSlot slot);
    void createXetHetButton(ButtonSlot slot);
    void dang();
    /// Puts the marker on every player that is still to be shown.
    void showXetSprite();
};

}  // namespace pelvaro
