#pragma once

#include "games/comparison/maubinh/MaubinhTableLogic.h"
#include "games/comparison/maubinh/rules/MaubinhEvent.h"
#include "table/M4GameBitmapTable.h"

namespace pelvaro {

/// The table of the older Mậu binh: each player arranges the 13 cards in three rows and presses "Xếp xong";
/// at the finish the rows are revealed one player at a time, front row first, with the money of each row.
class MaubinhBitmapTable : public TableWithLogic<MaubinhTableLogic, M4GameBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<MaubinhBitmapTable>(); }

    std::string screenName() const override { return "MaubinhScreen"; }
    void init() override;
    int onCustomEvent(const QZEvent& event) override;
    void okCallback(int tag) override;

    /// The local arrangement as it lies is fouled.
    bool isBinhlung() const;

protected:
    void onTableSyn(BufferReader& in) override;
    void onContinueGame() override;
    void changeButtonState() override;
    void startTimer() override;
    /// Every seat arranges at once: mine is made once the server has taken it or the finish has frozen it.
    bool hasMadeMyMove() const override { return getMe() && getMe()->isDone(); }
    int getPunishExitDuringGameMoney() const override {
        return getGameLogic().getPunishExitDuringGameMoney();
    }
    std::string getExitDuringGameTitle() const override { return getPunishExitTitle(); }

private:
    static constexpr int kFoulConfirmTag = 2;

    bool dispatch(MaubinhEvent type, BufferReader& in);
    bool onDealCard(BufferReader& in);
    void onDiscard(BufferReader& in);
    void onFinishGame(BufferReader& in);
    void onAutoWin(BufferReader& in);
    void onLeaveWhenGameInProgress(BufferReader& in);
    /// Reads the seats' cards to the end of the message; they all become instant winners.
    void updatePlayerCardsWhenFinishGame(BufferReader& in);
    void setOutOfGameFlags();
    void revealTask();
    void updateMoneyForEachChi(int row);
    void xepXong();
    void discard();
    void endHand();

    bool isArranging() const { return getGameStatus() == kArranging; }

    int chiIndex_ = 0;
    int playerIndex_ = 0;
    /// The seats that the finish listed with a whole hand.
    std::array<bool, 4> listed_{};
};

}  // namespace pelvaro
