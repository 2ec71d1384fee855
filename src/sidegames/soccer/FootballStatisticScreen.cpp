#include "sidegames/soccer/FootballStatisticScreen.h"

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Request.h"
#include "core/platform/FacebookLog.h"
#include "core/session/Dates.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "sidegames/soccer/CuocSoccerDetailDialog.h"
#include "sidegames/soccer/IMainSoccerView.h"
#include "ui/Layout.h"
#include "ui/screen/BaseScene.h"
#include "ui/screen/HeaderBar.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

constexpr char kDateFormat[] = "%d-%m-%y %H:%M";

std::string kindText(const CuocItem& ticket) {
    return ticket.kind == CuocItem::kSingle ? "Cược Đơn" : "Cược Xiên";
}

}  // namespace

FootballStatisticScreen::FootballStatisticScreen(BaseScene& screen, Weak<IMainSoccerView> host)
    : screen_(screen), host_(std::move(host)), row_{ui::width(), ui::height(0.16f)} {
    ui::backdrop(*this);
    empty_ = ui::label(*this, "Danh sách trống", ui::height(0.06f)).at(ui::center()).hidden();
    list_ = add(GXMultiColumnTableView::create({ui::width(), ui::height() - ui::height() / 8})).at(0, 0);
    list_->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
    header_ = add(make<TabHeader>(
        std::vector<std::string>{"Ai vừa chơi", "Cược của bạn", "Top lãi nhất"}, [this] { backCallback(); },
        [this](int tab) {
            constexpr Mode kModes[] = {kLatest, kMine, kBest};
            if (kModes[tab] == mode_) return;  // the shown tab stays as it is
            select(kModes[tab]);
        }));
    FacebookLog::logEvent("switchscreen", "screenName", "soccerstatistic");
    select(kLatest);
}

void FootballStatisticScreen::lastestCallback() {
    if (mode_ != kLatest) select(kLatest);
}

void FootballStatisticScreen::myBetCallback() {
    if (mode_ != kMine) select(kMine);
}

void FootballStatisticScreen::topCallback() {
    if (mode_ != kBest) select(kBest);
}

void FootballStatisticScreen::select(Mode mode) {
    constexpr int kTabs[] = {1, 0, 2};  // of each mode
    constexpr SoccerAction kLists[] = {SoccerAction::MyTickets, SoccerAction::LatestTickets,
                                       SoccerAction::TopTickets};
    mode_ = mode;
    header_->selectTab(kTabs[mode]);
    screen_.showBusy();
    SessionManager::getInstance().getBetFootball(kLists[mode]);
}

void FootballStatisticScreen::refresh() {
    select(mode_);
}

void FootballStatisticScreen::backCallback() {
    if (host_) host_->backCallback(this);
}

void FootballStatisticScreen::getTickets(BufferReader& in) {
    tickets_ = soccerwire::readTickets(in);
    std::vector<Ref<Node>> cells;
    for (int index = 0; index < std::ssize(tickets_); ++index) cells.push_back(tableCellAtIndex(index));
    list_->setCells(std::move(cells), row_);
    empty_->setVisible(tickets_.empty());
}

void FootballStatisticScreen::tableCellTouched(int index) {
    if (index < 0 || index >= std::ssize(tickets_)) return;
    screen_.showBusy();
    SessionManager::getInstance().getBetFootball(SoccerAction::TicketDetails, tickets_[index].id);
}

void FootballStatisticScreen::getCuocEvent(BufferReader& in) {
    addChild(CuocSoccerDetailDialog::create(soccerwire::readTicketDetails(in)), zorder::kDialog);
}

std::string FootballStatisticScreen::firstLine(const CuocItem& ticket) const {
    const std::string bet = formatMoney(ticket.stake) + " - " + kindText(ticket);
    switch (mode_) {
        case kLatest: return ticket.playerName + " đánh " + bet;
        case kMine: return "Đánh " + bet + ", " + formatDate(ticket.time / 1000, kDateFormat);
        default:
            return ticket.playerName + " đánh " + bet + ", " + formatDate(ticket.time / 1000, kDateFormat);
    }
}

std::string FootballStatisticScreen::secondLine(const CuocItem& ticket) const {
    const std::string won = "Thắng " + formatMoney(ticket.result);
    switch (mode_) {
        case kLatest: return getRemainingDateString(ticket.time);  // the server sends the bet's age
        case kMine:
            if (ticket.result == CuocItem::kPending) return "Chưa xử lý";
            if (ticket.result == CuocItem::kLost) return "Thua";
            return ticket.result < 0 ? "Trận đấu hoãn" : won;
        default: return won;
    }
}

Ref<Node> FootballStatisticScreen::tableCellAtIndex(int index) const {
    const CuocItem& ticket = tickets_[static_cast<std::size_t>(index)];
    const float h = row_.height;
    const float font = 0.3f * h;
    auto cell = make<Node>();
    cell->setContentSize(row_);
    cell->setTag(ticket.id);
    auto code = ui::label(*cell, "MS: " + std::to_string(ticket.id), font)
                    .anchor(1, 0)
                    .at(row_.width - 0.1f * h, 0.1f * h);
    ui::label(*cell, firstLine(ticket), font)
        .anchor(0, 0)
        .at(0.1f * h, 0.6f * h)
        .maxWidth(row_.width - 0.2f * h);
    ui::label(*cell, secondLine(ticket), font)
        .color(colors::kYellow)
        .anchor(0, 0)
        .at(0.1f * h, 0.1f * h)
        .maxWidth(code->getBoundingBox().x - 0.2f * h);
    ui::bar(*cell, {row_.width, 1}).anchor(0, 0).at(0, 0);
    return cell;
}

}  // namespace pelvaro
