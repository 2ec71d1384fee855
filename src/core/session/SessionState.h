#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/session/AccountInfo.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/GameId.h"
#include "engine/Tracked.h"

namespace pelvaro {

class Node;
class Texture;

inline constexpr RoomTypes kNoRoomType{-1};

/// What the session holds with no rule attached: where the player is, what the login granted, and the values
/// that one screen leaves for another.
struct SessionState {
    enum class PictureState { Failed = -1, Loading = 0, Ready = 1 };
    enum class FruitMachineState { Idle = 1, Spinning = 2 };
    enum class FriendTab { None = -1, List = 0, Search = 1 };

    /// No room, no table, no position.
    static constexpr std::int8_t kNone = -1;
    static constexpr std::int8_t kNoSocialCheckByte = 127;
    static constexpr int kLotteryBetKinds = 100;

    // Where the player is.
    GameId gameId = GameId::None;
    RoomTypes roomType = kNoRoomType;
    std::int8_t roomId = kNone;
    std::int8_t tableId = kNone;
    /// Oldest first.
    std::vector<SceneTag> screenHistory{SceneTag::Login};

    // What the server granted.
    /// While false, the screens hide everything that is paid or promotional.
    bool paymentsEnabled = true;
    /// May kick players from a table without owning it.
    bool kickRight = false;
    std::uint64_t featureMask = 0;
    bool hasNoPassword = false;
    bool mayLinkAccount = false;
    bool mayRename = false;
    int topUpBonusPercent = 0;

    // The account.
    /// The most recently used comes first.
    std::vector<AccountInfo> savedAccounts;
    std::string pushToken;

    // The player whose profile was last asked for at a table.
    std::string viewedPlayerName;
    std::int8_t viewedPlayerStatus = 0;
    int viewedPlayerSeat = 0;
    bool mayKickViewedPlayer = false;

    // The main screen, notices and promotions.
    std::vector<GameId> screenIcons;
    /// The texts of the items of the last news page, read as it came; they wait here until the main screen
    /// shows them.
    std::vector<std::string> hotNews;
    /// The page that describes the notices; fetched by whoever first finds it empty.
    std::string htmlMetaContent;
    float noticeBoardHeight = 0;
    /// The ids of the apps on offer.
    std::vector<std::string> appInvites;
    bool appInvitesLoaded = false;
    /// Where the busy indicator goes while a store receipt is verified.
    Weak<Node> purchaseNode;

    // Friends and leaderboards.
    FriendTab friendScreenTab = FriendTab::None;
    std::string lastFriendSearch;
    bool canInviteFacebookFriends = false;
    std::int8_t socialCheckByte = kNoSocialCheckByte;
    int leaderBoardIndex = 0;
    bool leaderBoardLeadingTab = false;
    /// What the leaderboard screen was last opened with: a board's index, or negative for the list.
    std::int8_t leaderBoardArgument = SwitchScene::kBoardList;

    // Side games.
    int dropWordWeek = 0;
    FruitMachineState fruitMachineState = FruitMachineState::Idle;
    std::array<std::int32_t, kLotteryBetKinds> maxLotteryStakes{};
    /// Wins that arrived at a table; the room lobby shows those above 0.
    int pendingLotteryAmount = -1;
    int pendingSoccerAmount = -1;
    int soccerMatchId = 0;
    int soccerTournamentId = 0;
    std::string soccerTournamentName;
    std::string soccerMatchTitle;
    /// In seconds.
    std::int64_t soccerServerTime = 0;
    Ref<Texture> soccerTeamImage;
    PictureState soccerTeamImageState = PictureState::Loading;
    Ref<Texture> soccerTournamentImage;
    PictureState soccerTournamentImageState = PictureState::Loading;
};

}  // namespace pelvaro
