/*
 * Turns a game id into its names, pictures, rules page, seats and board by looking in constant
 * tables. Two of them, kIdNames and GAME_NAME_FILE, are indexed by the number of the id, while
 * kGames is searched for a matching id by gameOf(), on which the remaining game lookups rest. An
 * id that is not found yields an empty text in the first way and the entry kNoGame in the second.
 * Room types need no table and come from ranges of the room number.
 */
#include "core/session/model/GameId.h"

#include <algorithm>
#include <array>

namespace pelvaro {
namespace {

// The position is the numeric value of the id, so an entry must keep its place even where it
// repeats a name, as 16 and 17 do.
constexpr std::array<const char*, kGameIdCount> kIdNames = {
    "Phỏm",       "Ba cây",   "Xì tố",       "Poker",          "Tiến lên MN", "Sâm",      "Liêng",
    "Xèng",       "Xổ số",    "Thông báo",   "Cao thủ",        "Cửa hàng",    "Mạng XH",  "Bang hội",
    "Xì Dzách",   "Mậu binh", "Chắn",        "Chắn",           "Sự kiện",     "Cờ tướng", "Cờ úp",
    "Dự đoán BĐ", "Chọn số",  "TLMN đếm lá", "Mậu Binh (Mới)", "All games",
};

struct Game {
    GameId id;
    const char* name;
    const char* icon;
    const char* rulesPage;
    int seats;
    int board;
};

constexpr Game kGames[] = {
    {GameId::Phom, "Phỏm", "icon_game_phom.png", "phom.html", 4, 2},
    {GameId::Bacay, "Ba cây", "icon_game_3cay.png", "3cay.html", 6, 3},
    {GameId::Xito, "Xì tố", "icon_game_xito.png", "xito.html", 6, 4},
    {GameId::Poker, "Poker", "icon_game_poker.png", "poker.html", 6, 5},
    {GameId::TLMN, "Tiến lên MN", "icon_game_tlmn.png", "tlmn.html", 4, 6},
    {GameId::Xam, "Sâm", "icon_game_xam.png", "xam.html", 4, 7},
    {GameId::Lieng, "Liêng", "icon_game_lieng.png", "lieng.html", 6, 8},
    {GameId::XiDzach, "Xì dzách", "icon_game_xidzach.png", "xidzach.html", 6, 9},
    {GameId::Maubinh, "Mậu binh", "icon_game_maubinh.png", "maubinh.html", 4, 10},
    {GameId::Chan, "Chắn", "icon_game_chan.png", "chan.html", 4, 11},
    {GameId::Cotuong, "Cờ tướng", "icon_game_cotuong.png", "cotuong.html", 2, 12},
    {GameId::Coup, "Cờ úp", "icon_game_coup.png", "coup.html", 2, 13},
    {GameId::TLMNDemla, "TLMN đếm lá", "icon_game_tl_demla.png", "tlmn_demla.html", 4, 14},
    {GameId::NewMaubinh, "Mậu binh (mới)", "icon_game_maubinh.png", "maubinh.html", 4, 10},
};
// Carries GameId::None as its id, which is how isValidGameId() tells a failed search from a hit.
constexpr Game kNoGame = {GameId::None, "Phỏm", "icon_game_phom.png", "phom.html", 6, 2};

const Game& gameOf(GameId id) {
    const Game* found = std::ranges::find(kGames, id, &Game::id);
    return found == std::end(kGames) ? kNoGame : *found;
}

}  // namespace

// The empty strings hold the places of ids without a picture; dropping one would shift the later
// entries, such as Xì Dzách, which must stay at 14.
const std::array<const char*, kGameNameFileCount> GAME_NAME_FILE = {
    "text_phom.png",
    "text_3cay.png",
    "text_xito.png",
    "text_poker.png",
    "text_tlmn.png",
    "text_xam.png",
    "text_lieng.png",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "text_xidzach.png",
    "text_maubinh.png",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "text_tl_demla.png",
    "text_maubinh.png",
};

std::string getGameIdName(GameId id) {
    // The unsigned cast turns a negative id into a large number, None (-1) into 255, so the one
    // comparison with the size covers both ends.
    const auto index = static_cast<std::uint8_t>(id);
    return index < kIdNames.size() ? kIdNames[index] : "";
}

bool isValidGameId(GameId id) {
    return gameOf(id).id != GameId::None;
}
std::string getGameName(GameId id) {
    return gameOf(id).name;
}
std::string getGameIconFileName(GameId id) {
    return gameOf(id).icon;
}
std::string getGameRulesPage(GameId id) {
    return gameOf(id).rulesPage;
}
std::string getGameNameFile(GameId id) {
    const auto index = static_cast<std::uint8_t>(id);
    return index < GAME_NAME_FILE.size() ? GAME_NAME_FILE[index] : "";
}
int getNumberOfSeats(GameId id) {
    return gameOf(id).seats;
}
int getTopIdByGameId(GameId id) {
    return gameOf(id).board;
}

RoomTypes getRoomTypeById(int roomId) {
    // Each test relies on the ones above it having failed: 31 to 35 is Rich, 36 to 40 Vip, 41 to
    // 80 Solo and 81 to 120 Random.
    if (roomId <= 30 || roomId > 120) return RoomTypes::Normal;
    if (roomId <= 35) return RoomTypes::Rich;
    if (roomId <= 40) return RoomTypes::Vip;
    if (roomId <= 80) return RoomTypes::Solo;
    return RoomTypes::Random;
}

}  // namespace pelvaro
