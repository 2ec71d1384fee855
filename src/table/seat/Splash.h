#pragma once

#include <array>

namespace pelvaro {

/// The big word that pops up over a seat when its hand is decided.
enum class Splash {
    Nhat,
    Nhi,
    Ba,
    Bet,
    Chay,
    U,
    UDen,
    Den,
    ThangTrang,
    Cong,
    Thang,
    Thua,
    DenXam,
    ThangXam,
    Maubinh,
};

inline constexpr std::array<const char*, 15> SPLASH_FILES = {
    "Nhat.png",  "Nhi.png",  "Ba.png",     "Bet.png",        "Chay.png",
    "U.png",     "Uden.png", "Den.png",    "Thangtrang.png", "Cong.png",
    "Thang.png", "Thua.png", "Denxam.png", "Thangxam.png",   "maubinh.png"};

/// For a finishing rank, 0 being first; whatever lies outside the first three places is the last.
constexpr Splash rankSplash(int rank) {
    return rank >= 0 && rank < static_cast<int>(Splash::Bet) ? static_cast<Splash>(rank) : Splash::Bet;
}

}  // namespace pelvaro
