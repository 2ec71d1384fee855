#include <fmt/format.h>

#include "core/net/wire/WireCards.h"
#include "games/shedding/chan/rules/ChanEvent.h"
#include "games/shedding/phom/rules/PhomCardSuite.h"
#include "games/shedding/phom/rules/PhomEvent.h"
#include "games/shedding/sam/rules/XamCardSuite.h"
#include "games/shedding/sam/rules/XamEvent.h"
#include "games/shedding/tienlen/rules/TLMNCardSuite.h"
#include "games/shedding/tienlen/rules/TLMNDemlaEvent.h"
#include "tests/games/LayoutRules.h"
#include "tests/games/shedding/ChanEvents.h"
#include "tests/games/shedding/PhomEvents.h"

namespace pelvaro {
namespace {

class SheddingEndings;

/// Plays a hand to one of its rare endings, as the table would see it.
using Ending = std::function<void(SheddingEndings&)>;

struct EndingCase {
    GameId game;
    const char* ending;
    /// A picture, or a part of a text, that tells of the ending once it has come.
    const char* sign;
    Size window;
    Ending play;
};

/// For the names of the cases, which only letters make.
const char* nameOf(GameId game) {
    switch (game) {
        case GameId::TLMN: return "TienLen";
        case GameId::TLMNDemla: return "Demla";
        case GameId::Xam: return "Sam";
        case GameId::Phom: return "Phom";
        case GameId::Chan: return "Chan";
        default: return "Other";
    }
}

std::ostream& operator<<(std::ostream& out, const EndingCase& param) {
    return out << nameOf(param.game) << "_" << param.ending << "_" << param.window.width << "x"
               << param.window.height;
}

/// Plays one of the rare endings of a game at a table of four where I am the owner, and looks at what it
/// leaves on the table.
class SheddingEndings : public LayoutFixture, public testing::WithParamInterface<EndingCase> {
public:
    SheddingEndings() : LayoutFixture(GetParam().game, GetParam().window) {}

    /// Looks at the table at rest on the way to the ending, and keeps a picture of it.
    void lookAtRest(const char* moment) {
        ASSERT_NO_FATAL_FAILURE(pauseTable());
        expectClear(moment, true);
        shot(pictureName(moment));
    }
    std::string pictureName(const char* moment) const {
        return fmt::format("ending-{}-{}-{}-{}x{}", nameOf(GetParam().game), GetParam().ending, moment,
                           window().width, window().height);
    }
    /// Lets the test speak for the dealer: what the screen asks is not answered.
    void silence(std::initializer_list<Request> requests) {
        ASSERT_NO_FATAL_FAILURE(pauseTable());
        for (const Request request : requests) peer().silence(request);
    }
};

/// Passes whenever the turn is offered: the seat keeps every card it was dealt.
void keepEveryCard(SheddingEndings& at) {
    at.startHand();
    while (at.serverTable().isPlaying() && !testing::Test::HasFailure()) {
        at.wait(0.25);
        if (at.offers("Bỏ lượt")) at.tapText("Bỏ lượt");
    }
}

/// The deck begins with the hand of seat 0, me, and goes on with those of seats 1, 2 and 3.
Ending dealtFirst(const char* hand) {
    return [hand](SheddingEndings& at) {
        at.serverTable().stackDeck(parseCards(hand));
        at.startHand();
        ASSERT_TRUE(at.waitUntil([&] { return !at.serverTable().isPlaying(); }, 30));
    };
}

/// I lead a pair of 2s, which nobody beats, and go out on a straight of eleven; the others kept all they
/// were dealt.
void outOnALongStraight(SheddingEndings& at) {
    constexpr auto cards = suiteOf<TLMNCardSuite>;
    ASSERT_NO_FATAL_FAILURE(at.silence({Request::Discard}));
    at.announce(Packet(TLMNDemlaEvent::Deal).byte(0).cards(cards("3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh 2d 2s")));
    for (const char* play : {"2d 2s", "", "", "", "3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh"})
        at.announce(Packet(TLMNDemlaEvent::Discard).cards(cards(play)));
    constexpr const char* kKept[] = {"3s 4c 5c 6c 7d 8c 9c Tc Jd Qc Kc Ac 2c",
                                     "3h 4h 5d 6d 7h 8h 9d Td Jh Qh Kd Ad 2h",
                                     "4s 5s 7s 8s 9s Js Qs Ks As 6h Th Ah 3d"};
    at.announce(Packet(TLMNDemlaEvent::Finish).byte(0).int32(74'100));
    for (Seat seat = 1; seat < 4; ++seat)
        at.announce(Packet(TLMNDemlaEvent::Finish).byte(seat).int32(-26'000).cards(cards(kKept[seat - 1])));
}

/// A hand of Sâm told by the test for the dealer: who plays first, who declares, the plays from then on ("" a
/// pass), and what each seat kept, mine first.
struct SamHand {
    Seat first;
    Seat declarer = kNoSeat;
    std::vector<const char*> plays;
    std::array<const char*, 4> kept;
};

Ending samHand(SamHand hand) {
    return [hand](SheddingEndings& at) {
        constexpr auto cards = suiteOf<XamCardSuite>;
        ASSERT_NO_FATAL_FAILURE(at.silence({Request::Discard, Request::BaoXam}));
        at.announce(Packet(XamEvent::Deal).byte(hand.first).cards(cards(hand.kept[0])));
        for (Seat seat = 0; seat < 4; ++seat)
            if (hand.declarer == kNoSeat || seat == hand.declarer)
                at.announce(Packet(XamEvent::BaoXam).byte(seat).byte(seat == hand.declarer));
        for (const char* play : hand.plays) at.announce(Packet(XamEvent::Discard).cards(cards(play)));
        Packet results(XamEvent::Finish);
        results.byte(kNoSeat);
        for (Seat seat = 0; seat < 4; ++seat) writeCountedCards(results.byte(seat), cards(hand.kept[seat]));
        at.announce(results);
    };
}

/// I declare with a hand that is one straight, and lead it out whole.
void declareAndWin(SheddingEndings& at) {
    at.serverTable().stackDeck(parseCards("3c 4c 5c 6c 7c 8c 9c Tc Jc Qc"));
    at.startHand();
    at.tapText("Báo sâm");
    at.tapText("Đồng ý");
    ASSERT_TRUE(at.waitUntil([&] { return at.offers("Đánh bài"); }));
    at.tapText("Đánh bài");
}

constexpr auto kMySamHand = "3s 4s 6d 8d 9d Jd Qs Kh Ah 7h";

constexpr auto phomCards = suiteOf<PhomCardSuite>;

void speakForThePhomDealer(SheddingEndings& at) {
    at.silence({Request::Discard, Request::PickCard, Request::TakeCard, Request::ShowPhom, Request::SendCard,
                Request::BaoU, Request::GetGameTableInfor});
}

/// I am dealt three melds, and declare ù at once.
void declareMyU(SheddingEndings& at) {
    at.serverTable().stackDeck(parseCards("2c 3c 4c 7d 7h 7s Jc Jd Js"));
    at.startHand();
    ASSERT_TRUE(at.waitUntil([&] { return at.offers("Báo ù"); }));
    at.tapText("Báo ù");
}

/// The right seat takes my discard into his third meld, and shows ù: I pay for everybody.
void uAtTheRight(SheddingEndings& at) {
    ASSERT_NO_FATAL_FAILURE(speakForThePhomDealer(at));
    at.announce(phomSync(kPhomDiscarding, 1, 1, 5, "Qh",
                         {{.seat = 0, .discards = "Qh", .hand = "2c 5d Kd 3h 6c 8d Ad 4s 9h"}}),
                1);
    at.announce(
        writeMelds(Packet(PhomEvent::ShowU).bytes(1, 0), {{1, "7c 7d 7h"}, {2, "9s Ts Js"}, {3, "Qc Qd Qh"}}),
        1);
}

/// I join in the last round, where three seats have shown their melds, and make the last discard; the
/// left seat, who has shown none, is móm.
void momAfterAJoin(SheddingEndings& at) {
    ASSERT_NO_FATAL_FAILURE(speakForThePhomDealer(at));
    at.announce(
        phomSync(
            kPhomDiscarding, 0, 1, 16, "",
            {{.seat = 0, .discards = "Kd Qh Jc", .melds = {{1, "7c 7d 7h"}}, .hand = "2c 4c 6d Jd Qd Ac Ts"},
             {.seat = 1, .discards = "Kc 9h 8d 6h", .melds = {{1, "2d 3d 4d"}}},
             {.seat = 2, .discards = "Ah 5s 9c 3c", .melds = {{1, "Js Qs Ks"}}},
             {.seat = 3, .discards = "Kh Qc 2s 8c"}}),
        1);
    ASSERT_NO_FATAL_FAILURE(at.lookAtRest("synced"));
    at.announce(Packet(PhomEvent::Discard).cards(phomCards("6d")));
    at.announce(Packet(PhomEvent::Finish).byte(0).cards(phomCards("2c 4c Jd Qd Ac Ts")));
    at.announce(Packet(PhomEvent::Finish).byte(1).cards(phomCards("5h 6c 9s Ad 8h Th")));
    at.announce(Packet(PhomEvent::Finish).byte(2).cards(phomCards("2h 4h 5d 3h Tc 9d")));
    at.announce(Packet(PhomEvent::Finish).byte(3).cards(phomCards("3s 5c 8s Jh 6s Td As 4s 7s")), 1);
}

void speakForTheChanDealer(SheddingEndings& at) {
    at.silence({Request::Discard, Request::PickCard, Request::TakeCard, Request::Forfeit, Request::Chiu,
                Request::TraCua, Request::ShowUPushReturn, Request::XuongCuoc});
    at.announce(chanDeal(), 3.5);
}

/// The stock runs out with nobody's hand complete.
void chanDraw(SheddingEndings& at) {
    ASSERT_NO_FATAL_FAILURE(speakForTheChanDealer(at));
    at.announce(Packet(ChanEvent::Discard).byte(21).byte(0));
    at.announce(Packet(ChanEvent::DrawGame).byte(33), 1);
}

/// The right seat wins on my discard with a long hand, which lies out with the button that shows the stock,
/// and declares.
void chanWinAtTheRight(SheddingEndings& at) {
    ASSERT_NO_FATAL_FAILURE(speakForTheChanDealer(at));
    at.announce(Packet(ChanEvent::Discard).byte(40).byte(0));
    std::vector<ChanCard> hand;
    for (const int code : {8, 8, 9, 9, 13, 13, 17, 17, 20, 20, 22, 22, 24, 24, 28, 28, 30, 30})
        hand.push_back(ChanCard::decode(static_cast<std::int8_t>(code)));
    at.announce(chanWin(1, hand), 1);
    ASSERT_NO_FATAL_FAILURE(at.lookAtRest("declaring"));
    at.announce(Packet(ChanEvent::Declaration).bytes(1, 6, 0, 10, 0, 0, 3, 1, 3, 3), 1);
}

constexpr auto kFourTwosAtTheRight = "3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh 3d 4s 2c 2d 2h 2s";
constexpr auto kFourTwosAtTheTop =
    "3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh 3d 4s 5c 6d 7h 8s 9c Td Jh Qs Kc 3h 4c 5d 6h 2c 2d 2h 2s";

TEST_P(SheddingEndings, EverySeatAndCardStaysInSight) {
    const EndingCase& param = GetParam();
    ASSERT_NO_FATAL_FAILURE(sitDown(param.game, {}));
    ASSERT_TRUE(waitUntil([&] { return std::ssize(serverTable().readySeats()) == 4; }));
    ASSERT_NO_FATAL_FAILURE(param.play(*this));
    ASSERT_NO_FATAL_FAILURE(pauseTable());
    ASSERT_TRUE(seesImage(param.sign) || seesPart(param.sign)) << "the hand did not end so";
    ASSERT_TRUE(waitUntil([&] { return !isHandInProgress(table().getGameStatus()); }, 60));
    for (int second = 0; second < 4 && !HasFailure(); ++second) {
        wait(1);
        expectClear(fmt::format("{} s after the end", second + 1), second > 0);
    }
    shot(pictureName("end"));
}

std::vector<EndingCase> cases() {
    struct Row {
        GameId game;
        const char* ending;
        const char* sign;
        Ending play;
    };
    const Row kRows[] = {
        {GameId::TLMN, "FourTwos", "Thangtrang.png", dealtFirst("2c 2d 2h 2s")},
        {GameId::TLMN, "FourTwosAtTheRight", "Thangtrang.png", dealtFirst(kFourTwosAtTheRight)},
        {GameId::TLMN, "Cold", "Cong.png", keepEveryCard},
        {GameId::TLMNDemla, "FourTwos", "Thangtrang.png", dealtFirst("2c 2d 2h 2s")},
        {GameId::TLMNDemla, "FourTwosAtTheRight", "Thangtrang.png", dealtFirst(kFourTwosAtTheRight)},
        {GameId::TLMNDemla, "FourTwosAtTheTop", "Thangtrang.png", dealtFirst(kFourTwosAtTheTop)},
        {GameId::TLMNDemla, "Cold", "Cong.png", keepEveryCard},
        {GameId::TLMNDemla, "OutOnALongStraight", "Thang.png", outOnALongStraight},
        {GameId::Xam, "DeclarationWon", "Thangxam.png", declareAndWin},
        {GameId::Xam, "DeclarerStopped", "Denxam.png",
         samHand({1,
                  1,
                  {"3c", "5d"},
                  {kMySamHand, "4c 5c 6c 7c 8c 9c Tc Jc Qc", "3d 4d 6h 8h 9h Td Jh Qd Kd",
                   "3h 4h 5h 6s 7s 8s 9s Ts Js Ks"}})},
        {GameId::Xam, "OutOnTwos", "Thối 2",
         samHand({1,
                  kNoSeat,
                  {"3c 4c 5c", "4d 5d 6d", "5h 6h 7h", "", "6c 7c 8c", "", "", "9c 9d", "", "", "", "2c 2d"},
                  {kMySamHand, "", "7d 8h 9h Td Jh Qd Kd", "3h 4h 8s 9s Ts Js Ks"}})},
        {GameId::Phom, "MyU", "U.png", declareMyU},
        {GameId::Phom, "UAtTheRight", "U.png", uAtTheRight},
        {GameId::Phom, "MomAfterAJoin", "Móm", momAfterAJoin},
        {GameId::Chan, "Draw", "Hòa", chanDraw},
        {GameId::Chan, "WinAtTheRight", "btn_xem_noc.png", chanWinAtTheRight},
    };
    std::vector<EndingCase> all;
    for (const Row& row : kRows)
        for (const Size window : {Size{960, 640}, Size{1280, 720}})
            all.push_back({row.game, row.ending, row.sign, window, row.play});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Endings, SheddingEndings, testing::ValuesIn(cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
