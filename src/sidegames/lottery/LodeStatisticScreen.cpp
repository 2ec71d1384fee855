/*
 * Shows three lists of lottery tickets under tabs: the latest bets, the player's own and the top
 * winners. Choosing a tab only sends a request; the table changes when the reply reaches onTickets
 * through onCustomEvent. The reply names its list, which picks the reader for its tickets and is
 * kept in shown_. The row texts depend on shown_, so it has to be set before the cells are built.
 */
#include "sidegames/lottery/LodeStatisticScreen.h"

#include "core/net/requests/SideGameRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/Dates.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "engine/Clock.h"
#include "sidegames/rules/LodeRules.h"
#include "ui/Layout.h"
#include "ui/screen/HeaderBar.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

// The order must match both the tab titles and kLists in the constructor, since tabs are
// identified by position.
enum Tab { kLatestTab, kMineTab, kTopTab };

// "05" and "27" become "05;27"; an empty list gives an empty text.
std::string joined(const std::vector<std::string>& numbers) {
    std::string text;
    for (const std::string& number : numbers) text += (text.empty() ? "" : ";") + number;
    return text;
}

std::string winOrLoss(std::int32_t amount) {
    if (amount > 0) return "Thắng " + formatMoney(amount);
    // The amount is widened before its sign is turned, because the lowest 32-bit value has no
    // positive counterpart in 32 bits. An amount of zero falls through to a loss without a figure.
    if (amount < 0) return "Thua " + formatMoney(-static_cast<std::int64_t>(amount));
    return "Thua!";
}

}  // namespace

LodeStatisticScreen::LodeStatisticScreen()
    : shown_(TicketList::Latest), cell_{ui::width(), ui::height(0.16f)} {
    ui::backdrop(*this);
    // Hidden until a reply turns out to hold no tickets, so it does not show while the first list
    // is loading.
    empty_ = ui::label(*this, "Danh sách trống", ui::height(0.06f)).at(ui::center()).hidden();
    header_ = add(make<TabHeader>(
        std::vector<std::string>{"Ai vừa chơi", "K/q của bạn", "Top lãi nhất"}, [this] { backCallback(); },
        [this](int tab) {
            constexpr TicketList kLists[] = {TicketList::Latest, TicketList::Mine, TicketList::Top};
            select(kLists[tab], tab);
        }));
    list_ = add(GXMultiColumnTableView::create({ui::width(), ui::height(7.0f / 8)})).at(0, 0);
    FacebookLog::logEvent("switchscreen", "screenName", "lodestatistic");
}

Ref<Scene> LodeStatisticScreen::scene() {
    return make<LodeStatisticScreen>();
}

void LodeStatisticScreen::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    lastestCallback();
}

void LodeStatisticScreen::lastestCallback() {
    select(TicketList::Latest, kLatestTab);
}

void LodeStatisticScreen::myBetCallback() {
    select(TicketList::Mine, kMineTab);
}

void LodeStatisticScreen::topCallback() {
    select(TicketList::Top, kTopTab);
}

void LodeStatisticScreen::select(TicketList list, int tab) {
    header_->selectTab(tab);
    // Choosing the tab already selected sends nothing, so a repeated tap does not reload the list.
    // The header is still updated before this check.
    if (tab == selectedTab_) return;
    selectedTab_ = tab;
    showBusy();
    send<BetTicketsCommand>(list);
}

int LodeStatisticScreen::onCustomEvent(const QZEvent& event) {
    // The base class sees every event first, including the ticket replies handled here.
    EventScene::onCustomEvent(event);
    if (Event{event.getType()} == Event::BetTickets) {
        BufferReader in(event);
        onTickets(in);
    }
    return 1;
}

void LodeStatisticScreen::onTickets(BufferReader& in) {
    closeBusy();
    const auto list = in.readAs<TicketList>();
    // This byte is not used, but it must be read to bring the buffer to the tickets.
    in.readByte();
    switch (list) {
        case TicketList::Latest: tickets_ = getLatestTickets(in); break;
        case TicketList::Mine: tickets_ = getInHandTickets(in); break;
        case TicketList::Top: tickets_ = getTopWinnerTickets(in); break;
        // An unknown list leaves the tickets and the table as they were; the busy sign has already
        // been closed.
        default: return;
    }
    shown_ = list;
    std::vector<Ref<Node>> cells;
    for (int index = 0; index < std::ssize(tickets_); ++index) cells.push_back(tableCellAtIndex(index));
    list_->setCells(std::move(cells), cell_);
    empty_->setVisible(tickets_.empty());
}

std::vector<BetLotteTicket> LodeStatisticScreen::getLatestTickets(BufferReader& in) {
    return readList(in, BetLotteTicket::getLatestTicket);
}

std::vector<BetLotteTicket> LodeStatisticScreen::getInHandTickets(BufferReader& in) {
    return readList(in, BetLotteTicket::getInHandTicket);
}

std::vector<BetLotteTicket> LodeStatisticScreen::getTopWinnerTickets(BufferReader& in) {
    return readList(in, BetLotteTicket::getTopWinnerTicket);
}

std::string LodeStatisticScreen::ticketLine(const BetLotteTicket& ticket) const {
    // The player's own tickets carry no name, so their line starts with the verb.
    std::string line = shown_ == TicketList::Mine ? "Đánh " : ticket.playerName + " đánh ";
    line += formatMoney(ticket.stake) + " - " + lode::getTypeName(ticket.type) + " : [" +
            joined(ticket.numbers) + "]";
    // The latest bets leave out the date because their second line gives the age instead.
    if (shown_ != TicketList::Latest) line += " ngày " + formatDate(ticket.time / 1000, "%d-%m-%y %H:%M");
    return line;
}

std::string LodeStatisticScreen::resultLine(const BetLotteTicket& ticket) const {
    switch (shown_) {
        case TicketList::Latest: return getRemainingDateString(wallclock::millis() - ticket.time);
        // The amount of an own ticket counts only once it is settled; until then a zero would read
        // as a loss.
        case TicketList::Mine: return ticket.processed ? winOrLoss(ticket.amount) : "Chưa xử lý";
        default: return winOrLoss(ticket.amount);
    }
}

Ref<Node> LodeStatisticScreen::tableCellAtIndex(int index) const {
    const BetLotteTicket& ticket = tickets_[static_cast<std::size_t>(index)];
    auto cell = make<Node>();
    cell->setContentSize(cell_);
    const float font = 0.3f * cell_.height;
    const float margin = ui::width(0.015f);
    // The margin of 0.015 on the left and the limit of 0.97 leave the same 0.015 free on the
    // right. In a row 160 high the text is 48, and the two lines are centred at about 109 and 48,
    // so they do not overlap.
    ui::label(*cell, ticketLine(ticket), font)
        .anchor(0, 0.5f)
        .at(margin, 0.68f * cell_.height)
        .maxWidth(0.97f * ui::width());
    ui::label(*cell, resultLine(ticket), font)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .at(margin, 0.3f * cell_.height);
    ui::bar(*cell, {cell_.width, 1}).opacity(80).at(cell_.width / 2, 0.5f);
    return cell;
}

void LodeStatisticScreen::backCallback() {
    // Events are stopped before the switch, so a late reply does not reach a screen that is being
    // left.
    stopReceivingEvents();
    SwitchScene::switchBackToLodeScreen();
}

}  // namespace pelvaro
