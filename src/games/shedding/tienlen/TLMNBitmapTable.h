/*
 * Joins the model of TLMNTableLogic to the climbing-game table, so that one class takes the
 * server's events, moves the model and redraws the seats. dispatch passes an event's payload by
 * its TLMNEvent type to one of the handlers, which read from the same BufferReader and so depend
 * on the order of its fields. A full state arrives through onTableSyn instead.
 */
#pragma once

#include "games/shedding/climbing/ClimbingBitmapTable.h"
#include "games/shedding/tienlen/TLMNTableLogic.h"
#include "games/shedding/tienlen/rules/TLMNEvent.h"

namespace pelvaro {

/// The table of Tiến lên miền Nam.
class TLMNBitmapTable : public TableWithLogic<TLMNTableLogic, ClimbingBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<TLMNBitmapTable>(); }

    std::string screenName() const override { return "TLMNScreen"; }
    int onCustomEvent(const QZEvent& event) override;

protected:
    void onTableSyn(BufferReader& in) override;
    void changeButtonState() override;
    int getPunishExitDuringGameMoney() const override;

private:
    // Each handler answers whether its event fits the table, and applies nothing of one that does not.
    bool dispatch(TLMNEvent type, BufferReader& in);
    bool onDealCard(BufferReader& in);
    bool onDiscard(BufferReader& in);
    bool onFinishGame(BufferReader& in);
    bool onAutoWin(BufferReader& in);
    bool onThoi(BufferReader& in);
    bool onLeaveWhenGameInProgress(BufferReader& in);

    // An instant win fits only while the status is Playing, so one that comes before the deal or
    // after the end of the hand is refused.
    bool isValidGameTableWhenReceiveAutoWin() const { return isPlaying(); }
    bool isPlaying() const { return getGameStatus() == GameStatus::Playing; }
    void processDiscard(const BaseCardSuite& cards);
    void onLeaveTurn();
    void updateFinishPlayer(TLMNBitmapPlayer& player);
    void updatePlayerMoneyAfterFinishGame(TLMNBitmapPlayer& player);
    void checkColdLose();
    void settleLoser(TLMNBitmapPlayer& loser, const BaseCardSuite& cards);
    void endHand();
    void readSyncedTurn(BufferReader& in);
    void readSyncedSeat(BufferReader& in);
};

}  // namespace pelvaro
