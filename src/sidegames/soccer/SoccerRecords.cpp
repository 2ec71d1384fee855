/*
 * Turns the payloads of soccer answers into plain records. Fields carry no names on the wire, so
 * the order of the reads is the format, and a read added, dropped or moved garbles what follows.
 * The readers share the caller's BufferReader and take it up where the last read ended. Match and
 * server times are cut to seconds and ratios are divided by 10000 here, while ticket times stay in
 * milliseconds.
 */
#include "sidegames/soccer/SoccerRecords.h"

#include "core/net/wire/BufferReader.h"
#include "core/session/model/Format.h"

namespace pelvaro::soccerwire {
namespace {

/// Times come in milliseconds and are taken as unsigned.
std::uint64_t secondsOf(std::int64_t millis) {
    // 1500 gives 1. A negative time does not stay negative: -1 becomes a huge number before the
    // division.
    return static_cast<std::uint64_t>(millis) / 1000;
}

MatchInfoItem readMatch(BufferReader& in) {
    MatchInfoItem match;
    match.id = in.readInt32();
    match.startTime = secondsOf(in.readInt64());
    match.homeTeamId = in.readInt32();
    match.nameTeam1 = in.readString();
    match.awayTeamId = in.readInt32();
    match.nameTeam2 = in.readString();
    // 18500 on the wire becomes "1.85".
    match.ratio1Win = FloatToString(ratioOf(in.readInt32()));
    match.ratioDraw = FloatToString(ratioOf(in.readInt32()));
    match.ratio2Win = FloatToString(ratioOf(in.readInt32()));
    return match;
}

std::vector<MatchInfoItem> readMatchList(BufferReader& in) {
    // The argument is evaluated before readList runs, so the count is taken off the buffer ahead
    // of the first match.
    return readList(in, in.readInt32(), readMatch);
}

}  // namespace

float ratioOf(std::int32_t sent) {
    // The division is done in double, then narrowed: 19500 gives 1.95. Above 16777216 the first
    // cast may already round the sent value.
    return static_cast<float>(static_cast<float>(sent) / 10000.0);
}

std::string tournamentPictureUrl(const std::string& logoBase, std::int32_t tournamentId) {
    return logoBase + "/giaidau/" + std::to_string(tournamentId) + ".png";
}

std::string teamPictureUrl(const std::string& logoBase, std::int32_t teamId) {
    return logoBase + "/doibong/" + std::to_string(teamId) + ".png";
}

Tournaments readTournaments(BufferReader& in, const std::string& logoBase) {
    Tournaments reply;
    reply.serverTime = static_cast<std::int64_t>(secondsOf(in.readInt64()));
    reply.tournaments = readList(in, in.readInt32(), [&](BufferReader& from) {
        // priority and visible are not read here and keep their defaults.
        GiaiDau tournament;
        tournament.id = from.readInt32();
        tournament.name = from.readString();
        tournament.pictureUrl = tournamentPictureUrl(logoBase, tournament.id);
        return tournament;
    });
    reply.featured = readMatchList(in);
    return reply;
}

Matches readMatches(BufferReader& in) {
    Matches reply;
    reply.serverTime = static_cast<std::int64_t>(secondsOf(in.readInt64()));
    reply.matches = readMatchList(in);
    return reply;
}

std::vector<KeoItem> readOdds(BufferReader& in) {
    return readList(in, [](BufferReader& from) {
        KeoItem odd;
        odd.id = from.readInt32();
        odd.ratio = ratioOf(from.readInt32());
        return odd;
    });
}

std::vector<CuocItem> readTickets(BufferReader& in) {
    return readList(in, [](BufferReader& from) {
        CuocItem ticket;
        ticket.id = from.readInt32();
        ticket.playerName = from.readString();
        ticket.time = from.readInt64();
        ticket.kind = from.readByte();
        ticket.stake = from.readInt32();
        ticket.result = from.readInt32();
        return ticket;
    });
}

TicketDetails readTicketDetails(BufferReader& in) {
    TicketDetails details;
    details.first = in.readInt32();
    details.stake = in.readInt32();
    in.readInt64();  // not shown
    details.result = in.readInt32();
    details.kind = in.readByte();
    details.selections = readList(in, [](BufferReader& from) {
        BetTicketItem selection;
        selection.keoId = from.readInt32();
        selection.ratio = ratioOf(from.readInt32());
        // Read in a statement of its own: the operands of + have no fixed order, so two reads in
        // one expression could swap the teams.
        std::string home = from.readString();
        selection.title = std::move(home) + " - " + from.readString();
        return selection;
    });
    return details;
}

BetResult readBetResult(BufferReader& in) {
    BetResult result;
    result.outcome = in.readByte();
    // The outcome decides which field follows; for other values nothing more is read and stake
    // stays 0.
    if (result.outcome == BetResult::kAccepted) result.stake = in.readInt32();
    if (result.outcome == BetResult::kRefused) result.message = in.readString();
    return result;
}

}  // namespace pelvaro::soccerwire
