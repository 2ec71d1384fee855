#pragma once

#include "games/comparison/bacay/BacayTableLogic.h"
#include "games/comparison/bacay/rules/BacayEvent.h"
#include "table/M6GameBitmapTable.h"
#include "table/cards/ICardEventListener.h"

namespace pelvaro {

/// The table of Ba cây. Between deals the players set their bets; each then turns up three cards, and once
/// all have shown, every player is settled against the owner of the table.
class BacayBitmapTable : public TableWithLogic<BacayTableLogic, M6GameBitmapTable>,
                         public ICardEventListener {
public:
    static Ref<Scene> scene() { return createTable<BacayBitmapTable>(); }

    std::string screenName() const override { return "BaCayScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;
    void returnValue(int amount) override;
    bool touchEnded(TouchableBitmapCard& card) override;

protected:
    void onTableSyn(BufferReader& in) override;
    GameBitmapPlayer* addPlayerToTable(const GamePlayer& player) override;
    void onContinueGame() override;
    void changeButtonState() override;

private:
    // Each handler answers whether its event fits the table, and applies nothing of one that does not.
    bool dispatch(BacayEvent type, BufferReader& in);
    bool processDealCard(BufferReader& in);
    bool processDiscard(BufferReader& in);
    bool onSetPlayerBetMoney(BufferReader& in);
    void onDealCard(const BacayCardSuite& cards);
    /// `seat` -1 is my own, whose cards I hold already.
    bool onDiscard(Seat seat, const BacayCardSuite& cards);
    void onFinishGame();
    void readSyncedSeat(BufferReader& in);

    bool isValdiGameTableWhenReceiveDiscard() const { return !getGameLogic().notInGameProgress(); }
    void showPoint(BacayBitmapPlayer& player);
    /// Every player's pot goes to the owner, or comes from it to a winner; events wait meanwhile.
    void animateTablePot();

    void createBetButton(ButtonSlot slot);
    void createFaceUpAllButton(ButtonSlot slot);
    void showBetDialog();
    void discard();
    void faceUpAll();
};

}  // namespace pelvaro
