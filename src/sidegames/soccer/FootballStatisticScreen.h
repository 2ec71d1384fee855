#pragma once

#include <vector>

#include "engine/Layer.h"
#include "sidegames/soccer/SoccerRecords.h"

namespace pelvaro {

class BaseScene;
class BufferReader;
class GXMultiColumnTableView;
class IMainSoccerView;
class Label;
class TabHeader;

/// The soccer tickets: the latest bets of everybody, the player's own, and the best wins. A touched row
/// opens the ticket's details.
class FootballStatisticScreen : public Layer {
public:
    enum Mode { kMine = 0, kLatest = 1, kBest = 2 };

    FootballStatisticScreen(BaseScene& screen, Weak<IMainSoccerView> host);

    void lastestCallback();
    void myBetCallback();
    void topCallback();
    void backCallback();
    /// The panel comes on screen again: its tab's list is asked anew, so that it holds the bets made since.
    void refresh();
    void tableCellTouched(int index);

    // The answers, each read after its sub-type.
    void getTickets(BufferReader& in);
    void getCuocEvent(BufferReader& in);

    Mode getMode() const { return mode_; }
    const std::vector<CuocItem>& getTicketList() const { return tickets_; }

private:
    void select(Mode mode);
    Ref<Node> tableCellAtIndex(int index) const;
    std::string firstLine(const CuocItem& ticket) const;
    std::string secondLine(const CuocItem& ticket) const;

    BaseScene& screen_;
    Weak<IMainSoccerView> host_;
    Size row_;
    Mode mode_ = kLatest;
    Ref<GXMultiColumnTableView> list_;
    Ref<TabHeader> header_;
    Ref<Label> empty_;
    std::vector<CuocItem> tickets_;
};

}  // namespace pelvaro
