#pragma once

#include "games/comparison/lieng/LiengTableLogic.h"
#include "games/comparison/lieng/rules/LiengEvent.h"
#include "table/betting/RoundBetGameBitmapTable.h"

namespace pelvaro {

/// The Liêng table: three cards each, an ante, one betting round, and every hand still in shown at the end.
class LiengBitmapTable : public TableWithLogic<LiengTableLogic, RoundBetGameBitmapTable> {
public:
    static Ref<Scene> scene() { return createTable<LiengBitmapTable>(); }

    std::string screenName() const override { return "LiengScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    /// What a seat's shown hand is called: its type, or its points.
    static std::string labelOf(const LiengCardSuite& hand);

protected:
    void onTableSyn(BufferReader& in) override;

private:
    void processDealCard(BufferReader& in);
    void processFinishGame(BufferReader& in);
    void onDealCard(const LiengCardSuite& cards, Seat firstSeat);
    void initPlayersBet();
    void onFinishGame(const std::vector<Seat>& winners, const BaseCardSuite& results);
    void animateShowPlayersResult(const BaseCardSuite& results);
    void readSyncedSeat(BufferReader& in);
};

}  // namespace pelvaro
