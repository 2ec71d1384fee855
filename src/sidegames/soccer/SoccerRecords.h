#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelvaro {

class BufferReader;

/// A tournament.
struct GiaiDau {
    std::string name;
    std::int32_t id = 0;
    std::string pictureUrl;
    std::int32_t priority = 0;
    bool visible = false;
};

/// A match with the three ratios of its result.
struct MatchInfoItem {
    std::int32_t id = 0;
    std::int32_t homeTeamId = 0;
    std::int32_t awayTeamId = 0;
    std::string nameTeam1;
    std::string nameTeam2;
    /// Seconds since 1970.
    std::uint64_t startTime = 0;
    /// "%.2f"
    std::string ratio1Win;
    std::string ratioDraw;
    std::string ratio2Win;
};

/// One odd offered for a match.
struct KeoItem {
    std::int32_t id = 0;
    float ratio = 0;
};

/// One ticket of a statistics list.
struct CuocItem {
    static constexpr std::int8_t kSingle = 1;
    /// Results other than a win.
    static constexpr std::int32_t kPending = -1;
    static constexpr std::int32_t kLost = 0;
    static constexpr std::int32_t kPostponed = -2;

    std::int32_t id = 0;
    std::string playerName;
    /// Milliseconds: the age of the bet in the latest bets, since 1970 in the other lists.
    std::int64_t time = 0;
    std::int8_t kind = kSingle;
    std::int32_t stake = 0;
    /// `kPending`, `kLost`, `kPostponed`, or the amount won.
    std::int32_t result = kPending;
};

/// One selection of a ticket.
struct BetTicketItem {
    std::string title;
    std::int32_t keoId = 0;
    float ratio = 0;
};

/// The answers of the soccer request, each read after its sub-type. Lists end with the payload, whatever
/// count the server gave.
namespace soccerwire {

struct Tournaments {
    /// Seconds.
    std::int64_t serverTime = 0;
    std::vector<GiaiDau> tournaments;
    std::vector<MatchInfoItem> featured;
};
struct Matches {
    std::int64_t serverTime = 0;
    std::vector<MatchInfoItem> matches;
};
struct TicketDetails {
    std::int32_t first = 0;
    std::int32_t stake = 0;
    std::int32_t result = CuocItem::kPending;
    std::int8_t kind = CuocItem::kSingle;
    std::vector<BetTicketItem> selections;
};
struct BetResult {
    static constexpr std::int8_t kAccepted = 1;
    static constexpr std::int8_t kRefused = 0;
    std::int8_t outcome = -1;
    std::int32_t stake = 0;
    std::string message;
};

/// `logoBase` is where the pictures are: tournaments under "/giaidau/".
Tournaments readTournaments(BufferReader& in, const std::string& logoBase);
Matches readMatches(BufferReader& in);
std::vector<KeoItem> readOdds(BufferReader& in);
std::vector<CuocItem> readTickets(BufferReader& in);
TicketDetails readTicketDetails(BufferReader& in);
BetResult readBetResult(BufferReader& in);

/// A ratio sent times 10000.
float ratioOf(std::int32_t sent);
std::string teamPictureUrl(const std::string& logoBase, std::int32_t teamId);
std::string tournamentPictureUrl(const std::string& logoBase, std::int32_t tournamentId);

}  // namespace soccerwire
}  // namespace pelvaro
