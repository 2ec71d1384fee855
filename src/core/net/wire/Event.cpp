#include "core/net/wire/Event.h"

#include <algorithm>
#include <array>

namespace pelvaro {

bool Events::isSynchEvent(std::int8_t type) {
    // Bare ids, since most of them mean something else in each game.
    static constexpr std::array<std::int8_t, 32> kCounted{
        -108, -99, -66, -58, -39, -33, -11, -3, -2, 26, 28, 29, 30, 31,  33,  35,
        36,   38,  39,  40,  41,  44,  48,  50, 77, 78, 81, 82, 85, 119, 120, 122};
    return std::binary_search(kCounted.begin(), kCounted.end(), type);
}

}  // namespace pelvaro
