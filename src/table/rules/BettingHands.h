#pragma once

#include <array>

namespace pelvaro {

/// The names of the five-card hands of Poker and Xì tố, lowest first: the index is the hand type.
inline constexpr std::array<const char*, 9> kFiveCardHandCaptions = {
    "Mậu thầu", "Đôi", "Thú", "Sám cô", "Sảnh", "Thùng", "Cù lũ", "Tứ quý", "Thùng phá sảnh"};

}  // namespace pelvaro
