/*
 * Lists the rankings as a constant table that pairs each board's icon and label with the game it
 * ranks.
 */
#pragma once

#include <array>

#include "core/session/model/GameId.h"

namespace pelvaro {

/// One ranking. The server knows it by its index in `kLeaderBoards`.
struct LeaderBoardEntry {
    // GameId::None marks a ranking that belongs to no single game, as the first two do.
    GameId game;
    const char* icon;
    const char* label;
};

// The order is part of the protocol: moving an entry would make the server's index mean another
// board. It also has to agree with the board numbers in GameId.cpp, where Phỏm is 2 because two
// general rankings come first.
inline constexpr std::array<LeaderBoardEntry, 16> kLeaderBoards{{
    {GameId::None, "icon_dai_gia.png", "Top đại gia"},
    {GameId::None, "icon_topnhiettinh.png", "Top nhiệt tình"},
    {GameId::Phom, "icon_game_phom.png", "Cao thủ Phỏm"},
    {GameId::Bacay, "icon_game_3cay.png", "Cao thủ Ba Cây"},
    {GameId::Xito, "icon_game_xito.png", "Cao thủ Xì tố"},
    {GameId::Poker, "icon_game_poker.png", "Cao thủ Poker"},
    {GameId::TLMN, "icon_game_tlmn.png", "Cao thủ TLMN"},
    {GameId::Xam, "icon_game_xam.png", "Cao thủ Sâm"},
    {GameId::Lieng, "icon_game_lieng.png", "Cao thủ Liêng"},
    {GameId::XiDzach, "icon_game_xidzach.png", "Cao thủ Xì Dzách"},
    {GameId::Maubinh, "icon_game_maubinh.png", "Cao thủ Mậu binh"},
    {GameId::Chan, "icon_game_chan.png", "Cao thủ Chắn"},
    {GameId::Cotuong, "icon_game_cotuong.png", "Cao thủ Cờ tướng"},
    {GameId::Coup, "icon_game_coup.png", "Cao thủ Cờ úp"},
    {GameId::TLMNDemla, "icon_game_tl_demla.png", "Cao thủ TLMN đếm lá"},
    {GameId::NewMaubinh, "icon_game_maubinh.png", "Cao thủ Mậu binh (mới)"},
}};

}  // namespace pelvaro
