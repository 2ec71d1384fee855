/*
 * Decodes one table from the wire: an id byte, a four-byte stake, then a state byte unpacked into
 * the other fields.
 */
#include "lobby/rooms/TableInfo.h"

#include "core/net/wire/BufferReader.h"

namespace pelvaro {

TableInfo TableInfo::create(std::int8_t packed) {
    // 0x6A gives 2 players, 5 seats, locked and not running.
    const auto bits = static_cast<std::uint8_t>(packed);
    return {.players = bits & 7, .seats = bits >> 3 & 7, .locked = (bits & 0x40) != 0, .running = packed < 0};
}

TableInfo TableInfo::read(BufferReader& in) {
    const int tableId = in.readByte();
    const int stake = in.readInt32();
    TableInfo table = create(in.readByte());
    table.tableId = tableId;
    table.stake = stake;
    return table;
}

}  // namespace pelvaro
