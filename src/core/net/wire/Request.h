#pragma once

#include <cstdint>

namespace pelvaro {

/// The type byte of a packet to the server. Several requests share an id: the server tells them apart by
/// where the player is, or by a leading sub-type.
enum class Request : std::int8_t {
    // Connection and account
    Login = 3,
    Register = 86,
    ForgotPassword = 102,
    SetupAccount = -99,
    UpdatePassword = -74,
    MakeNewConnection = 58,
    ReconnectSession = 18,
    PingMessage = -88,
    ServerSuggest = -109,

    // Lobby
    GetProfile = -45,
    JoinGame = 69,
    LeaveGame = 71,
    GetRoomsList = -24,
    JoinRoom = -100,
    JoinRoomList = -14,
    JoinRandomRoom = -90,
    LeaveRoom = 45,
    GetTables = 63,
    GetPlayersInRoom = 64,
    JoinTable = 7,
    QuickJoinTable = 68,
    AutoFindTable = 56,
    GetOfferRandomTable = 73,
    JoinFriendTable = 101,
    GetEventHtml = -83,
    MarkAsReadEventHtml = -86,
    RateApp = -34,
    SendRecommendFriend = -87,
    GetInstalledNewGameBonus = 27,
    GetRecommendedAppBonus = -77,
    GetAppPromotionInfo = -38,

    // Any table
    LeaveTable = 8,
    GetGameTableInfor = 59,
    SetPlayerStatus = 43,
    DealCard = 25,
    Continue = -65,
    SetupTable = 47,
    Syn = 53,
    KickPlayer = 54,
    InvitePlayer = 66,
    GetWaitingPlayers = 64,
    GetFriendsToInvite = 93,
    ChatTable = 23,
    GetGoldBoxReward = -101,
    GetOverviewOtherProfile = -18,

    // Shedding and melding games
    Discard = 28,
    PickCard = 30,
    TakeCard = 32,
    SendCard = 37,
    ShowPhom = 34,
    BaoU = 40,
    BaoXam = -38,
    Chiu = 81,
    ShowUPushReturn = 41,
    TraCua = 82,
    XuongCuoc = 122,
    SetupChanTable = -99,
    Forfeit = 117,

    // Comparison and betting games
    BetBacay = 81,
    AutoArrange = 32,
    Call = 118,
    Raise = 121,
    XetBai = 34,
    XetTat = 37,

    // Board games
    MovePiece = 28,
    ChessOffer = 81,
    SetupCoTable = 40,
    UpdateObserverStatus = -108,

    // Friends, mail, profiles and leaderboards
    FriendRequest = 88,
    FriendRequestAccept = 91,
    FriendRequestReject = 92,
    FriendSearchByUsername = 26,
    GetFriend = 89,
    RemoveFriend = -23,
    GetInboxMails = 103,
    GetOutboxMails = 105,
    GetMail = 110,
    SendMail = 107,
    DeleteMail = 112,
    GetAllProfile = 99,
    UpdateProfile = 95,
    GetPlayerAchievement = -96,
    GetDailyAchievementList = 40,
    RequestDailyAchievementBonus = 41,
    GetTopPlayer = 113,
    GetTopRichest = 115,
    GetChampionList = -21,
    RequestLikeFacebookBonus = 83,
    GetInvitedFacebookFriends = -104,
    SendInvitedFacebookFriendToServer = -103,

    // Shop and top-up
    GetShoppingItem = -93,
    BuyItem = 127,
    SelectAvatar = -5,
    GetPlayerItems = 125,
    GetContentProviderInfo = -52,
    Naptehcoa = -54,
    VerifyTransactionReceipt = -9,
    VerifyPlainReceipt = -98,

    // Side games
    Lode = 79,
    BetTickets = 80,
    GetLotteResult = 75,
    GetLatestLotteResult = -61,
    GetBetFootball = 24,
    StartFruitMachine = 97,
    RequestLuckyBox = -26,
    LatestDropWord = -97,
    DropWordInHand = -95,
};

/// The first byte of `Request::SetupAccount` and of the `Event::AccountSetup` that answers it.
enum class AccountAction : std::int8_t {
    SocialLogin = 0,
    SocialRegister = 1,
    Link = 2,
    Options = 3,
    NewSocialAccount = 4,
    Rename = 5,
    SocialUnverified = 6,
};

/// The first byte of `Request::Lode` and of `Event::Lode`.
enum class LodeAction : std::int8_t { MaxStakes = 1, Bet = 2 };

/// The first byte of `Request::GetBetFootball` and of `Event::Soccer`.
enum class SoccerAction : std::int8_t {
    Tournaments = 0,
    Matches = 1,
    Odds = 2,
    MyTickets = 3,
    TicketDetails = 4,
    Bet = 5,
    LatestTickets = 6,
    TopTickets = 7,
};

/// The byte of `Request::BetTickets`.
enum class TicketList : std::int8_t { Mine = 0, Latest = 1, Top = 2 };

/// The byte of `Request::ChessOffer`.
enum class ChessOffer : std::int8_t { AskForDraw = 0, AcceptDraw = 1, RefuseDraw = 2, Resign = 3 };

}  // namespace pelvaro
