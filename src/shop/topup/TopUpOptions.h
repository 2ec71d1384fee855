#pragma once

#include <array>
#include <bitset>
#include <string>

#include "core/session/model/Carrier.h"

namespace pelvaro {

class BufferReader;

/// A paid text message: what to send where, what it costs and how much money it gives.
struct MessageOption {
    std::string number;
    std::string text;
    int price = 0;
    int value = 0;
};

/// What the server says about paying through a mobile carrier.
struct TopUpOptions {
    /// The second is offered only when it has a price.
    std::array<MessageOption, 2> messages{MessageOption{{}, {}, 10'000, 10'000}, MessageOption{}};
    /// By carrier code. A later answer only adds to them.
    std::bitset<carrier::kCount> messageOutages;
    std::bitset<carrier::kCount> cardOutages;

    void update(BufferReader& in);
};

}  // namespace pelvaro
