/*
 * Decodes the server's answer on carrier payments, strictly in wire order: two numbers, one shared
 * text, two outage lists and, optionally, a list of complete options that overwrites the pair.
 */
#include "shop/topup/TopUpOptions.h"

#include "core/net/wire/BufferReader.h"

namespace pelvaro {
namespace {

void readOutages(BufferReader& in, std::bitset<carrier::kCount>& outages) {
    const int count = in.readByte();
    for (const std::int8_t code : readList(in, count, &BufferReader::readByte)) {
        // Unknown codes are consumed but dropped, since bitset::set throws when out of range.
        if (carrier::isValid(code)) outages.set(code);
    }
}

MessageOption readOption(BufferReader& in) {
    MessageOption option;
    option.number = in.readString();
    option.text = in.readString();
    option.price = in.readInt32();
    option.value = in.readInt32();
    return option;
}

}  // namespace

void TopUpOptions::update(BufferReader& in) {
    auto& [first, second] = messages;
    second.number = in.readString();  // the second comes first
    first.number = in.readString();
    first.text = second.text = in.readString();
    readOutages(in, messageOutages);
    readOutages(in, cardOutages);

    if (!in.isReadable()) {
        first.price = first.value = 10'000;
        second.price = second.value = 15'000;
        return;
    }
    const int count = in.readByte();
    const auto listed = readList(in, count, readOption);
    // Cleared so that a list of one entry withdraws the second offer. Entries beyond the second
    // are ignored.
    second.price = 0;
    for (std::size_t i = 0; i < std::min(listed.size(), messages.size()); ++i) messages[i] = listed[i];
}

}  // namespace pelvaro
