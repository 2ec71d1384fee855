#include <fmt/format.h>

#include "core/net/wire/WireCards.h"
#include "games/shedding/sam/rules/XamCardSuite.h"
#include "games/shedding/sam/rules/XamEvent.h"
#include "tests/games/LayoutRules.h"

namespace pelvaro {
namespace {

/// Plays a hand to one of its rare endings, as the table would see it.
using Ending = std::function<void(LayoutFixture&)>;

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

/// Passes whenever the turn is offered: the seat keeps every card it was dealt.
void keepEveryCard(LayoutFixture& at) {
    at.startHand();
    while (at.serverTable().isPlaying() && !testing::Test::HasFailure()) {
        at.wait(0.25);
        if (at.offers("Bỏ lượt")) at.tapText("Bỏ lượt");
    }
}

/// The deck begins with the hand of seat 0, me, and goes on with those of seats 1, 2 and 3.
Ending dealtFirst(const char* hand) {
    return [hand](LayoutFixture& at) {
        at.serverTable().stackDeck(parseCards(hand));
        at.startHand();
        ASSERT_TRUE(at.waitUntil([&] { return !at.serverTable().isPlaying(); }, 30));
    };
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
    return [hand](LayoutFixture& at) {
        constexpr auto cards = suiteOf<XamCardSuite>;
        ASSERT_NO_FATAL_FAILURE(at.pauseTable());
        at.peer().silence(Request::Discard);
        at.peer().silence(Request::BaoXam);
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
void declareAndWin(LayoutFixture& at) {
    at.serverTable().stackDeck(parseCards("3c 4c 5c 6c 7c 8c 9c Tc Jc Qc"));
    at.startHand();
    at.tapText("Báo sâm");
    at.tapText("Đồng ý");
    ASSERT_TRUE(at.waitUntil([&] { return at.offers("Đánh bài"); }));
    at.tapText("Đánh bài");
}

constexpr auto kMySamHand = "3s 4s 6d 8d 9d Jd Qs Kh Ah 7h";

constexpr auto kFourTwosAtTheRight = "3c 4d 5h 6s 7c 8d 9h Ts Jc Qd Kh 3d 4s 2c 2d 2h 2s";

class EndingLayout : public LayoutFixture, public testing::WithParamInterface<EndingCase> {
protected:
    EndingLayout() : LayoutFixture(GetParam().game, GetParam().window) {}
};

TEST_P(EndingLayout, EverySeatAndCardStaysInSight) {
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
    shot(fmt::format("ending-{}-{}-{}x{}", nameOf(param.game), param.ending, param.window.width,
                     param.window.height));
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
        {GameId::TLMNDemla, "Cold", "Cong.png", keepEveryCard},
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
    };
    std::vector<EndingCase> all;
    for (const Row& row : kRows)
        for (const Size window : {Size{960, 640}, Size{1280, 720}})
            all.push_back({row.game, row.ending, row.sign, window, row.play});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingLayout, testing::ValuesIn(cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelvaro
