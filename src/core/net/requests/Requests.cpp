// The requests whose layout takes more than a list of fields.

#include <algorithm>

#include "core/net/requests/AccountRequests.h"
#include "core/net/requests/LobbyRequests.h"
#include "core/net/requests/MoveRequests.h"
#include "core/net/requests/SideGameRequests.h"
#include "core/net/requests/SocialRequests.h"
#include "core/session/SessionManager.h"

namespace pelvaro {
namespace {

SessionManager& session() {
    return SessionManager::getInstance();
}

// Takes two bytes per card, the code and then the group, where `Packet::cards` writes the code
// alone.
void writeWithGroup(Packet& out, const Card& card) {
    out.bytes(card.encode(), card.group);
}

// Cards of group 0 add no bytes, so three cards with groups 0, 1 and 2 come out as two pairs, four
// bytes.
void writeIfGrouped(Packet& out, const Card& card) {
    if (card.group != 0) writeWithGroup(out, card);
}

void writeBetLine(Packet& out, const SoccerBetLine& line) {
    out.int32(line.matchId).int32(line.betTypeId);
}

Packet invitationReport(std::string_view socialId, const std::vector<std::string>& invitations,
                        const std::vector<std::string>& friendKeys, std::int8_t checkAnswer) {
    // Entries are paired by index, so the shorter list sets the count: 5 invitations with 3 keys
    // give 3 pairs, and the loop cannot index past either vector.
    const std::size_t count = std::min(invitations.size(), friendKeys.size());
    // On the wire `checkAnswer` comes before `socialId`, the reverse of the parameter order.
    Packet packet(Request::SendInvitedFacebookFriendToServer, checkAnswer, socialId);
    packet.byte(count);
    for (std::size_t i = 0; i < count; ++i) packet.string(friendKeys[i]).string(invitations[i]);
    return packet;
}

}  // namespace

// The name, the password and the three ids are read from the session while the command is being
// constructed, so the session must already hold them by then.
MakeNewConnectionCommand::MakeNewConnectionCommand()
    : ConnectingNetworkCommand("Cannot connect to server for makeNewConnection...",
                               Request::MakeNewConnection, session().getPlayer().getName(),
                               session().getPlayer().getPassword(), session().gameId, session().roomId,
                               session().tableId) {}

ReconnectSessionCommand::ReconnectSessionCommand()
    : ConnectingNetworkCommand("Cannot connect to server for reconnect...", Request::ReconnectSession,
                               session().getPlayer().getName(), session().getPlayer().getPassword()) {}

// No count is written; the cards simply fill the payload in two-byte steps.
ShowPhomCommand::ShowPhomCommand(std::span<const Card> cards)
    : NetworkCommand(Packet(Request::ShowPhom).each(cards, writeWithGroup)) {}

BaoUCommand::BaoUCommand(std::span<const Card> cards)
    : NetworkCommand(Packet(Request::BaoU).each(cards, writeIfGrouped)) {}

// The count byte is written explicitly because `put` writes a list as bare items.
GetInvitedFacebookFriends::GetInvitedFacebookFriends(std::string_view socialId,
                                                     const std::vector<std::string>& friendKeys)
    : RedoableNetworkCommand(
          Packet(Request::GetInvitedFacebookFriends, socialId).byte(friendKeys.size()).put(friendKeys)) {}

SendInvitedFacebookFriendToServerCommand::SendInvitedFacebookFriendToServerCommand(
    std::string_view socialId, const std::vector<std::string>& invitations,
    const std::vector<std::string>& friendKeys, std::int8_t checkAnswer)
    : RedoableNetworkCommand(invitationReport(socialId, invitations, friendKeys, checkAnswer)) {}

// After the action and the 4-byte stake comes one count byte, then 8 bytes per line: two lines add
// 1 + 16 bytes.
GetBetFootballCommand::GetBetFootballCommand(std::int32_t stake, const std::vector<SoccerBetLine>& lines)
    : RedoableNetworkCommand(Packet(Request::GetBetFootball, SoccerAction::Bet, stake)
                                 .byte(lines.size())
                                 .each(lines, writeBetLine)) {}

}  // namespace pelvaro
