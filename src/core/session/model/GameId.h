#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelvaro {

/// A game or a lobby tile. One that came from the server may hold any byte; every lookup below copes.
enum class GameId : std::int8_t {
    None = -1,
    Phom = 0,
    Bacay = 1,
    Xito = 2,
    Poker = 3,
    TLMN = 4,
    Xam = 5,
    Lieng = 6,
    Xeng = 7,
    LotteResult = 8,
    ThongBao = 9,
    LeaderBoard = 10,
    Shop = 11,
    SocialNetwork = 12,
    Guild = 13,
    XiDzach = 14,
    Maubinh = 15,
    ChanUnused = 16,
    Chan = 17,
    Event = 18,
    Cotuong = 19,
    Coup = 20,
    Soccer = 21,
    Lode = 22,
    TLMNDemla = 23,
    NewMaubinh = 24,
    AllGames = 25,
};

inline constexpr int kGameIdCount = 26;

constexpr int toInt(GameId id) {
    return static_cast<int>(id);
}

/// The name of any of the 26 games and tiles; empty for other ids.
std::string getGameIdName(GameId id);

/// Whether the id is one of the fourteen games played at a table.
bool isValidGameId(GameId id);
constexpr bool isGameCo(GameId id) {
    return id == GameId::Cotuong || id == GameId::Coup;
}
constexpr bool isGameChan(GameId id) {
    return id == GameId::Chan;
}

// An id that is not a valid game gets Phỏm's name, icon, rules and leaderboard, six seats and no title.
std::string getGameName(GameId id);
std::string getGameIconFileName(GameId id);
/// The file name of the rules page; getUrlByGameId() gives its address.
std::string getGameRulesPage(GameId id);
inline constexpr std::size_t kGameNameFileCount = 25;
/// The title picture on each game's table, by id 0-24; empty for the ids that have none.
extern const std::array<const char*, kGameNameFileCount> GAME_NAME_FILE;
/// The entry of GAME_NAME_FILE for any id; empty outside it.
std::string getGameNameFile(GameId id);
int getNumberOfSeats(GameId id);
/// The index of the game's board on the leaderboard screen.
int getTopIdByGameId(GameId id);

/// The class of a room, which follows from its id.
enum class RoomTypes : std::int8_t {
    Normal = 0,
    Rich = 1,
    Vip = 2,
    Solo = 3,
    Random = 4,  ///< the player picks a stake and the server picks the table
};

RoomTypes getRoomTypeById(int roomId);

}  // namespace pelvaro
