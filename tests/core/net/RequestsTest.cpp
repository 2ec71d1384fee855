/*
 * Checks the exact packet that each listed request puts on the wire, and which of them the output
 * thread sends again when asked to redo its last command. A table pairs an action with its
 * expected id and payload, and one test runs through it in order against the raw server. The rows
 * share one session, so their order counts: those that open a connection come first, and a repeat
 * shows the latest redoable row so far.
 */
#include "NetFixture.h"
#include "core/net/WorkerThreads.h"
#include "core/net/requests/AccountRequests.h"
#include "core/net/requests/LobbyRequests.h"
#include "core/net/requests/MoveRequests.h"
#include "core/net/requests/ServerSuggestCommand.h"
#include "core/net/requests/ShopRequests.h"
#include "core/net/requests/SideGameRequests.h"
#include "core/net/requests/SocialRequests.h"
#include "core/net/requests/TableRequests.h"
#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {
namespace {

using Texts = std::vector<std::string>;

// kConnects marks requests that open a new connection, which the server has to accept before it
// can read. kRedoable marks those that redoLastCommand sends again; kPlain ones use the open
// connection and leave the remembered command as it was.
enum Kind { kPlain, kRedoable, kConnects };

// One request with what it must send. Rows can share an id, as DiscardCommand and MovePieceCommand
// do with 28, so the id alone does not tell them apart.
struct Case {
    Kind kind;
    int id;
    // Written in the notation of wireBytes, where spaces are only for the eye; an empty string
    // means a packet of nothing but its type.
    const char* payload;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // client through its singletons.
    void (*act)();
};

// The accessor in NetFixture is protected, so the table, which stands outside the fixture, needs
// one of its own.
SessionManager& session() {
    return SessionManager::getInstance();
}

// A card travels as number times four plus suit, so these three become 04, 0D and 37. Only the
// middle one is given a group: the showPhom row sends a group byte after each card, as 0400 0D02
// 3700, and the baoU row sends just the grouped card, as 0D02.
const BaseCardSuite kHand{
    {.number = 1, .suit = 0}, {.number = 3, .suit = 1, .group = 2}, {.number = 13, .suit = 3}};
// 10 times 4 plus 0 gives 40, which the rows show as 28 in hex.
constexpr ChanCard kChiChi = ChanCard::create(10, 0);

// The rows for makeNewConnection and reconnectSession pass no name or password, yet expect the 'n'
// and 'p' given in the login rows above them. An empty text is not treated alike everywhere:
// joinTable leaves an empty key out, while setupTable sends it as a text of length zero.
const Case kCases[] = {
    {kConnects, 3, "'n' 'p' 'i'", [] { session().login("n", "p", "i"); }},
    {kConnects, 86, "'n' 'p' 'i' 00000102 'm' 's'",
     [] { session().registerPlayer("n", "p", "i", 258, "m", "s"); }},
    {kConnects, 102, "'n' 'c'", [] { session().requestForgotPassword("n", "c"); }},
    {kConnects, -99, "00 'a' 'b' 'i' 00000001 'm' 's'",
     [] { send<LoginFacebookCommand>("a", "b", "i", 1, "m", "s"); }},
    {kConnects, 58, "'n' 'p' 04 02 09", [] { session().makeNewConnection(); }},
    {kConnects, 18, "'n' 'p'", [] { session().reconnectSession(); }},
    {kRedoable, -99, "01 'a' 'b' 'i' 00000001 'm' 's'",
     [] { send<RegisterFacebookCommand>("a", "b", "i", 1, "m", "s"); }},
    {kRedoable, -99, "02 'a' 'b' 'n' 'p' 'i'", [] { send<LinkFacebookCommand>("a", "b", "n", "p", "i"); }},
    {kRedoable, -99, "03", [] { session().loadAccountConfig(); }},
    {kRedoable, -99, "05 'n'", [] { session().renameAccount("n"); }},
    {kRedoable, -99, "02 'n' 'p'", [] { session().linkAccount("n", "p"); }},
    {kPlain, -74, "'old' 'new'", [] { session().changePassword("old", "new"); }},
    {kPlain, -88, "", [] { send<PingMessageCommand>(); }},
    {kRedoable, -109, "02 'n'", [] { ServerSuggestCommand::sendRenameCommand("n"); }},
    {kRedoable, -109, "04 't'", [] { ServerSuggestCommand::sendFBLinkCommand("t"); }},

    {kPlain, -45, "", [] { session().getMainProfile(); }},
    {kRedoable, 69, "11", [] { session().joinGame(GameId::Chan); }},
    {kRedoable, 71, "", [] { session().leaveGame(); }},
    {kRedoable, -24, "03", [] { session().getRoomsList(RoomTypes::Solo); }},
    {kRedoable, -100, "04 00 05", [] { session().joinRoomNew(5); }},
    {kRedoable, -14, "01", [] { send<JoinRoomListCommand>(1); }},
    {kPlain, -90, "000003E8", [] { send<JoinRandomRoomCommand>(1000); }},
    {kRedoable, 45, "", [] { session().leaveRoom(); }},
    {kRedoable, 63, "", [] { session().getTables(); }},
    {kRedoable, 64, "", [] { send<GetPlayersInRoomCommand>(); }},
    {kRedoable, 7, "06", [] { session().joinTable(6, ""); }},
    {kRedoable, 7, "06 'key'", [] { session().joinTable(6, "key"); }},
    {kRedoable, 68, "01 2C", [] { send<QuickJoinTableCommand>(1, 300); }},
    {kRedoable, 56, "", [] { send<AutoFindTableCommand>(); }},
    {kPlain, 73, "", [] { send<GetOfferRandomTableCommand>(); }},
    {kRedoable, 101, "'n'", [] { send<JoinFriendTableCommand>("n"); }},
    {kRedoable, -83, "", [] { send<GetEventHtmlCommand>(); }},
    {kPlain, -86, "00000007", [] { send<MarkAsReadEventHtmlCommand>(7); }},
    {kRedoable, -34, "", [] { send<RateAppCommand>(); }},
    {kPlain, -87, "'n'", [] { send<SendRecommendFriendCommand>("n"); }},
    {kRedoable, 27, "'ios' 'app'", [] { send<GetInstalledNewGameBonusCommand>("app"); }},
    {kRedoable, -77, "'app' 'c'", [] { send<GetInstalledNewGameBonusCommand>("app", "c"); }},
    {kPlain, -38, "'app'", [] { session().sendGetAppPromotionRequest("app"); }},

    {kRedoable, 8, "01", [] { session().leaveTable(true); }},
    {kRedoable, 59, "", [] { session().getGameTableInfor(); }},
    {kPlain, 43, "01", [] { send<SetPlayerStatusCommand>(1); }},
    {kPlain, 25, "", [] { send<DealCardCommand>(); }},
    {kPlain, -65, "", [] { session().continueGame(); }},
    {kPlain, 47, "00000100 04 ''", [] { session().setupTable(256, 4, ""); }},
    {kPlain, 53, "82", [] { send<SynCommand>(-126); }},
    {kPlain, 54, "02", [] { send<KickPlayerCommand>(2); }},
    {kPlain, 66, "'n'", [] { send<InvitePlayerCommand>("n"); }},
    {kPlain, 64, "", [] { send<GetWaitingPlayersCommand>(); }},
    {kPlain, 93, "", [] { send<GetFriendsToInviteCommand>(); }},
    {kPlain, 23, "'chào'", [] { send<ChatTableCommand>("chào"); }},
    {kPlain, -101, "", [] { send<GetGoldBoxRewardCommand>(); }},
    {kPlain, -18, "'n'", [] { send<GetOverviewOtherProfileCommand>("n"); }},

    {kPlain, 28, "04 0D 37", [] { session().discard(kHand); }},
    {kPlain, 28, "", [] { session().discard(BaseCardSuite{}); }},
    {kPlain, 28, "37", [] { session().discard(kHand.back()); }},
    {kPlain, 28, "28", [] { send<DiscardCommand>(kChiChi); }},
    {kPlain, 28, "", [] { send<DiscardCommand>(); }},
    {kPlain, 32, "04 0D 37", [] { send<DiscardCommand>(kHand, false); }},
    {kPlain, 30, "", [] { send<PickCardCommand>(); }},
    {kPlain, 32, "", [] { send<TakeCardCommand>(); }},
    {kPlain, 32, "28", [] { send<TakeCardCommand>(kChiChi); }},
    {kPlain, 37, "04 02 01", [] { session().sendCard(kHand.front(), 2, 1); }},
    {kPlain, 34, "0400 0D02 3700", [] { session().showPhom(kHand); }},
    {kPlain, 40, "0D02", [] { session().baoU(kHand); }},
    {kPlain, -38, "01", [] { send<BaoXamCommand>(true); }},
    {kPlain, 81, "00", [] { send<ChiuCommand>(false); }},
    {kPlain, 41, "01", [] { send<ShowUPushReturnCommand>(true); }},
    {kPlain, 82, "28", [] { send<TraCuaCommand>(kChiChi); }},
    {kPlain, 122, "02 07 09",
     [] {
         // A byte with the count precedes the values, so an empty list still sends 00, as the next
         // row shows.
         session().xuongCuoc(std::vector<std::int8_t>{7, 9});
     }},
    {kPlain, 122, "00", [] { session().xuongCuoc({}); }},
    {kPlain, -99, "010203040506", [] { send<SetupChanTableCommand>(1, 2, 3, 4, 5, 6); }},
    {kPlain, 117, "", [] { send<ForfeitCommand>(); }},
    {kPlain, 81, "00000010", [] { send<BetBacayCommand>(16); }},
    {kPlain, 118, "", [] { send<CallCommand>(); }},
    {kPlain, 121, "FFFFFFFF", [] { send<RaiseCommand>(RaiseCommand::kAllIn); }},
    {kPlain, 34, "03", [] { session().xetBai(3); }},
    {kPlain, 37, "", [] { send<XetTatCommand>(); }},
    {kPlain, 28, "01020809", [] { send<MovePieceCommand>(1, 2, 8, 9); }},
    {kPlain, 81, "03", [] { send<ChessOfferCommand>(ChessOffer::Resign); }},
    {kPlain, 40, "FFFFFFFF 02", [] { send<SetupCoTableCommand>(-1, 2); }},
    {kPlain, -108, "01", [] { send<UpdateObserverStatusCommand>(true); }},

    {kPlain, 88, "'n'", [] { send<FriendRequestCommand>("n"); }},
    {kRedoable, 91, "'n'", [] { send<FriendRequestAcceptCommand>("n"); }},
    {kRedoable, 92, "'n'", [] { send<FriendRequestRejectCommand>("n"); }},
    {kRedoable, 26, "'n'", [] { send<FriendSearchByUsernameCommand>("n"); }},
    {kRedoable, 89, "", [] { send<GetFriendCommand>(); }},
    {kRedoable, -23, "'n'", [] { send<RemoveFriendCommand>("n"); }},
    {kRedoable, 103, "", [] { send<GetInboxMailsCommand>(); }},
    {kRedoable, 105, "", [] { send<GetOutboxMailsCommand>(); }},
    {kRedoable, 110, "'id'", [] { send<GetMailCommand>("id"); }},
    {kRedoable, 107, "'title' 'body' 'to'", [] { send<SendMailCommand>("title", "body", "to"); }},
    {kRedoable, 112, "'id'", [] { send<DeleteMailCommand>("id"); }},
    {kRedoable, 99, "'n'", [] { send<GetAllProfileCommand>("n"); }},
    {kPlain, 95, "'a' 01 'e' 0000000000000000 'h' 'mood'",
     [] { send<UpdateProfileCommand>("a", 1, "e", "h"); }},
    {kRedoable, -96, "'n'", [] { send<GetPlayerAchievementCommand>("n"); }},
    {kRedoable, 40, "", [] { send<GetDailyAchievementListCommand>(); }},
    {kRedoable, 41, "03", [] { send<RequestDailyAchievementBonusCommand>(3); }},
    {kRedoable, 113, "05 02", [] { session().getTopPlayer(5, 2); }},
    {kRedoable, 115, "", [] { session().getTopRichestPlayer(); }},
    {kRedoable, -21, "", [] { session().getChampionList(); }},
    {kPlain, 83, "", [] { send<RequestLikeFacebookBonusCommand>(); }},
    {kRedoable, -104, "'me' 00", [] { session().sendGetInvitedFacebookFriends("me"); }},
    {kRedoable, -104, "'me' 02 'a' 'b'",
     [] {
         // The count byte is 02 here and 00 in the row above, where no friends are passed.
         session().sendGetInvitedFacebookFriends("me", {"a", "b"});
     }},
    {kRedoable, -103, "09 'me' 02 'a' 'x' 'b' 'y'",
     [] {
         // The two lists leave in pairs with the second list first: x, y and a, b become a x b y.
         // The last argument, 9, goes ahead of them all.
         send<SendInvitedFacebookFriendToServerCommand>("me", Texts{"x", "y"}, Texts{"a", "b"}, 9);
     }},

    {kRedoable, -93, "08", [] { send<GetShoppingItemCommand>(8); }},
    {kPlain, 127, "08", [] { send<BuyItemCommand>(8); }},
    {kPlain, -5, "08", [] { session().selectAvatar(8); }},
    {kRedoable, 125, "'n' 02", [] { session().getPlayerItems("n", 2); }},
    {kRedoable, -52, "02", [] { send<GetContentProviderInfoCommand>(2); }},
    {kPlain, -54, "'code' 'serial' 01", [] { send<NaptehcoaCommand>("code", "serial", 1); }},
    {kRedoable, -9, "'android_ggiap' 's' 'd' 'app'",
     [] { session().verifyTransactionReceipe("s", "d", "app"); }},
    {kRedoable, -98, "'r'", [] { session().verifyTransactionReceipe("r"); }},

    {kRedoable, 79, "02 05 00000010 00000002 '07' '99'",
     [] {
         // The 16 and the count of two tickets take four bytes each, unlike the single count byte
         // of the lists above.
         send<BetLotteTicketCommand>(5, 16, Texts{"07", "99"});
     }},
    {kRedoable, 79, "01", [] { send<GetMaxBetLodeMoneyCommand>(); }},
    {kRedoable, 80, "02", [] { send<BetTicketsCommand>(TicketList::Top); }},
    {kPlain, 75, "0000000100000002", [] { send<GetLotteResultCommand>(0x0100000002); }},
    {kRedoable, -61, "", [] { send<GetLatestLotteResultCommand>(); }},
    {kRedoable, 24, "06", [] { session().getBetFootball(SoccerAction::LatestTickets); }},
    {kRedoable, 24, "02 00000011", [] { session().getBetFootball(SoccerAction::Odds, 17); }},
    {kRedoable, 24, "05 00000010 01 00000001 00000002",
     [] {
         // One line gives a count of 01 in a single byte, then both of its numbers in four bytes
         // each.
         send<GetBetFootballCommand>(16, std::vector<SoccerBetLine>{{1, 2}});
     }},
    {kRedoable, 97, "01020000000000000000",
     [] {
         // The array is filled up with zeros, and all ten places are sent, not just the two given.
         send<StartFruitMachineCommand>(std::array<std::int8_t, 10>{1, 2});
     }},
    {kPlain, -26, "03 'c'", [] { send<RequestLuckyBoxCommand>(3, "c"); }},
    {kRedoable, -97, "", [] { send<LatestDropWordCommand>(); }},
    {kRedoable, -95, "'n' 02", [] { send<DropWordInHandCommand>("n", 2); }},
};

using Requests = NetFixture;

TEST_F(Requests, EachLeavesAsItsExactBytesAndOnlyTheRedoableOnesAreRemembered) {
    // The packet of makeNewConnection ends in 02 09, the room and table set here, so they must be
    // in place before the loop.
    session().gameId = GameId::TLMN;
    session().roomType = RoomTypes::Normal;
    session().roomId = 2;
    session().tableId = 9;

    std::string lastRedoable;
    for (const Case& request : kCases) {
        SCOPED_TRACE(testing::Message() << "request " << request.id << ": " << request.payload);
        const std::string expected = packetBytes(request.id, request.payload);
        request.act();
        // The packet arrives on the new connection; the one before is closed here, along with
        // anything unread on it.
        if (request.kind == kConnects) server_.accept();
        // A wrong packet ends the test at once, since the stream could be out of step for the rows
        // after it.
        ASSERT_EQ(server_.readPacket(), expected);

        if (request.kind == kRedoable) lastRedoable = expected;
        // Asked after plain rows too, so that a plain request remembered by mistake would show:
        // after changePassword the packet that comes must still be that of linkAccount.
        NetworkOutputWorkerThread::getInstance().redoLastCommand();
        // Nothing is to be repeated yet, so there is no packet to wait for; one sent all the same
        // would be read as the next request on this connection and fail there.
        if (lastRedoable.empty()) continue;
        ASSERT_EQ(server_.readPacket(), lastRedoable);
    }
}

}  // namespace
}  // namespace pelvaro
