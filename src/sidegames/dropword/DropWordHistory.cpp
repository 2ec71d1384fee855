/*
 * Reads one history record from the buffer; the order of the reads is the wire format and must
 * stay.
 */
#include "sidegames/dropword/DropWordHistory.h"

#include "core/net/wire/BufferReader.h"

namespace pelvaro {

DropWordHistory DropWordHistory::read(BufferReader& in) {
    DropWordHistory record;
    record.playerName = in.readString();
    record.letter = in.readString();
    record.time = in.readInt64();
    record.amount = in.readInt32();
    record.kind = in.readByte();
    return record;
}

}  // namespace pelvaro
