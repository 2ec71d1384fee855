#pragma once

#include "games/shedding/climbing/ClimbingBitmapTable.h"
#include "games/shedding/tienlen/TLMNDemlaTableLogic.h"
#include "games/shedding/tienlen/rules/TLMNDemlaEvent.h"

namespace pelvaro {

/// The table of TLMN đếm lá: Tiến lên's play, ended by the first player to go out, with the amounts that the
/// server announces.
class TLMNDemlaBitmapTable : public TableWithLogic<TLMNDemlaTableLogic, ClimbingBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<TLMNDemlaBitmapTable>(); }

    std::string screenName() const override { return "TLMNDemlaScreen"; }
    int onCustomEvent(const QZEvent& event) override;

protected:
    void onTableSyn(BufferReader& in) override;
    void changeButtonState() override;
    int getPunishExitDuringGameMoney() const override;

private:
    // Each handler answers whether its event fits the table, and applies nothing of one that does not.
    bool dispatch(TLMNDemlaEvent type, BufferReader& in);
    bool onDealCard(BufferReader& in);
    bool onDiscard(BufferReader& in);
    bool onChat(BufferReader& in);
    bool onFinishGame(BufferReader& in);
    bool onAutoWin(BufferReader& in);
    bool onThoi(BufferReader& in);
    bool onLeaveWhenGameInProgress(BufferReader& in);

    bool isPlaying() const { return getGameStatus() == GameStatus::Playing; }
    void processDiscard(const BaseCardSuite& cards);
    void onLeaveTurn();
    void endHand();
    void readSyncedTurn(BufferReader& in);
    void readSyncedSeat(BufferReader& in);

    /// Nobody has played or passed since the deal: a hand that ends now has no cold loser.
    bool noPlayYet_ = false;
};

}  // namespace pelvaro
