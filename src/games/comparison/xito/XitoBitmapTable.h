#pragma once

#include "games/comparison/xito/XitoTableLogic.h"
#include "games/comparison/xito/rules/XitoEvent.h"
#include "table/betting/RoundBetGameBitmapTable.h"
#include "table/cards/ICardEventListener.h"

namespace pelvaro {

/// The Xì tố table: two cards each, of which each player shows one; then three times a new card face up to
/// everybody still in and a betting round opened by the best hand on show. At the end the hidden cards are
/// shown.
class XitoBitmapTable : public TableWithLogic<XitoTableLogic, RoundBetGameBitmapTable>,
                        public ICardEventListener {
public:
    static constexpr auto kChooseNotice = "Chọn 1 lá bài để mở";

    static Ref<Scene> scene() { return createTable<XitoBitmapTable>(); }

    std::string screenName() const override { return "XitoScreen"; }
    void init() override;
    int onCustomEvent(const QZEvent& event) override;
    /// A touch on one of my cards chooses it to show.
    bool touchEnded(TouchableBitmapCard& card) override;

protected:
    void onTableSyn(BufferReader& in) override;
    void onLeaveWhenGameInProgress(Seat seat) override;

private:
    void processDealCard(BufferReader& in);
    void processFlipCard(BufferReader& in);
    void processPickCard(BufferReader& in);
    void processFinishGame(BufferReader& in);
    void changeCardsColor(SingleLineBitmapCardSuite& row);
    /// The notice line, unless something else has replaced it.
    void hideChooseNotice();
    void initPlayersBet();
    void onDealCard(const XitoCardSuite& cards);
    void onFlipCard(Seat seat, const Card& card);
    void onPickCard(const BaseCardSuite& cards);
    void animatePickCard();
    void onFinishGame(Seat winner, const BaseCardSuite& hidden);
    void animateShowPlayersResult(const BaseCardSuite& hidden);
    bool isValidGameTableWhenReceiveFlipCard() const { return !getGameLogic().notInGameProgress(); }
    void readSyncedSeat(BufferReader& in);

    /// My choice has gone to the server.
    bool choiceSent_ = false;
};

}  // namespace pelvaro
