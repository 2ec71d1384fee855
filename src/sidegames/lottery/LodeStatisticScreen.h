/*
 * Declares a screen that holds one vector of tickets at a time, together with the `TicketList` it
 * belongs to and the index of a tab. Three static functions each build such a vector from a
 * reader, and two line functions turn a ticket into text.
 */
#pragma once

#include <vector>

#include "core/net/wire/Request.h"
#include "sidegames/lottery/BetLotteTicket.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

// Names are enough here because the header holds these types only through `Ref`; code that calls
// their methods has to include their headers.
class GXMultiColumnTableView;
class Label;
class TabHeader;

/// The lottery tickets: the latest bets of everybody, the player's own with their results, and the best wins.
class LodeStatisticScreen : public EventScene {
public:
    LodeStatisticScreen();
    static Ref<Scene> scene();

    std::string screenName() const override { return "LodeStatisticScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    void lastestCallback();
    void myBetCallback();
    void topCallback();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void select(TicketList list, int tab);
    void onTickets(BufferReader& in);
    // Being static, the three readers can't touch `tickets_`: each hands back a new vector.
    static std::vector<BetLotteTicket> getLatestTickets(BufferReader& in);
    static std::vector<BetLotteTicket> getInHandTickets(BufferReader& in);
    static std::vector<BetLotteTicket> getTopWinnerTickets(BufferReader& in);
    Ref<Node> tableCellAtIndex(int index) const;
    std::string ticketLine(const BetLotteTicket& ticket) const;
    std::string resultLine(const BetLotteTicket& ticket) const;

    std::vector<BetLotteTicket> tickets_;
    TicketList shown_;
    int selectedTab_ = -1;
    Size cell_;
    Ref<TabHeader> header_;
    Ref<GXMultiColumnTableView> list_;
    Ref<Label> empty_;
};

}  // namespace pelvaro
