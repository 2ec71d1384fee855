#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/session/model/ChanCard.h"

namespace pelvaro {

/// An ordered list of Chắn cards: a hand, or a list read from an event.
class ChanCardSuite {
public:
    ChanCardSuite() = default;
    explicit ChanCardSuite(std::vector<ChanCard> cards) : cards_(std::move(cards)) {}

    int count() const { return static_cast<int>(cards_.size()); }
    bool empty() const { return cards_.empty(); }
    /// `index` must lie within the list.
    const ChanCard& get(int index) const { return cards_[static_cast<std::size_t>(index)]; }
    /// The first card with that number and suit, or null.
    const ChanCard* findCard(int number, int suit) const;
    const std::vector<ChanCard>& cards() const { return cards_; }
    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }
    void add(ChanCard card) { cards_.push_back(card); }

    /// Whether the card is one of the deck's: number 2 to Chi Chi, suit 0 to 2.
    static bool isValid(ChanCard card) {
        return card.number >= ChanCard::kLowestNumber && card.number <= ChanCard::kChiChi && card.suit >= 0 &&
               card.suit < ChanCard::kSuitCount;
    }

    /// The name of a combination; any id outside 1..19 is "Xuông".
    static std::string getCuocNameText(int id);

private:
    std::vector<ChanCard> cards_;
};

/// The twenty combinations (cước) that a winner declares, by id.
namespace cuoc {

inline constexpr int kCount = 20;
inline constexpr int kXuong = 0;
inline constexpr int kChi = 1;
inline constexpr int kThong = 2;
inline constexpr int kTom = 3;
inline constexpr int kLeo = 4;
inline constexpr int kBachThu = 5;
inline constexpr int kBachDinh = 6;
inline constexpr int kTamDo = 7;
inline constexpr int kBachThuChi = 8;
inline constexpr int kChiu = 9;
inline constexpr int kThienKhai = 10;
inline constexpr int kBon = 11;
inline constexpr int kThienU = 12;
inline constexpr int kDiaU = 13;
inline constexpr int kChiuU = 14;
inline constexpr int kUBon = 15;
inline constexpr int kThapThanh = 16;
inline constexpr int kKinhTuChi = 17;
inline constexpr int kHoaRoiCuaPhat = 18;
inline constexpr int kCaLoiSanDinh = 19;

/// How many times each may be declared.
inline constexpr std::array<int, kCount> kMostTimes = {1, 1, 1, 4, 4, 1, 1, 1, 1, 4,
                                                       5, 4, 1, 1, 1, 1, 1, 1, 1, 1};

/// How many times each id is declared.
using Counts = std::array<int, kCount>;

/// The declaration as a player reads it while composing it; empty when nothing is declared.
std::string getCuocXuongText(const Counts& counts);
/// One more of `id`, back to none beyond its most.
void cycle(Counts& counts, int id);
/// The ids of the request, each repeated as often as declared; "Xuông" alone when nothing is.
std::vector<std::int8_t> declaredIds(const Counts& counts);
/// Counts the ids of a list; ids outside 0..19 are not counted.
Counts countIds(std::span<const std::int8_t> ids);

}  // namespace cuoc

/// The fouls that the server reports.
namespace ChanError {

std::string getErrorDescription(int code);
/// The family of "treo tranh" fouls, which the table reports in its own way.
bool isTreoTranh(int code);

inline constexpr int kTakesNoPair = 21;

}  // namespace ChanError

/// What the server says of a declaration.
struct ChanDeclarationResult {
    static constexpr int kCorrect = 0;
    static constexpr int kWrong = 30;

    int seat = 0;
    int basePoints = 0;
    int ga = 0;
    int penalty = 0;
    int code = 0;
    /// For a wrong declaration: −id of a missing combination, or id of one in excess.
    int difference = 0;
    std::vector<std::int8_t> ids;

    int points() const { return basePoints + 5 * ga; }
    /// Under the Ù 4-11 rule, a win of fewer than four points is paid as a wrong declaration.
    bool isUnderFour(bool u411) const { return u411 && points() <= 3; }
    /// Whether the code is one of those that cost the winner the money of the win.
    bool forfeitsWin() const { return code == 1 || code == 2; }
};

/// The notice that shows a declaration's result.
std::string resultNotice(const ChanDeclarationResult& result, bool u411);

/// The hand in the order it is shown: identical pairs (and fours) first, then same-number pairs and threes,
/// then the rest as they were. Cards that are no cards of the deck are left out.
std::vector<ChanCard> sortCardsByChansAndCa(std::span<const ChanCard> hand);

/// Whether exactly three cards of the hand are this one.
bool canChiu(std::span<const ChanCard> hand, ChanCard card);

/// A winning hand laid out for everybody to see.
struct ChanWinLayout {
    /// Identical pairs, in order.
    std::vector<ChanCard> chan;
    /// Same-number pairs.
    std::vector<ChanCard> ca;
    /// The winning card and those it completes.
    std::vector<ChanCard> u;
};
/// `taken` is read two by two, and the last card of an odd count is ignored.
ChanWinLayout layOutWin(std::span<const ChanCard> hand, std::span<const ChanCard> taken,
                        std::optional<ChanCard> winning);

}  // namespace pelvaro
