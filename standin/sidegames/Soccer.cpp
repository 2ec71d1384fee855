/*
 * Runs football betting from fixture to payout. Scheduling a match draws scoring rates, derives
 * its odds from them and sets a timer for its end; the timer draws the score from the same rates,
 * settles open tickets and schedules another match. One function decides whether a bet type won,
 * both for pricing and for settling, so the two cannot drift apart. Tickets name their matches by
 * id and keep the ratios they were made at. The request handlers read these two deques, and
 * accepted bets add to the tickets.
 */
#include "standin/sidegames/Soccer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "core/net/wire/Packet.h"
#include "sidegames/rules/SoccerRules.h"
#include "standin/Pictures.h"
#include "standin/account/Configuration.h"
#include "standin/lobby/Pages.h"

namespace pelvaro::standin {
namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kMatchLength = 2 * kHour;
constexpr int kMatchesPerTournament = 4;
constexpr int kFeatured = 3;
constexpr std::size_t kListed = 20;
constexpr int kMaxGoals = 10;
/// One match in this many is postponed.
constexpr int kPostponedOdds = 15;
constexpr std::int8_t kSoccerWin = 1;

/// Its crest is drawn in art/, by its number.
struct Team {
    const char* name;
};

// Invented clubs, numbered from 1.
constexpr Team kTeams[] = {
    {"Hổ Xám"},   {"Đại Bàng Đỏ"}, {"Cá Chép Vàng"},   {"Hạc Trắng"},   {"Sư Tử Núi"}, {"Kỳ Lân Xanh"},
    {"Báo Đốm"},  {"Rồng Biển"},   {"Sao Phương Nam"}, {"Thuyền Buồm"}, {"Gấu Rừng"},  {"Cánh Cam"},
    {"Sóng Bạc"}, {"Lửa Hồng"},    {"Ngựa Ô"},         {"Chim Lạc"},
};
constexpr int kTeamCount = static_cast<int>(std::size(kTeams));

/// Its badge is drawn in art/, by its id.
struct Tournament {
    int id;
    const char* name;
};
constexpr Tournament kTournaments[] = {
    {11, "Cúp Sen Vàng"},
    {12, "Giải Ngân Hà"},
    {13, "Cúp Mùa Xuân"},
    {14, "Giải Bờ Biển"},
};

const Team* teamOf(int id) {
    return id >= 1 && id <= kTeamCount ? &kTeams[id - 1] : nullptr;
}

const Tournament* tournamentOf(int id) {
    const auto found = std::ranges::find(kTournaments, id, &Tournament::id);
    return found == std::end(kTournaments) ? nullptr : &*found;
}

// Probabilities.

double poisson(double rate, int goals) {
    return std::exp(-rate) * std::pow(rate, goals) / std::tgamma(goals + 1);
}

/// The exact score that an exact-score bet type names.
bool scoreOf(int keoId, int& home, int& away) {
    // Reads the score out of the bet type's display name, "2-1" giving home 2 and away 1. A name
    // without a score returns false, so judge calls it lost and priceMatch finds no chance for it.
    return keoId >= 20 && keoId <= 60 &&
           std::sscanf(soccer::getKeoName(keoId).c_str(), "%d-%d", &home, &away) == 2;
}

/// The handicap of types 61 to 90, in half goals.
int halfGoalsOf(int keoId) {
    // Both runs go from -7 to +7: types 61 and 76 give -7, or three and a half goals, 68 and 83
    // give 0, and 75 and 90 give +7.
    return -7 + (keoId >= 76 ? keoId - 76 : keoId - 61);
}

std::int32_t idAfterLastSlash(const std::string& path) {
    const auto slash = path.rfind('/');
    int id = 0;
    return std::sscanf(path.c_str() + slash + 1, "%d.png", &id) == 1 ? id : 0;
}

}  // namespace

// Splits the ids into runs: 0 to 2 on the first half's result, 3 to 5 on the final result, 6 to 19
// on the number of goals, 20 to 60 on an exact score, and the rest on a handicap. The tests go
// upwards, so each relies on the ones before it having returned. Only handicaps can come out Void.
Pick judge(int keoId, int home, int away, int homeHalf, int awayHalf) {
    const auto winner = [](int a, int b) { return a > b ? 0 : a == b ? 1 : 2; };
    const auto yes = [](bool won) { return won ? Pick::Won : Pick::Lost; };
    if (keoId < 0 || keoId >= soccer::kBetTypes) return Pick::Lost;
    if (keoId < 3) return yes(winner(homeHalf, awayHalf) == keoId);
    if (keoId < 6) return yes(winner(home, away) == keoId - 3);
    if (keoId < 13) return yes(home + away > keoId - 6);  // over k + 0.5
    // The counterpart of the run above: with three goals in all, type 8 wins (3 > 2) and type 15
    // loses (3 <= 2 fails); with two goals it is the other way round.
    if (keoId < 20) return yes(home + away <= keoId - 13);
    if (keoId <= 60) {
        int h = 0, a = 0;
        return yes(scoreOf(keoId, h, a) && h == home && a == away);
    }
    // Counted in half goals to stay in whole numbers; types from 76 back the away side. Type 80
    // carries -3, so an away win by two gives 4 - 3 = 1 and wins, while one by a single goal gives
    // 2 - 3 = -1 and loses. Type 81 carries -2, so that single-goal win comes to 0 and is void.
    const int margin = 2 * (keoId >= 76 ? away - home : home - away) + halfGoalsOf(keoId);
    return margin > 0 ? Pick::Won : margin == 0 ? Pick::Void : Pick::Lost;
}

// Adds up the chances of the scorelines on which each bet type wins, then turns each sum into a
// ratio. The arrays end at id 90, so kBetTypes cannot grow past 91 without them.
std::array<std::int32_t, 91> priceMatch(double homeRate, double awayRate) {
    std::array<double, 91> chance{};
    std::array<double, 91> voided{};
    constexpr double kHalf = 0.45;  // of the goals come before the break
    for (int h = 0; h <= kMaxGoals; ++h)
        for (int a = 0; a <= kMaxGoals; ++a) {
            const double p = poisson(homeRate, h) * poisson(awayRate, a);
            // The full-time types ignore the half-time score, so zeros will do for it. The first
            // three types are priced below, where h and a stand for first-half goals instead.
            for (int keo = 3; keo < soccer::kBetTypes; ++keo) {
                const Pick pick = judge(keo, h, a, 0, 0);
                if (pick == Pick::Won) chance[keo] += p;
                if (pick == Pick::Void) voided[keo] += p;
            }
            const double half = poisson(kHalf * homeRate, h) * poisson(kHalf * awayRate, a);
            for (int keo = 0; keo < 3; ++keo)
                if (judge(keo, 0, 0, h, a) == Pick::Won) chance[keo] += half;
        }
    std::array<std::int32_t, 91> odds{};
    for (int keo = 0; keo < soccer::kBetTypes; ++keo) {
        // The chance of winning given that the stake is not handed back: 0.4 to win with 0.2 void
        // gives 0.4 / 0.8 = 0.5. The floor keeps the divisor above zero.
        const double p = chance[keo] / std::max(1e-9, 1 - voided[keo]);
        if (p < 0.03 || p > 0.9) continue;
        // At p = 0.5 the ratio is 1.86, stored as 18600. The ceiling matters only close to the
        // lower cut, where 0.93 / 0.03 would be 31; at the upper cut 0.93 / 0.9 rounds to 1.03, so
        // a ratio on offer stays above 1.
        const double ratio = std::min(30.0, 0.93 / p);
        odds[keo] = static_cast<std::int32_t>(std::lround(ratio * 100)) * 100;
    }
    return odds;
}

Soccer::Soccer(Server& server) : Feature(server) {
    server.find<Configuration>().set("link_bongda_logo", "http://{web}/bongda");
    const std::int64_t now = server.now();
    // Lands on a quarter hour 45 to 60 minutes ahead: at 10:07 the first match is set for 11:00.
    const std::int64_t firstKickOff = (now / (15 * kMinute) + 4) * 15 * kMinute;
    for (int t = 0; t < static_cast<int>(std::size(kTournaments)); ++t)
        for (int k = 0; k < kMatchesPerTournament; ++k) {
            const int home = (t * 4 + k * 2) % kTeamCount + 1;
            const int away = (t * 4 + k * 2 + 5 + t) % kTeamCount + 1;
            // The slot k * 4 + t takes the values 0 to 15 once each, so kick-offs are 105 minutes
            // apart and the tournaments take turns.
            schedule(kTournaments[t].id, home, away, firstKickOff + (k * 4 + t) * 105 * kMinute);
        }

    // Others have played already, on matches that are over.
    SoccerMatch& past = schedule(kTournaments[0].id, 3, 8, now - 2 * kMatchLength);
    past.finished = true, past.homeGoals = 2, past.awayGoals = 1, past.homeHalf = 1;
    SoccerMatch& other = schedule(kTournaments[1].id, 6, 12, now - 3 * kMatchLength);
    other.finished = true, other.homeGoals = 0, other.awayGoals = 0;
    // Makes a ticket at the match's own odds, as bet does, but takes no stake. Settling at once
    // works only because both matches were marked finished above.
    const auto seed = [&](const char* player, std::int64_t age, std::int32_t stake,
                          std::vector<SoccerTicket::Selection> picks) {
        SoccerTicket ticket{.id = nextTicket_++, .player = player, .time = now - age, .stake = stake};
        for (auto& pick : picks) pick.ratio = findMatch(pick.match)->odds[pick.keo];
        ticket.selections = std::move(picks);
        settle(ticket);
        tickets_.push_front(std::move(ticket));
    };
    seed("VietHung", 5 * kHour, 20'000, {{past.id, 3}});
    seed("ngoc_lan", 4 * kHour, 5'000, {{past.id, 8}, {other.id, 38}});
    seed("bac_Tam", 7 * kHour, 10'000, {{other.id, 5}});

    server.onSubType(Request::GetBetFootball, SoccerAction::Tournaments,
                     [this](Client& client, BufferReader&) { sendTournaments(client); });
    server.onSubType(Request::GetBetFootball, SoccerAction::Matches,
                     [this](Client& client, BufferReader& in) { sendMatches(client, in); });
    server.onSubType(Request::GetBetFootball, SoccerAction::Odds,
                     [this](Client& client, BufferReader& in) { sendOdds(client, in); });
    server.onSubType(Request::GetBetFootball, SoccerAction::Bet,
                     [this](Client& client, BufferReader& in) { bet(client, in); });
    server.onSubType(Request::GetBetFootball, SoccerAction::TicketDetails,
                     [this](Client& client, BufferReader& in) { sendDetails(client, in); });
    for (const SoccerAction list :
         {SoccerAction::MyTickets, SoccerAction::LatestTickets, SoccerAction::TopTickets})
        server.onSubType(Request::GetBetFootball, list,
                         [this, list](Client& client, BufferReader&) { sendTickets(client, list); });
    servePictures();
    servePage(
        server, "/guide/luatchoi/bongda.html", "Luật chơi Dự đoán BĐ",
        "<h2>Đặt cược</h2><p>Chọn giải đấu, chọn trận rồi chọn kèo. Mỗi trận chỉ được chọn một kèo. "
        "Một kèo là cược đơn; nhiều kèo của nhiều trận là cược xiên, với tỷ lệ chung là tích các tỷ lệ.</p>"
        "<h2>Các loại kèo</h2><p>Kết quả hiệp 1 và cả trận (1 là đội chủ nhà, 2 là đội khách), tổng số "
        "bóng trên hay dưới một mốc, tỉ số chính xác, và chấp bóng. Kèo chấp hòa thì được trả lại.</p>"
        "<h2>Trả thưởng</h2><p>Cược ít nhất 500$. Vé thắng được trả tiền cược nhân tỷ lệ chung khi các trận "
        "kết thúc. Trận bị hoãn thì vé được hoàn tiền.</p>");
    server.onWeb("/livescore/bongda.html", [this](const WebRequest&) { return WebReply{liveScorePage()}; });
}

// Gives the match fresh rates, 0.9 to 2.1 goals on average at home and 0.6 to 1.6 away, and prices
// it from them. Matches are only ever added, so old tickets can still find theirs by id.
SoccerMatch& Soccer::schedule(int tournament, int home, int away, std::int64_t kickOff) {
    SoccerMatch match{
        .id = nextMatch_++, .tournament = tournament, .home = home, .away = away, .kickOff = kickOff};
    match.homeRate = 0.9 + server_.between(0, 12) / 10.0;
    match.awayRate = 0.6 + server_.between(0, 10) / 10.0;
    match.odds = priceMatch(match.homeRate, match.awayRate);
    const int id = match.id;
    // Only a match still to end gets a timer, its delay turned from milliseconds into seconds. The
    // timer keeps the id and looks the match up when it fires.
    if (kickOff + kMatchLength > server_.now())
        server_.after(static_cast<double>(kickOff + kMatchLength - server_.now()) / 1000,
                      [this, id] { finish(id); });
    matches_.push_back(match);
    return matches_.back();
}

SoccerMatch* Soccer::findMatch(int id) {
    const auto found = std::ranges::find(matches_, id, &SoccerMatch::id);
    return found == matches_.end() ? nullptr : &*found;
}

void Soccer::finish(int matchId) {
    SoccerMatch* match = findMatch(matchId);
    if (!match || match->finished) return;
    std::poisson_distribution<int> home(match->homeRate), away(match->awayRate);
    // Drawn from the rates that priced the match, and capped at the highest score that priceMatch
    // adds up.
    match->homeGoals = std::min(home(server_.random()), kMaxGoals);
    match->awayGoals = std::min(away(server_.random()), kMaxGoals);
    // Each goal falls in the first half with a chance of 0.45, so the half-time score never
    // exceeds the final one. The figure has to match kHalf in priceMatch, or the first-half odds
    // would no longer fit.
    match->homeHalf = std::binomial_distribution<int>(match->homeGoals, 0.45)(server_.random());
    match->awayHalf = std::binomial_distribution<int>(match->awayGoals, 0.45)(server_.random());
    match->postponed = server_.between(1, kPostponedOdds) == 1;
    // Set for postponed matches too, and before the tickets are gone through, since settle leaves
    // a ticket open while one of its matches is unfinished.
    match->finished = true;
    const SoccerMatch done = *match;
    for (SoccerTicket& ticket : tickets_)
        if (ticket.result == -1) settle(ticket);
    // The tournament goes on a few days later.
    schedule(done.tournament, done.away, (done.home + 6) % kTeamCount + 1, done.kickOff + 3 * 24 * kHour);
}

// Decides a ticket once its last match has finished, and pays it. A lost pick does not close it
// early, because another of its matches may still be postponed and bring the stake back. A decided
// result is never -1, and finish passes in only tickets at -1, so none is paid twice.
void Soccer::settle(SoccerTicket& ticket) {
    std::int64_t won = ticket.stake;
    bool lost = false;
    bool postponed = false;
    for (const auto& selection : ticket.selections) {
        const SoccerMatch* match = findMatch(selection.match);
        if (!match || !match->finished) return;  // not yet
        postponed = postponed || match->postponed;
        const Pick pick =
            judge(selection.keo, match->homeGoals, match->awayGoals, match->homeHalf, match->awayHalf);
        lost = lost || pick == Pick::Lost;
        // The ratios multiply, dropping fractions at each step: 5000 at 18600 becomes 9300, and a
        // further 25000 makes it 23250. A void pick leaves the sum as it is. Capping each step
        // keeps the next product within 64 bits and the result within 32.
        if (pick == Pick::Won) won = std::min<std::int64_t>(won * selection.ratio / 10'000, INT32_MAX);
    }
    // A postponed match gives the stake back, whatever the others did.
    ticket.result = postponed ? -2 : lost ? 0 : static_cast<std::int32_t>(won);
    if (ticket.result == 0) return;
    Account* account = server_.accounts().find(ticket.player);
    if (!account) return;
    // The winnings include the stake, since the product started from it; a ticket with nothing but
    // void picks gets exactly its stake back.
    account->addMoney(postponed ? ticket.stake : won);
    if (postponed) return;  // a refund is not announced; the client sees it in the statistics
    for (const Client* client : server_.connected())
        if (client->isSignedIn() && &client->account() == account)
            client->send(Packet(Event::MoneyCredited, static_cast<std::int32_t>(won), kSoccerWin));
}

std::vector<const SoccerMatch*> Soccer::upcoming(int tournament) const {
    std::vector<const SoccerMatch*> found;
    for (const SoccerMatch& match : matches_)
        if (!match.finished && (tournament == 0 || match.tournament == tournament)) found.push_back(&match);
    std::ranges::sort(found, {}, &SoccerMatch::kickOff);
    return found;
}

namespace {

// Writes the odds for home win, draw and away win, types 3 to 5. The names are read without a null
// test, so a fixture must carry team numbers from 1 to kTeamCount.
void putMatch(Packet& reply, const SoccerMatch& match) {
    const std::int32_t draw = match.odds[4];
    reply.int32(match.id).int64(match.kickOff);
    reply.int32(match.home)
        .string(teamOf(match.home)->name)
        .int32(match.away)
        .string(teamOf(match.away)->name);
    reply.int32(match.odds[3]).int32(draw).int32(match.odds[5]);
}

void putMatches(Packet& reply, const std::vector<const SoccerMatch*>& matches) {
    reply.int32(static_cast<std::int32_t>(matches.size()));
    for (const SoccerMatch* match : matches) putMatch(reply, *match);
}

}  // namespace

void Soccer::sendTournaments(Client& client) {
    Packet reply(Event::Soccer, SoccerAction::Tournaments, server_.now());
    reply.int32(static_cast<std::int32_t>(std::size(kTournaments)));
    for (const Tournament& tournament : kTournaments) reply.int32(tournament.id).string(tournament.name);
    auto featured = upcoming(0);
    // Dropped before the cut to three; otherwise matches already under way would take up places in
    // the list.
    std::erase_if(featured, [&](const SoccerMatch* match) { return match->kickOff <= server_.now(); });
    featured.resize(std::min<std::size_t>(featured.size(), kFeatured));
    putMatches(reply, featured);
    client.send(reply);
}

void Soccer::sendMatches(Client& client, BufferReader& in) {
    const int tournament = in.readInt32();
    Packet reply(Event::Soccer, SoccerAction::Matches, server_.now());
    // An unknown id gets an empty list. The test also keeps 0 from reaching upcoming, where it
    // means all tournaments.
    putMatches(reply, tournamentOf(tournament) ? upcoming(tournament) : std::vector<const SoccerMatch*>{});
    client.send(reply);
}

// Sends pairs of bet type and ratio with no count before them; an unknown match gives no pairs.
void Soccer::sendOdds(Client& client, BufferReader& in) {
    Packet reply(Event::Soccer, SoccerAction::Odds);
    if (const SoccerMatch* match = findMatch(in.readInt32()))
        for (int keo = 0; keo < soccer::kBetTypes; ++keo)
            if (match->odds[keo] > 0) reply.int32(keo).int32(match->odds[keo]);
    client.send(reply);
}

// Checks the whole slip before changing anything: a refusal leaves the money, the tickets and the
// next ticket number as they were.
void Soccer::bet(Client& client, BufferReader& in) {
    constexpr std::int8_t kAccepted = 1;
    constexpr std::int8_t kRefused = 0;
    const auto refuse = [&](const char* why) {
        client.send(Packet(Event::Soccer, SoccerAction::Bet, kRefused, why));
    };
    SoccerTicket ticket{.id = nextTicket_, .player = client.account().name, .time = server_.now()};
    ticket.stake = in.readInt32();
    const int count = in.readByte();
    for (int line = 0; line < count && in.isReadable(); ++line) {
        const int match = in.readInt32();
        ticket.selections.push_back({match, in.readInt32()});
    }
    if (count < 1 || in.hasOverrun() || std::ssize(ticket.selections) != count)
        return refuse("Phiếu cược không hợp lệ.");
    for (auto& selection : ticket.selections) {
        const SoccerMatch* match = findMatch(selection.match);
        if (!match || match->finished) return refuse("Trận đấu không còn nhận cược.");
        if (match->kickOff <= server_.now()) return refuse("Trận đấu đã bắt đầu, không thể đặt cược.");
        if (selection.keo < 0 || selection.keo >= soccer::kBetTypes || match->odds[selection.keo] == 0)
            return refuse("Kèo này không còn nhận cược.");
        const auto same =
            std::ranges::count(ticket.selections, selection.match, &SoccerTicket::Selection::match);
        if (same > 1) return refuse("Mỗi trận chỉ được chọn một kèo.");
        // Taken from the server's own odds and fixed on the ticket, so settling need not look at
        // the match's odds.
        selection.ratio = match->odds[selection.keo];
    }
    // Comes before the money test, which a negative stake would pass; deducting such a stake would
    // add money.
    if (ticket.stake < soccer::kLeastStake) return refuse("Bạn phải cược ít nhất 500$.");
    if (client.account().money < ticket.stake) return refuse("Bạn không đủ tiền đặt cược.");

    ++nextTicket_;
    client.account().addMoney(-ticket.stake);
    client.send(Packet(Event::Soccer, SoccerAction::Bet, kAccepted, ticket.stake));
    tickets_.push_front(std::move(ticket));
}

void Soccer::sendTickets(Client& client, SoccerAction list) {
    Packet reply(Event::Soccer, list);
    std::vector<const SoccerTicket*> order;
    for (const SoccerTicket& ticket : tickets_) {
        if (list == SoccerAction::MyTickets && ticket.player != client.account().name) continue;
        // Leaves out lost, open and refunded tickets, whose results are 0, -1 and -2.
        if (list == SoccerAction::TopTickets && ticket.result <= 0) continue;
        order.push_back(&ticket);
    }
    // The best wins first; the others newest first.
    const bool best = list == SoccerAction::TopTickets;
    std::ranges::stable_sort(order, std::greater{}, [best](const SoccerTicket* ticket) {
        return best ? std::int64_t{ticket->result} : ticket->time;
    });
    if (order.size() > kListed) order.resize(kListed);
    for (const SoccerTicket* ticket : order) {
        // The latest bets carry their age, the others the time they were made.
        const std::int64_t time =
            list == SoccerAction::LatestTickets ? server_.now() - ticket->time : ticket->time;
        const std::int8_t kind = ticket->selections.size() == 1 ? 1 : 2;
        reply.int32(ticket->id)
            .string(ticket->player)
            .int64(time)
            .byte(kind)
            .int32(ticket->stake)
            .int32(ticket->result);
    }
    client.send(reply);
}

void Soccer::sendDetails(Client& client, BufferReader& in) {
    const int id = in.readInt32();
    Packet reply(Event::Soccer, SoccerAction::TicketDetails);
    const auto found = std::ranges::find(tickets_, id, &SoccerTicket::id);
    // An unknown id still gets the five leading fields, with no stake, an open result and no
    // selections after them.
    if (found == tickets_.end())
        return client.send(reply.int32(id).int32(0).int64(std::int64_t{0}).int32(-1).byte(1));
    const std::int8_t kind = found->selections.size() == 1 ? 1 : 2;
    reply.int32(found->id).int32(found->stake).int64(found->time).int32(found->result).byte(kind);
    for (const auto& selection : found->selections) {
        const SoccerMatch* match = findMatch(selection.match);
        reply.int32(selection.keo).int32(selection.ratio);
        reply.string(match ? teamOf(match->home)->name : "").string(match ? teamOf(match->away)->name : "");
    }
    client.send(reply);
}

void Soccer::servePictures() {
    server_.onWeb("/bongda/doibong/*", [](const WebRequest& request) {
        const int id = idAfterLastSlash(request.path);
        return teamOf(id) ? pictureReply(fmt::format("soccer_team_{}.png", id))
                          : WebReply{"", "text/plain", 404};
    });
    server_.onWeb("/bongda/giaidau/*", [](const WebRequest& request) {
        const int id = idAfterLastSlash(request.path);
        return tournamentOf(id) ? pictureReply(fmt::format("soccer_cup_{}.png", id))
                                : WebReply{"", "text/plain", 404};
    });
}

std::string Soccer::liveScorePage() const {
    std::string results;
    std::string coming;
    for (const SoccerMatch& match : matches_) {
        const std::string teams = fmt::format("{} - {}", teamOf(match.home)->name, teamOf(match.away)->name);
        // Tested first because a postponed match is marked finished as well. A match that has not
        // kicked off fails all three tests and is not shown.
        if (match.postponed)
            results += fmt::format("<p>{}: hoãn</p>", teams);
        else if (match.finished)
            results += fmt::format("<p>{}: <b>{} - {}</b> (hiệp 1: {} - {})</p>", teams, match.homeGoals,
                                   match.awayGoals, match.homeHalf, match.awayHalf);
        else if (match.kickOff <= server_.now())
            coming += fmt::format("<p>{}: đang đá</p>", teams);
    }
    if (results.empty()) results = "<p>Chưa có trận nào kết thúc.</p>";
    if (coming.empty()) coming = "<p>Không có trận nào đang đá.</p>";
    return webPage("Kết quả bóng đá", "<h2>Đang đá</h2>" + coming + "<h2>Đã kết thúc</h2>" + results);
}

}  // namespace pelvaro::standin
