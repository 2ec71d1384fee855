#pragma once

#include <cstdint>

namespace pelvaro {

/// What the server tells a Chắn table. The payloads are not those of the other games with the same ids.
enum class ChanEvent : std::int8_t {
    Deal = 26,
    Discard = 29,
    Draw = 50,
    Take = 33,
    Pass = 119,
    Chiu = 81,
    TraCua = 82,
    Fault = 120,
    DrawGame = 36,
    Win = 40,
    MayWin = 41,
    Declaration = 122,
    LeftDuringGame = -2,
    Settings = -99,
};

}  // namespace pelvaro
