/*
 * Decides whether a lottery bet may be staked and how high the stake per number may go. The grid
 * and the typed picker each reduce their input to a number of tickets, then share
 * `offerForTickets`. A refusal carries a text and a maximum of 0; an offer has an empty text and a
 * maximum that is a multiple of the step. Nothing is stored between calls.
 */
#include "sidegames/rules/LodeRules.h"

#include <algorithm>

namespace pelvaro::lode {
namespace {

constexpr int kLeastMoney = kStakeStep;

StakeOffer refused(std::string text) {
    return {std::move(text), 0};
}

std::string tooMany() {
    return "Chỉ được chọn tối đa " + std::to_string(kMaxNumbers) + " con cho 1 lượt đặt";
}

/// Steps 4 to 6 of the stake rule, which both pickers share.
StakeOffer offerForTickets(int tickets, std::int64_t money, std::int32_t typeMaximum) {
    // `tickets` must not be 0, as it divides the money below; both callers rule that out first.
    if (money < kLeastMoney) return refused("Bạn phải có tối thiểu 500$ để đặt cược!");
    // Each ticket needs at least one step of 500: 2,600 pays for five, so six are refused.
    if (money / kStakeStep < tickets)
        return refused("Bạn chỉ có thể đặt tối đa " + std::to_string(money / kStakeStep) +
                       " con với số tiền hiện tại!");
    // With 10,000 for 3 tickets and a type maximum of 5,000, the share is 3,333, cut down to 3,000
    // so that it lies on a step.
    std::int64_t maximum = std::min<std::int64_t>(money / tickets, typeMaximum);
    maximum -= maximum % kStakeStep;
    if (maximum < kLeastMoney) return refused("Bạn không đủ tiền để chọn quá nhiều cửa!");
    return {{}, static_cast<int>(maximum)};
}

}  // namespace

std::string getTypeName(int type) {
    return type >= 0 && type < kTypes ? kBetTypes[type].name : "";
}

std::string formatLodeNumber(int number, int digits) {
    return (number < 10 && digits == 2 ? "0" : "") + std::to_string(number);
}

std::optional<std::string> refuseMore(int type, int selected) {
    const int exact = type >= 0 && type < kTypes ? kBetTypes[type].exactNumbers : 0;
    // `selected` is the count before the new number is added, so with three required the fourth
    // pick is refused. A type out of range has no exact count and meets only the general limit.
    if (exact > 0 && selected >= exact)
        return "Chỉ chọn " + std::to_string(exact) + " con đối với lô xiên " + std::to_string(exact);
    if (selected >= kMaxNumbers) return tooMany();
    return std::nullopt;
}

StakeOffer offerForGrid(int type, int selected, std::int64_t money, std::int32_t typeMaximum) {
    const int exact = type >= 0 && type < kTypes ? kBetTypes[type].exactNumbers : 0;
    if (exact > 0 && selected != exact)
        return refused("Bạn phải chọn " + std::to_string(exact) + " số cho lô xiên " + std::to_string(exact) +
                       "!");
    // A xiên ticket is one bet on all of its numbers.
    const int tickets = exact > 0 ? 1 : selected;
    if (tickets == 0) return refused("Bạn chưa chọn cửa nào!");
    return offerForTickets(tickets, money, typeMaximum);
}

std::vector<std::string> splitTyped(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    // The added comma closes the last piece, which would otherwise be lost. "12,,3" gives "12", ""
    // and "3", and an empty text gives one empty piece.
    for (const char c : text + ",") {
        if (c != ',') {
            piece += c;
            continue;
        }
        pieces.push_back(piece);
        piece.clear();
    }
    return pieces;
}

StakeOffer offerForTyped(const std::string& text, std::int64_t money, std::int32_t typeMaximum) {
    if (text.empty()) return refused("Bạn cần nhập tối thiểu 1 số.");
    const auto pieces = splitTyped(text);
    // Empty pieces count towards the limit and the number of tickets too.
    if (std::ssize(pieces) > kMaxNumbers) return refused(tooMany());
    return offerForTickets(static_cast<int>(pieces.size()), money, typeMaximum);
}

}  // namespace pelvaro::lode
