#pragma once

#include <cstdint>

namespace pelvaro {

/// The type byte of a packet from the server. Several events share an id: the screen that is showing gives
/// it its meaning. Each game names the events of its own moves.
enum class Event : std::int8_t {
    // Connection. `Disconnected` is made by the client itself.
    ConnectionRefused = 2,
    SessionExpired = -40,
    Disconnected = 16,
    LoggedInElsewhere = 20,
    RedoLastRequest = -59,

    // Any screen
    JoinTableSuccess = 9,
    JoinTableFailure = 10,
    ServerSuggest = -109,
    InviteKey = -105,
    ServerMessage = -92,
    MoneyCredited = -79,
    InformPlayer = -71,
    ServerRestart = -64,
    KickRight = -47,

    // Login and account
    LoginSuccess = 5,
    LoginFailure = 6,
    NameTaken = 87,
    TooManyRegistrations = -91,
    DeviceLocked = -89,
    ForgotPasswordFailure = -82,
    ForgotPasswordSuccess = -81,
    AccountSetup = -99,
    PasswordChanged = -76,
    WrongOldPassword = -75,

    // Main screen
    MainProfile = -46,
    JoinGameSuccess = 70,
    InstallReward = 27,
    RecommendedAppReward = -78,
    ReferralResult = -87,
    PromotionAlreadyUsed = -68,
    DeviceAlreadyRewarded = -102,
    AppPromotion = -38,
    RateAppReward = -35,
    Notices = -84,

    // Rooms and their tables
    RoomJoined = -100,
    TableList = 22,
    TablePlayerCount = 46,
    TableUpdate = 48,
    TableRunning = -42,
    NoTableFound = 57,
    PlayersInRoom = 64,
    Invitation = 67,
    LeaveGameSuccess = 72,

    // Any table
    LeaveTableSuccess = 21,
    LeaveTableFailure = -41,
    Chat = 24,
    TableInfo = 27,
    PlayerJoined = -58,
    PlayerLeft = 39,
    PlayerLeftDuringGame = -2,
    GeneralError = 43,
    PlayerStatus = 44,
    TableSync = 51,
    SyncRequest = 52,
    SyncMatched = -43,
    SyncReset = -67,
    Kicked = 55,
    TimeoutLeave = 74,
    WaitingPlayers = 65,
    FriendsToInvite = 94,
    PlayerNewLevel = -3,
    PlayerHasBonus = -11,
    KickBlocked = -16,
    KickAverted = -17,
    OtherProfile = -19,
    BetMoneyOptions = -26,
    BetMoneyChanged = -51,
    PlayerMoneyChanged = -33,
    SetupTableFailure = -48,
    BecameTableOwner = -50,
    ContinueGame = -66,
    GoldBoxRemainTime = -100,
    GoldBoxReward = -101,

    // Betting rounds
    Forfeit = 119,
    Call = 120,
    Raise = 122,

    // Friends, mail, profiles and leaderboards
    FriendList = 90,
    FriendSearchResult = 26,
    FriendRequestSent = -49,
    FriendAccepted = -37,
    FriendRemoved = -36,
    JoinFriendFailure = -29,
    InboxMails = 104,
    OutboxMails = 106,
    Mail = 111,
    MailSent = 108,
    MailRecipientUnknown = 109,
    Profile = 100,
    ProfileUpdated = 96,
    Achievements = 124,
    DailyAchievementList = 40,
    DailyAchievementBonus = 41,
    TopPlayers = 114,
    TopRichest = 116,
    ChampionList = -22,
    LikeBonus = 83,
    InvitedFriends = -104,
    InviteBonus = -103,

    // Shop and top-up
    ShoppingItemOffer = -93,
    BuyItemSuccess = -1,
    BuyItemFailure = -4,
    AvatarSelected = -6,
    PlayerItems = 126,
    ContentProviderInfo = -53,
    CardTopUpSuccess = -55,
    CardTopUpFailure = -56,
    CardTopUpLocked = -72,
    TopUpSuspended = -57,
    TopUpSuccess = -7,
    StorePurchase = -9,
    PlainReceiptPurchase = -98,

    // Side games
    Lode = 79,
    BetTickets = 80,
    LotteResult = 76,
    Soccer = 24,
    FruitMachineResult = 98,
    LuckyBoxResult = -27,
    DropWord = -94,
    DropWordInHand = -95,
    LatestDropWord = -97,
};

struct Events {
    /// Whether a table counts events of this type, to tell the server how many it has seen.
    static bool isSynchEvent(std::int8_t type);
};

}  // namespace pelvaro
