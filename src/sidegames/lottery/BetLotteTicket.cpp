/*
 * Reads lottery tickets field by field from a server message, with one reader for each list that
 * sends them; the reads must keep the order of the wire, since each one moves the buffer on.
 */
#include "sidegames/lottery/BetLotteTicket.h"

#include "core/net/wire/BufferReader.h"

namespace pelvaro {
namespace {

/// Stake, type, time and numbers, which every list sends in this order.
void readBet(BufferReader& in, BetLotteTicket& ticket) {
    ticket.stake = in.readInt32();
    ticket.type = in.readByte();
    ticket.time = in.readInt64();
    ticket.numbers = readList(in, in.readInt32(), &BufferReader::readString);
}

}  // namespace

BetLotteTicket BetLotteTicket::getLatestTicket(BufferReader& in) {
    BetLotteTicket ticket;
    ticket.playerName = in.readString();
    readBet(in, ticket);
    return ticket;
}

BetLotteTicket BetLotteTicket::getTopWinnerTicket(BufferReader& in) {
    // A winner's entry is a latest ticket followed by the amount won, so the shared part is read
    // first.
    BetLotteTicket ticket = getLatestTicket(in);
    ticket.amount = in.readInt32();
    return ticket;
}

BetLotteTicket BetLotteTicket::getInHandTicket(BufferReader& in) {
    // The player's own list carries no name, so playerName stays empty.
    BetLotteTicket ticket;
    readBet(in, ticket);
    ticket.processed = in.readByte() == 1;
    ticket.amount = in.readInt32();
    return ticket;
}

}  // namespace pelvaro
