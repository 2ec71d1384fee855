/*
 * Turns Chắn cards and declarations into what the table shows and sends. A declaration is kept as
 * one count per combination: cycle changes a count, declaredIds flattens the counts into the list
 * for the request, and countIds rebuilds them from such a list, so that resultNotice can word a
 * result through getCuocXuongText. The card functions leave the hand they are given unchanged:
 * sortCardsByChansAndCa returns it in display order, and layOutWin splits a win into three groups.
 */
#include "games/shedding/chan/rules/ChanCardSuite.h"

#include <algorithm>
#include <map>

namespace pelvaro {
namespace {

// Indexed by combination id, so the order must match the constants of namespace cuoc: index 3 is
// kTom, "Tôm".
constexpr std::array<const char*, cuoc::kCount> kCuocNames = {"Xuông",
                                                              "Chì",
                                                              "Thông",
                                                              "Tôm",
                                                              "Lèo",
                                                              "Bạch Thủ",
                                                              "Bạch Định",
                                                              "Tám Đỏ",
                                                              "Bạch Thủ Chi",
                                                              "Chíu",
                                                              "Thiên Khai",
                                                              "Bòn",
                                                              "Thiên Ù",
                                                              "Địa Ù",
                                                              "Chíu Ù",
                                                              "Ù Bòn",
                                                              "Thập Thành",
                                                              "Kính Tứ Chi",
                                                              "Hoa Rơi Cửa Phật",
                                                              "Cá Lội Sân Đình"};

void append(std::string& text, const std::string& name) {
    if (!text.empty()) text += ", ";
    text += name;
}

}  // namespace

const ChanCard* ChanCardSuite::findCard(int number, int suit) const {
    // The pointer leads into cards_, so a later add may reallocate the list and leave it dangling.
    const auto found = std::ranges::find_if(cards_, [&](ChanCard card) { return card.equal(number, suit); });
    return found == cards_.end() ? nullptr : &*found;
}

std::string ChanCardSuite::getCuocNameText(int id) {
    // Id 0 and ids out of range share the fallback, so no id reads outside the table.
    return id >= 1 && id < cuoc::kCount ? kCuocNames[static_cast<std::size_t>(id)] : kCuocNames[0];
}

namespace cuoc {

// Joins the names in a fixed order of its own, not by id, in three passes. Thông once and Tôm
// twice give "Thông, 2 Tôm".
std::string getCuocXuongText(const Counts& counts) {
    using namespace cuoc;
    const auto has = [&](int id) { return counts[static_cast<std::size_t>(id)] > 0; };
    std::string text;
    for (const int id : {kThong, kChi, kXuong})
        if (has(id)) append(text, ChanCardSuite::getCuocNameText(id));

    std::vector<int> plain = {kDiaU,   kChiuU,     kBachThu,       kBachThuChi,  kUBon,
                              kThienU, kThapThanh, kHoaRoiCuaPhat, kCaLoiSanDinh};
    // These two together are read as one name. The erase drops the first two entries of plain, so
    // kDiaU and kChiuU must stay at its front.
    if (has(kDiaU) && has(kChiuU)) {
        append(text, "Địa Chíu Ù");
        plain.erase(plain.begin(), plain.begin() + 2);
    }
    for (const int id : plain)
        if (has(id)) append(text, ChanCardSuite::getCuocNameText(id));

    for (const int id : {kBon, kChiu, kTom, kLeo, kThienKhai, kTamDo, kBachDinh, kKinhTuChi}) {
        const int count = counts[static_cast<std::size_t>(id)];
        if (count <= 0) continue;
        // Only a combination that may be repeated gets a word before its name: a single Tôm reads
        // "Có Tôm" at the start of the text and "có Tôm" after other names, and two read "2 Tôm".
        // Tám Đỏ, declared once at most, stays bare.
        std::string word;
        if (kMostTimes[static_cast<std::size_t>(id)] > 1)
            word = count == 1 ? (text.empty() ? "Có " : "có ") : std::to_string(count) + " ";
        append(text, word + ChanCardSuite::getCuocNameText(id));
    }
    return text;
}

void cycle(Counts& counts, int id) {
    if (id < 0 || id >= kCount) return;
    int& count = counts[static_cast<std::size_t>(id)];
    // Tôm may be declared 4 times, so its count runs from 0 to 4 and then back to 0. A combination
    // with a most of 1 just switches on and off.
    if (++count > kMostTimes[static_cast<std::size_t>(id)]) count = 0;
}

std::vector<std::int8_t> declaredIds(const Counts& counts) {
    std::vector<std::int8_t> ids;
    // Two Tôm and one Bòn give {3, 3, 11}: the ids ascend, whatever order they were chosen in.
    for (int id = 0; id < kCount; ++id) ids.insert(ids.end(), counts[static_cast<std::size_t>(id)], id);
    if (ids.empty()) ids.push_back(kXuong);
    return ids;
}

Counts countIds(std::span<const std::int8_t> ids) {
    Counts counts{};
    // The counts are not capped at kMostTimes; they follow the list as given.
    for (const std::int8_t id : ids)
        if (id >= 0 && id < kCount) ++counts[static_cast<std::size_t>(id)];
    return counts;
}

}  // namespace cuoc

namespace ChanError {

std::string getErrorDescription(int code) {
    // Built on the first call and then reused. A code with no entry, such as 7 or 19, gets the
    // text for an unknown foul.
    static const std::map<int, const char*> kTexts = {
        {1, "ăn treo tranh"},
        {2, "chíu được nhưng lại ăn thường"},
        {3, "lấy cạ có sẵn để ăn cạ"},
        {4, "ăn cạ chuyển chờ"},
        {5, "lấy quân trong chắn để ăn cạ"},
        {6, "bỏ chắn ăn chắn hoặc cạ"},
        {8, "bỏ cạ ăn cạ"},
        {9, "bỏ chắn đánh chắn"},
        {10, "đã đánh cạ rồi lại ăn cạ"},
        {11, "xé cạ ăn cạ"},
        {12, "đánh rồi ăn lại đúng cây đó"},
        {13, "đánh cả 2 cây trong chắn"},
        {14, "ăn rồi đánh lại đúng cây đó"},
        {15, "ăn cạ rồi ăn chắn cùng hàng"},
        {16, "đã ăn cạ rồi lại đánh cạ"},
        {17, "ăn cạ đánh con cùng hàng"},
        {18, "ăn lại quân mình trả cửa"},
        {20, "không tìm thấy quân đánh"},
        {21, "ăn bài không tạo thành cạ hoặc chắn"},
        {22, "chờ chi rộng"},
    };
    const auto found = kTexts.find(code);
    return found == kTexts.end() ? "không xác định" : found->second;
}

bool isTreoTranh(int code) {
    return (code >= 1 && code <= 5) || code == 22;
}

}  // namespace ChanError

// The first line lists the declared combinations, and the code picks what follows. With 4 base
// points and 1 gà the score reads "9 điểm, 1 gà", since points() adds 5 for each gà.
std::string resultNotice(const ChanDeclarationResult& result, bool u411) {
    std::string text = cuoc::getCuocXuongText(cuoc::countIds(result.ids));
    const std::string score = std::to_string(result.points()) + " điểm, " + std::to_string(result.ga) + " gà";
    const bool underFour = result.isUnderFour(u411);
    if (result.code == ChanDeclarationResult::kCorrect ||
        (underFour && result.code != ChanDeclarationResult::kWrong)) {
        text += "\nXướng đúng. ";
        if (underFour) text += "Không đủ 4 điểm";
        return text + "\n" + score;
    }
    if (result.code == ChanDeclarationResult::kWrong) {
        text += "\nXướng sai. ";
        // The sign tells missing from excess: -3 reads "Thiếu cước Tôm", and 3 reads "Thừa cước
        // Tôm".
        text += result.difference < 0 ? "Thiếu cước " + ChanCardSuite::getCuocNameText(-result.difference)
                                      : "Thừa cước " + ChanCardSuite::getCuocNameText(result.difference);
        return text + "\n- " + score;
    }
    text += "\nLỗi: " + ChanError::getErrorDescription(result.code);
    return text +
           (result.forfeitsWin() ? "\n Không được ăn tiền ù" : "\n Phải đền cho những người chơi khác");
}

// Moves cards from rest to front in passes: fours, identical pairs, then same-number groups. Each
// pass sees only what the earlier ones left, so their order decides which group a card joins.
std::vector<ChanCard> sortCardsByChansAndCa(std::span<const ChanCard> hand) {
    std::vector<ChanCard> rest;
    std::ranges::copy_if(hand, std::back_inserter(rest), &ChanCardSuite::isValid);
    std::vector<ChanCard> front;
    // Scans from the end, as the hand is shown from the right.
    const auto move = [&](auto matches, int count) {
        for (auto card = rest.end(); card != rest.begin() && count > 0;) {
            --card;
            if (!matches(*card)) continue;
            front.push_back(*card);
            // erase returns the place after the removed card, and the next --card steps back from
            // there, so no card is skipped.
            card = rest.erase(card);
            --count;
        }
    };
    const auto kinds = [&](auto step) {
        for (int number = ChanCard::kLowestNumber; number <= ChanCard::kChiChi; ++number)
            for (int suit = 0; suit < ChanCard::kSuitCount; ++suit) step(ChanCard::create(number, suit));
    };
    const auto held = [&](ChanCard kind) { return static_cast<int>(std::ranges::count(rest, kind)); };

    kinds([&](ChanCard kind) {
        if (held(kind) == 4) move([&](ChanCard card) { return card == kind; }, 4);
    });
    // Of three identical cards two move, and the third stays in rest, free to join a same-number
    // group below.
    kinds([&](ChanCard kind) {
        const int count = held(kind);
        if (count == 2 || count == 3) move([&](ChanCard card) { return card == kind; }, 2);
    });
    const auto ofNumber = [&](int number) {
        return static_cast<int>(
            std::ranges::count_if(rest, [&](ChanCard card) { return card.number == number; }));
    };
    // With up to four copies of a card in the hand, at most one of each kind is left here, so a
    // number has three cards at most, one per suit. Twos go before threes, even when the three has
    // the lower number.
    for (const int wanted : {2, 3}) {
        for (int number = ChanCard::kLowestNumber; number <= ChanCard::kChiChi; ++number)
            if (ofNumber(number) == wanted)
                move([&](ChanCard card) { return card.number == number; }, wanted);
    }
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}

bool canChiu(std::span<const ChanCard> hand, ChanCard card) {
    return std::ranges::count(hand, card) == 3;
}

// Uses up the hand in a fixed order, marking each card as it is placed: three that match the
// winning card, identical pairs, a partner for the winning card, then same-number pairs. A hand
// card that finds no partner is in none of the groups.
ChanWinLayout layOutWin(std::span<const ChanCard> hand, std::span<const ChanCard> taken,
                        std::optional<ChanCard> winning) {
    ChanWinLayout layout;
    const auto addInOrder = [&](ChanCard card) {
        // Inserting before the first card that is not smaller keeps chan sorted, with the two
        // cards of a pair side by side.
        layout.chan.insert(std::ranges::find_if(layout.chan, [&](ChanCard held) { return !(held < card); }),
                           card);
    };
    for (std::size_t pair = 0; pair + 1 < taken.size(); pair += 2) {
        const ChanCard first = taken[pair];
        const ChanCard second = taken[pair + 1];
        // The two cards of a taken pair are expected to share their number, so only the suits are
        // compared.
        if (first.suit == second.suit) {
            addInOrder(first);
            addInOrder(second);
        } else {
            layout.ca.push_back(second);
            layout.ca.push_back(first);
        }
    }

    std::vector<bool> marked(hand.size(), false);
    const auto size = hand.size();
    // This must come before the pairing below, which would put two of the three cards in chan. The
    // reset then keeps the winning card from being placed a second time.
    if (winning && canChiu(hand, *winning)) {
        for (std::size_t i = 0; i < size; ++i) {
            if (hand[i] != *winning) continue;
            marked[i] = true;
            layout.u.push_back(hand[i]);
        }
        layout.u.push_back(*winning);
        winning.reset();
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (marked[i]) continue;
        for (std::size_t j = i + 1; j < size; ++j) {
            // The search stops at one partner, so three identical cards give one pair, and the
            // third stays free for the steps below.
            if (marked[j] || hand[j] != hand[i]) continue;
            marked[i] = marked[j] = true;
            addInOrder(hand[i]);
            addInOrder(hand[j]);
            break;
        }
    }
    // An identical card is preferred to one that only shares the number. This comes before the
    // same-number pairs, which could otherwise use up the partner. Without a partner the winning
    // card stands alone in u.
    if (winning) {
        std::optional<std::size_t> partner;
        for (std::size_t i = 0; i < size && !partner; ++i)
            if (!marked[i] && hand[i] == *winning) partner = i;
        for (std::size_t i = 0; i < size && !partner; ++i)
            if (!marked[i] && hand[i].number == winning->number) partner = i;
        if (partner) {
            marked[*partner] = true;
            layout.u.push_back(hand[*partner]);
        }
        layout.u.push_back(*winning);
    }
    // Identical cards are already paired, so the pairs found here differ in suit.
    for (std::size_t i = 0; i < size; ++i) {
        if (marked[i]) continue;
        for (std::size_t j = i + 1; j < size; ++j) {
            if (marked[j] || hand[j].number != hand[i].number) continue;
            marked[i] = marked[j] = true;
            layout.ca.push_back(hand[i]);
            layout.ca.push_back(hand[j]);
            break;
        }
    }
    return layout;
}

}  // namespace pelvaro
