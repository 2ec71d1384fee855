#pragma once

#include <vector>

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Packet.h"
#include "core/session/model/Card.h"

namespace pelvaro {

/// One card code. `readCard<ChanCard>(in)` reads the other deck, and so do the list forms.
template <class CardType = Card>
CardType readCard(BufferReader& in) {
    return CardType::decode(in.readByte());
}

/// Cards until the payload ends.
template <class CardType = Card>
std::vector<CardType> readCards(BufferReader& in) {
    return readList(in, readCard<CardType>);
}

/// `count` cards, or as many as the payload still holds.
template <class CardType = Card>
std::vector<CardType> readCards(BufferReader& in, int count) {
    return readList(in, count, readCard<CardType>);
}

/// A count byte, then that many cards.
template <class CardType = Card>
std::vector<CardType> readCountedCards(BufferReader& in) {
    const int count = in.readByte();
    return readCards<CardType>(in, count);
}

/// What `readCountedCards` reads.
template <class Cards>
Packet& writeCountedCards(Packet& out, const Cards& cards) {
    return out.byte(cards.size()).cards(cards);
}

}  // namespace pelvaro
