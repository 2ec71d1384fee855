#pragma once

#include "games/shedding/climbing/ClimbingBitmapTable.h"
#include "games/shedding/sam/XamTableLogic.h"
#include "games/shedding/sam/rules/XamEvent.h"

namespace pelvaro {

/// The table of Sâm: after the deal each player may declare that he will go out before anybody can answer
/// him; then the sets are played as in Tiến lên, until the first player is out.
class XamBitmapTable : public TableWithLogic<XamTableLogic, ClimbingBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<XamBitmapTable>(); }

    std::string screenName() const override { return "XamScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void okCallback(int tag) override;

protected:
    void onTableSyn(BufferReader& in) override;
    void changeButtonState() override;
    int getPunishExitDuringGameMoney() const override;

private:
    static constexpr int kBaoXamConfirmTag = 3;

    /// What a player kept, as the end of a hand tells it.
    struct Kept {
        Seat seat;
        BaseCardSuite cards;
    };

    // Each handler answers whether its event fits the table, and applies nothing of one that does not.
    bool dispatch(XamEvent type, BufferReader& in);
    bool onDealCard(BufferReader& in);
    bool processBaoXam(BufferReader& in);
    bool onBaoXam(Seat seat, bool declares);
    bool onDiscard(BufferReader& in);
    bool onFinishGame(BufferReader& in);
    bool onLeaveWhenGameInProgress(BufferReader& in);

    bool isValdiGameTableWhenReceiveBaoxam() const { return !getGameLogic().notInGameProgress(); }
    bool isPlaying() const { return getGameStatus() == kXamPlaying; }
    void createBaoXamButton(ButtonSlot slot);
    void createKhongBaoXamButton(ButtonSlot slot);
    void baoXam(bool declares);
    /// The declaration is over: the sets are played from now on.
    void startPlay();
    void clearFrameText();
    void onLeaveTurn();
    void showPlayerCardsWhenFinishGame(const std::vector<Kept>& kept);
    void settleFinish(XamBitmapPlayer* payer);
    void endHand();
    void readSyncedSeat(BufferReader& in);
};

}  // namespace pelvaro
