#pragma once

#include <array>

#include "games/comparison/maubinh/NewMaubinhTableLogic.h"
#include "games/comparison/maubinh/rules/MaubinhEvent.h"
#include "table/M4GameBitmapTable.h"

namespace pelvaro {

/// What the finish of the newer table carries besides the seats: the instant-win and the scoop money, by
/// seat. A seat beyond the entries sent has neither.
struct NewMaubinhFinishMoney {
    int autoWinCount = 0;
    std::array<int, 4> autoWin{};
    int scoopCount = 0;
    std::array<bool, 4> scooped{};
    std::array<int, 4> scoop{};
};

/// The table of the newer Mậu binh: 60 seconds to arrange, the arrangement sent by itself when the player
/// stops changing it, "Xếp lại" to take it back, and a staged reveal from the back row to the front.
class NewMaubinhBitmapTable : public TableWithLogic<NewMaubinhTableLogic, M4GameBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<NewMaubinhBitmapTable>(); }

    void init() override;
    std::string screenName() const override { return "MaubinhScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void okCallback(int tag) override;
    void backCallback() override;

    bool isBinhlung() const;

protected:
    void onTableSyn(BufferReader& in) override;
    void onContinueGame() override;
    void changeButtonState() override;
    void startTimer() override {}
    /// Every seat arranges at once: mine is made once the server has taken it or the finish has frozen it.
    bool hasMadeMyMove() const override { return getMe() && getMe()->isDone(); }
    int getPunishExitDuringGameMoney() const override {
        return getGameLogic().getPunishExitDuringGameMoney();
    }
    std::string getExitDuringGameTitle() const override { return getPunishExitTitle(); }

private:
    static constexpr int kFoulConfirmTag = 2;

    bool dispatch(MaubinhEvent type, BufferReader& in);
    bool isArranging() const { return getGameStatus() == kArranging; }
    /// In the hand, by the seat's status.
    std::vector<NewMaubinhBitmapPlayer*> playingSeats() const { return getGameLogic().getReadyPlayers(); }
    /// In the hand that is being revealed.
    std::vector<NewMaubinhBitmapPlayer*> revealedSeats(bool withAutoWinners) const;

    // The deal and the arranging (NewMaubinhBitmapTable.cpp).

    bool onDealCard(BufferReader& in);
    void setupCardForPlayers(const MaubinhCardSuite& hand);
    void showCardPlay();
    void setReplaceCardLayout();
    /// The arranging board under my rows.
    void showBoard(bool shown);
    void countDownTimerTask();
    void showCount();
    void stopCountdown();
    void updateLastChangeCardSuite();
    void moveRandomTask();
    void xepXong();
    void discard();
    void autoDiscard();
    void rearrangeCard();
    void onDiscard(BufferReader& in);
    void onMyDiscard(bool done);
    void onLeaveWhenGameInProgress(BufferReader& in);
    void processAfterTableSyn();

    // The finish (NewMaubinhFinish.cpp).

    void onFinishGame(BufferReader& in);
    void updatePlayerCardsWhenFinishGame(BufferReader& in);
    void hideItemWhenFinishGame();
    int getNumberOfBinhlung();
    void animateAutoWinMoney();
    void finishTask();
    void showRowMoney(int row);
    void showAllBinhlungCards();
    void updateGameStatusAfterFinishGame();
    void processSap3Chi();
    void showFinalResult();
    void showHeading(const std::string& picture);

    Ref<Sprite> xepbaiBackground_;
    Ref<Sprite> countdownText_;
    Ref<Sprite> doneBadge_;
    Ref<Sprite> heading_;

    MaubinhCardSuite snapshot_;
    int lastChangeCountdown_ = 0;
    bool sent_ = false;
    int countdown_ = 0;
    NewMaubinhFinishMoney finishMoney_;
    /// The seats that the finish listed with a whole hand.
    std::array<bool, 4> listed_{};
    int finishTaskIndex_ = 0;
};

}  // namespace pelvaro
