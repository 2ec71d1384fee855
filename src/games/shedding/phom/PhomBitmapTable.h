#pragma once

#include <optional>

#include "games/shedding/phom/PhomTableLogic.h"
#include "games/shedding/phom/rules/PhomEvent.h"
#include "table/M4GameBitmapTable.h"
#include "table/cards/ICardEventListener.h"

namespace pelvaro {

/// The table of Phỏm: drawing and taking, discarding, showing melds, sending cards onto them by dragging or
/// by the button, ù, and the points and money at the end of a hand.
class PhomBitmapTable : public TableWithLogic<PhomTableLogic, M4GameBitmapTable>, public ICardEventListener {
public:
    static Ref<Scene> scene() { return createTable<PhomBitmapTable>(); }
    static constexpr int kNoMeldConfirmTag = 2;

    void init() override;
    std::string screenName() const override { return "PhomScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void okCallback(int tag) override;
    void cancelCallback(int tag) override;

    // My hand row.

    bool touchBegan(const Touch& touch, TouchableBitmapCard& card) override;
    void touchMoved(TouchableBitmapCard& card) override;
    bool touchEnded(TouchableBitmapCard& card) override;

    /// The meld that a dragged card would be sent onto.
    Seat getSendTargetSeat() const { return targetSeat_; }
    int getSendTargetPhom() const { return targetMeld_; }

protected:
    void onTableSyn(BufferReader& in) override;
    void onContinueGame() override;
    void removeOtherItemsFromTable() override;
    void removePlayerFromTable(Seat seat) override;
    void changeButtonState() override;
    int getPunishExitDuringGameMoney() const override {
        return getGameLogic().getPunishExitDuringGameMoney();
    }
    std::string getExitDuringGameTitle() const override { return getPunishExitTitle(); }

private:
    using Step = void (PhomBitmapTable::*)();

    // PhomBitmapTable.cpp: the events, the sync and the turns. Each handler answers whether its event fits
    // the table, and applies nothing of one that does not.
    bool dispatch(PhomEvent type, BufferReader& in);
    bool onDealCard(BufferReader& in);
    bool onPickCard(Card card, bool mine);
    bool onTakeCard();
    void animateTakeCard();
    void actionAfterAnimateTakeCard();
    void rearrangeTableListCardAfterTakeCard();
    void updatePlayersMoneyAfterTakeCard(Seat taker);
    bool onDiscard(BufferReader& in);
    /// Where a discard flies from: its place in my hand, or the seat of another player.
    Vec2 getStartDiscardPosition(Card card) const;
    void animateDiscard(Card card, Vec2 from);
    bool onLeaveWhenGameInProgress(BufferReader& in);
    void updatePlayersMoneyAfterLeaveInGameProgress(PhomBitmapPlayer& leaver, int amount);
    void readSyncedSeat(BufferReader& in);
    /// My seat from a sync, whose hand then takes touches again.
    void synMyInfor(const BaseCardSuite& discards, const BaseCardSuite& melds, const BaseCardSuite& taken,
                    const PhomCardSuite& hand);
    bool isValidGameTableWhenReceivePickCard(Card card, bool mine) const;
    bool isValidGameTableWhenReceiveTakeCard() const;
    bool isValidGameTableWhenReceiveDiscard(Card card) const;
    bool isValidGameTableWhenReceiveShowphom() const { return getGameStatus() == kPhomShowing; }
    /// Whether my hand may grow by one card.
    bool hasRoomInMyHand() const;
    void createPickButton(int index, int count);
    void createTakeButton(int index, int count);
    void createDiscardButton(int index, int count);
    void createShowUButton(int index, int count);
    void createAutoSendButton(int index, int count);
    void createShowPhomButton(int index, int count);
    void discard();
    void takeCard();
    /// Runs `step` after `seconds`, unless the hand is over or the table has been reloaded by then.
    void later(const char* name, float seconds, Step step);
    /// Whatever is scheduled for this hand will not run.
    void forgetHand();

    // PhomMelds.cpp: showing, sending, ù and the end of a hand.
    /// After my last draw or take: the pick of my melds is made `seconds` later, once my hand has settled.
    void pickPhomsLater(float seconds);
    void prepareToShowPhoms();
    /// Selects the melds of my best split, once for each show.
    void pickPhoms();
    void tapShowPhom();
    void showPhom(const PhomCardSuite& melds);
    bool onShowPhom(BufferReader& in);
    void onShowMyPhom(const BaseCardSuite& melds);
    void actionAfterAnimateShowPhom();
    void onShowOtherPhom(const BaseCardSuite& melds);
    void checkSendCardOnMove(const TouchableBitmapCard& card, Vec2 point);
    void setSendCardOnMoveAnimation(Seat seat, int meld);
    /// Every meld as it normally looks, then this one standing out; none for `kNoSeat`.
    void showSendTarget(Seat seat, int meld);
    void clearSendedPhomsEffect() { setSendCardOnMoveAnimation(kNoSeat, 0); }
    bool checkMoveToSendCard(const TouchableBitmapCard& card);
    bool checkMoveToDiscard(const TouchableBitmapCard&) const { return false; }
    void autoSend();
    bool onSendCard(BufferReader& in);
    void actionAfterAnimateSendCard();
    void showU();
    bool onShowU(BufferReader& in);
    void updatePlayersMoneyAfterU(Seat winner, Seat payer);
    void updatePlayersMoneyAfterUDen(Seat winner, Seat payer);
    /// "Đền" over the seat that pays for everybody, when one does.
    void showUSplash(PhomBitmapPlayer& winner, Seat payer);
    bool onFinishGame(BufferReader& in);
    void onShowResult();
    void updatePlayersMoneyAfterFinishGame();
    void showSplashRank();
    void showAllPlayersAlertMoneyChange();
    /// Pairs of card and meld to the end; nothing when one of them is no card or names no meld.
    static std::optional<BaseCardSuite> readPhoms(BufferReader& in);

    Seat targetSeat_ = kNoSeat;
    int targetMeld_ = 0;
    /// Grows whenever a hand begins or ends, or the table is reloaded.
    int handSerial_ = 0;
    /// Whether the melds of this show have been picked; until then, nothing selected means nothing chosen
    /// yet.
    bool phomsPicked_ = false;
};

}  // namespace pelvaro
