/*
 * Pins down the rules of the session's plain value types: card codes, money, game ids, the shop
 * catalogue, honours, text and versions. The tests need no services and share no state, so they
 * can run in any order. Small ranges such as the 256 one-byte codes are tried in full; elsewhere
 * tables of input and expected output sit on both sides of each limit. A changed threshold, wire
 * index or display text therefore shows up here first.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/session/model/Badge.h"
#include "core/session/model/BaseCardSuite.h"
#include "core/session/model/Bonus.h"
#include "core/session/model/ChanCard.h"
#include "core/session/model/Format.h"
#include "core/session/model/Money.h"
#include "core/session/model/MurmurHash.h"
#include "core/session/model/PlayerClassifier.h"
#include "core/session/model/ShoppingItem.h"
#include "core/session/model/Text.h"
#include "core/session/model/VersionManager.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
// Made for use straight in a range-for, which keeps the list and its backing array alive until the
// loop ends.
template <class In, class Out>
using Cases = std::initializer_list<std::pair<In, Out>>;

TEST(Cards, EveryWireCodeSurvivesDecodingAndOnlyTheDeckIsValid) {
    // The counter is an int because an int8_t could not pass INT8_MAX, and the loop would not end.
    for (int value = INT8_MIN; value <= INT8_MAX; ++value) {
        const auto code = static_cast<std::int8_t>(value);
        EXPECT_EQ(Card::decode(code).encode(), code);
        EXPECT_EQ(ChanCard::decode(code).encode(), code);
        EXPECT_EQ(Card::decode(code).isValid(), code >= 4 && code <= 55) << value;
    }
    // The codes fit number * 4 + suit: 55 = 13 * 4 + 3, and the lowest valid code is 4 = 1 * 4 +
    // 0. Division that truncates towards zero splits -1 into number 0 and suit -1, so even invalid
    // codes encode back to themselves.
    EXPECT_TRUE(Card::decode(55).equal(Card::kKing, 3));
    EXPECT_TRUE(Card::decode(-1).equal(0, -1));
}

TEST(Cards, ChanCardsHaveAColourAndAnOrder) {
    EXPECT_TRUE(ChanCard::create(10, 0).isRed());
    EXPECT_TRUE(ChanCard::create(9, 1).isRed());
    EXPECT_FALSE(ChanCard::create(9, 0).isRed());
    EXPECT_FALSE(ChanCard::create(7, 2).isRed());
    const ChanCard five = ChanCard::create(5, 2);
    // The number decides first and the suit only breaks ties: 5 of suit 2 is above 5 of suit 1 but
    // below 6 of suit 0.
    EXPECT_THAT((std::array{five.compareTo(5, 1), five.compareTo(6, 0), five.compareTo(5, 2)}),
                ElementsAre(1, -1, 0));
}

TEST(Cards, AHandKeepsItsGamesOrderAndFindsMarkedCards) {
    struct ByNumber : BaseCardSuite {
        void addCardInOrder(Card card) override {
            // Only numbers are compared, so cards of equal number stay in the order they were
            // added: {9, 3} before {9, 1}.
            insertSorted(card, [](Card a, Card b) { return a.number < b.number; });
        }
    } hand;
    hand.addCardsInOrder(BaseCardSuite{{9, 3}, {2, 0}, {9, 1}});
    EXPECT_THAT(hand.cards(), ElementsAre(Card{2, 0}, Card{9, 3}, Card{9, 1}));

    // findCard() points at the card inside the hand, so this marks the stored one. The removal
    // below passes an unmarked {9, 3} and must still match, which means the group takes no part in
    // it.
    hand.findCard(9, 3)->group = 2;
    EXPECT_TRUE(hand.remove({9, 3}));
    EXPECT_FALSE(hand.remove({9, 3}));
    EXPECT_EQ(hand.findCard(9, 3), nullptr);
}

TEST(Money, TheFeeIsTakenInSinglePrecisionAndNothingOverflows) {
    EXPECT_EQ(creditAfterFee(1000), 950);
    EXPECT_EQ(creditAfterFee(333), 316);
    // The fee is 5 percent. A float has 24 significant bits, so 100,000,001 is first rounded to
    // 100,000,000.
    EXPECT_EQ(creditAfterFee(100'000'001), 95'000'000);
    // Near 2^31 floats lie 128 apart, which gives 2,040,109,440 where exact arithmetic would give
    // 2,040,109,464.
    EXPECT_EQ(creditAfterFee(INT_MAX), 2'040'109'440);
    // 3000 / 0.95 is 3157.89; the fraction is cut towards zero, for losses too.
    EXPECT_EQ(grossBeforeFee(-3000), -3157);
    EXPECT_EQ(grossBeforeFee(INT_MAX), INT_MAX);
    EXPECT_EQ(addMoney(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(multiplyMoney(INT_MAX, -3), INT_MIN);
    // The positive counterpart of INT_MIN does not fit an int, so the result stops at INT_MAX.
    EXPECT_EQ(negateMoney(INT_MIN), INT_MAX);
}

TEST(GameIds, AnIdThatIsNoGameFallsBack) {
    std::vector<int> valid;
    for (int id = INT8_MIN; id <= INT8_MAX; ++id) {
        const auto game = static_cast<GameId>(id);
        // Ids outside the valid set borrow the name and the 6 seats of Phỏm instead of failing.
        if (isValidGameId(game))
            valid.push_back(id);
        else
            EXPECT_EQ(std::pair(getGameName(game), getNumberOfSeats(game)),
                      std::pair(std::string("Phỏm"), 6));
        // Having an id name is a wider condition than being valid: 7 has one although it is
        // missing from the list below.
        EXPECT_EQ(getGameIdName(game).empty(), id < 0 || id > 25);
    }
    EXPECT_THAT(valid, ElementsAre(0, 1, 2, 3, 4, 5, 6, 14, 15, 17, 19, 20, 23, 24));
    // Each pair of rows marks the two ends of a band of rooms, such as 31 to 35 for type 1.
    // Numbers outside the bands fall back to type 0.
    for (const auto& [room, type] : Cases<int, int>{{-5, 0},
                                                    {30, 0},
                                                    {31, 1},
                                                    {35, 1},
                                                    {36, 2},
                                                    {40, 2},
                                                    {41, 3},
                                                    {80, 3},
                                                    {81, 4},
                                                    {120, 4},
                                                    {121, 0}})
        EXPECT_EQ(static_cast<int>(getRoomTypeById(room)), type) << room;
}

TEST(GameIds, OnlyTheCardGamesBesidesChanHaveATitlePicture) {
    std::vector<int> titled;
    for (int id = INT8_MIN; id <= INT8_MAX; ++id)
        if (!getGameNameFile(static_cast<GameId>(id)).empty()) titled.push_back(id);
    // Compared with the valid ids, 17, 19 and 20 are missing here: a valid game may have no title
    // picture.
    EXPECT_THAT(titled, ElementsAre(0, 1, 2, 3, 4, 5, 6, 14, 15, 23, 24));
    EXPECT_EQ(getGameNameFile(GameId::TLMNDemla), "text_tl_demla.png");
    EXPECT_EQ(getGameNameFile(GameId::NewMaubinh), getGameNameFile(GameId::Maubinh));
}

TEST(Catalogue, ItemsKeepTheirWireIndexAndUnknownOnesGiveTheFirst) {
    const auto& catalogue = ShoppingItemManager::getInstance();
    // With 36 items the last index is 35, which is why 36 and -1 below get the fallback picture.
    // Adding an item shifts these limits.
    ASSERT_EQ(catalogue.count(), 36);
    // Names are matched with their case, so "THIEUNU" is unknown and gives item 0.
    for (const auto& [name, index] :
         Cases<const char*, int>{{"thieunu", 16}, {"unkickable", 25}, {"bet_x10", 35}, {"THIEUNU", 0}})
        EXPECT_EQ(catalogue.getShoppingItem(name).index, index) << name;
    EXPECT_EQ(avatarPicture(35), "bet_x10.png");
    EXPECT_EQ(avatarPicture(36), "TopAddedMoney.png");
    EXPECT_EQ(avatarPicture(-1), "TopAddedMoney.png");
    // The comparison works both ways: special and Power items must have a description, and other
    // items must have none.
    for (const ShoppingItem& item : catalogue.items())
        EXPECT_EQ(!item.description.empty(), item.special || item.type == ItemType::Power) << item.name;
}

TEST(Honours, LevelsAndTitlesChangeAtTheirThresholds) {
    // A threshold belongs to the level it opens: 19 wins are level 1, 20 are level 2. Counts below
    // the first threshold give level 0, and so does 999,999,999.
    for (const auto& [wins, level] : Cases<int, int>{
             {INT_MIN, 0}, {4, 0}, {5, 1}, {19, 1}, {20, 2}, {9999, 4}, {10000, 5}, {999'999'999, 0}})
        EXPECT_EQ(Badge::create(BadgeCategory::Wins, wins, GameId::Phom).level, level) << wins;
    // With 499 wins the badge is one short of its next level, so the detailed text must ask for
    // exactly 1 more.
    const Badge badge = Badge::create(BadgeCategory::VerySpecialWins, 499, GameId::Coup);
    EXPECT_EQ(badge.getBadgeFileName(), "firstspecial_professional.png");
    EXPECT_EQ(badge.getSimpleDescription(),
              "Huân chương vinh danh: Thắng hơn 100.000 xu\nCấp độ: Chuyên nghiệp");
    EXPECT_THAT(badge.getDetailDescription(), testing::StartsWith("Cần thêm 1 trận thắng cùng loại nữa"));

    for (const auto& [money, title] : Cases<int, const char*>{{-1, "Tá điền"},
                                                              {49'999, "Tá điền"},
                                                              {50'000, "Phú nông"},
                                                              {5'000'000, "Đại gia"},
                                                              {50'000'000, "V.I.P"}})
        EXPECT_EQ(PlayerClassifier::getDisplayName(money), title);
}

TEST(Honours, UnknownBonusesAreWorthNothing) {
    EXPECT_EQ(BonusCodes::getBonusStringByBonusCode(5), "Chơi trận thứ 100 trong ngày, thưởng 1.000$");
    EXPECT_EQ(BonusCodes::getBonusStringByBonusCode(6), " 0$");
    // Types 1 and 11 are the ends of the known range; their neighbours 0 and 12 give 0 percent.
    for (const auto& [type, percent] : Cases<int, int>{{-1, 0}, {0, 0}, {1, 30}, {11, 800}, {12, 0}})
        EXPECT_EQ(BonusTypes::getBonusPercent(type), percent);
}

TEST(Format, NumbersDurationsAndNames) {
    // Avatar money is cut, not rounded, so 99,999,999 stays 99999K and the M form starts at
    // 100,000,000. The "trước" texts take milliseconds, treat a negative age as 0 and show at most
    // two units here; the soccer clock takes seconds, 90,061 being one day, one hour, one minute
    // and one second. Names are cut to 8 characters before the two dots, while a name of exactly 8
    // stays whole.
    for (const auto& [got, wanted] : Cases<std::string, const char*>{
             {formatNumber(999), "999"},
             {formatNumber(-100'000), "-100.000"},
             {formatMoney(INT_MIN), "-2.147.483.648$"},
             {formatAlertMoney(0), "+0$"},
             {formatAvatarMoney(99'999), "99999"},
             {formatAvatarMoney(99'999'999), "99999K"},
             {formatAvatarMoney(100'000'000), "100M"},
             {getRemainingDateString(-5000), "0 giây trước"},
             {getRemainingDateString(90'000), "1 phút trước"},
             {getRemainingDateString(26 * 3'600'000), "1 ngày 2 giờ trước"},
             {getRemainingDateStringForSoccer(65), "(01:05)"},
             {getRemainingDateStringForSoccer(3725), "(01:02:05)"},
             {getRemainingDateStringForSoccer(90'061), "(1N 01:01:01)"},
             {formatPlayerName("nguoidep"), "nguoidep"},
             {formatPlayerName("Tiến lên nào"), "Tiến lên.."},
         })
        EXPECT_EQ(got, wanted);
}

TEST(Text, SubstringsCountCharactersAndSurviveBrokenText) {
    // The text has 8 characters but more bytes. A negative start counts from the end, and a
    // negative length leaves that many characters off the end: (1, -4) keeps characters 1 to 3.
    EXPECT_EQ(utf8SubStr("Tiến lên", 0, 4), "Tiến");
    EXPECT_EQ(utf8SubStr("Tiến lên", -3), "lên");
    EXPECT_EQ(utf8SubStr("Tiến lên", 1, -4), "iến");
    EXPECT_EQ(utf8SubStr("Tiến lên", 8), "");
    // Stray continuation bytes count as one character each and a sequence cut off at the end is
    // kept, but 0xFF, which starts no character, empties the result.
    EXPECT_EQ(shorten("\x80\x81z", 2), "\x80\x81");
    EXPECT_EQ(shorten("a\xF0\x9F", 9), "a\xF0\x9F");
    EXPECT_EQ(shorten("a\xFF", 9), "");
    EXPECT_THAT(split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(leadingInteger(" -12abc"), -12);
    EXPECT_EQ(leadingInteger("99999999999"), INT_MAX);
}

TEST(Text, WeakCredentialsAreRecognised) {
    // Easy means empty, equal to the user name in any case, or a listed word in any case. The
    // whole password must match, so "qwerty1" passes.
    for (const char* easy : {"", "LAN_ANH", "QwErTy"}) EXPECT_TRUE(isEasyPassword("lan_anh", easy)) << easy;
    EXPECT_FALSE(isEasyPassword("lan_anh", "qwerty1"));
    // The forbidden word counts anywhere inside the name and in any case.
    EXPECT_FALSE(isUserNameNotInProhibited("xAdMiNx"));
    EXPECT_TRUE(isInaTozAtoZ0to9or_("Lan_99"));
    EXPECT_FALSE(isInaTozAtoZ0to9or_("Lân"));
    EXPECT_TRUE(isUsernameLengthValid(std::string(20, 'a')));
    EXPECT_FALSE(isUsernameLengthValid(std::string(21, 'a')));
}

// The published check value of the algorithm: the hash of the hashes of keys of every length below 256.
TEST(Text, TheHashIsMurmurHash2) {
    std::string key, hashes;
    // The key grows only after its hash is taken, so round n hashes the bytes 0 to n - 1 with seed
    // 256 - n. The hashes are appended lowest byte first, whatever the machine's byte order, and
    // make 1024 bytes in the end.
    for (unsigned length = 0; length < 256; key += static_cast<char>(length++))
        for (int shift = 0; shift < 32; shift += 8)
            hashes += static_cast<char>(murmurHash2(key, 256 - length) >> shift);
    EXPECT_EQ(murmurHash2(hashes, 0), 0x27864C1E);
}

TEST(Versions, PartsCompareAsNumbersAndMissingOnesAreZero) {
    using enum VersionStatus;
    EXPECT_EQ(VersionManager::compareVersion("0.9.21", "0.9.21", "0.0.0"), UpToDate);
    EXPECT_EQ(VersionManager::compareVersion("0.9.21", "0.9.22", ""), UpdateAvailable);
    // The installed version is below both others: 0.9 is less than 0.10 because 9 < 10 as numbers.
    // The required version outranks the merely available one.
    EXPECT_EQ(VersionManager::compareVersion("0.9.21", "1", "0.10"), UpdateRequired);
    EXPECT_EQ(VersionManager::compareVersion("0.10.0", "0.9.30", "0.9.30"), UpToDate);
}

}  // namespace
}  // namespace pelvaro
