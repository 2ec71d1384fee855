/*
 * Decodes one day's draw from a network buffer and turns it into the strings that a screen shows.
 * `create` takes the fields in wire order and leaves a group unset when it has no numbers; the
 * string builders test for that before they read a group.
 */
#include "sidegames/lottery/LotteResult.h"

#include "core/net/wire/BufferReader.h"
#include "core/session/Dates.h"

namespace pelvaro {
namespace {

// An exhausted reader and a count of zero or less give the same answer, so a message that ends
// before the last group leaves the remaining groups unset.
std::optional<std::vector<std::string>> readMultipleResultData(BufferReader& in) {
    if (!in.isReadable()) return std::nullopt;
    const int count = in.readByte();
    if (count <= 0) return std::nullopt;
    return readList(in, count, &BufferReader::readString);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<LotteResult> LotteResult::create(BufferReader& in) {
    if (!in.isReadable()) return std::nullopt;
    LotteResult result;
    result.date = in.readInt64();
    result.value = in.readInt32();
    result.special = in.readString();
    result.first = in.readString();
    for (auto& group : result.groups) group = readMultipleResultData(in);
    return result;
}

std::string LotteResult::mergePrizes(int group) const {
    // `group` counts from 1 and the array from 0, so group 1 reads `groups[0]`.
    if (group < 1 || group > kGroups || !groups[group - 1]) return {};
    std::string joined;
    for (const std::string& number : *groups[group - 1]) joined += (joined.empty() ? "" : "-") + number;
    return joined;
}

std::string LotteResult::getDateString() const {
    return formatDate(date, "%d-%m-%Y");
}

std::string LotteResult::reportBy(int digit) const {
    std::array<int, 10> counts{};
    const auto count = [&](const std::string& number) {
        // A number whose last character is no digit counts nowhere.
        if (number.size() < 2 || !isDigit(number.back())) return;
        // The last two characters decide: "12345" is counted under tens digit 4 as units digit 5.
        if (number[number.size() - 2] == '0' + digit) ++counts[number.back() - '0'];
    };
    count(special);
    count(first);
    for (int group = 0; group < kShownGroups; ++group) {
        if (groups[group])
            for (const std::string& number : *groups[group]) count(number);
    }
    std::string report;
    for (int units = 0; units < 10; ++units) {
        // A units digit drawn twice is written twice: two numbers ending in 45 and one in 47 give
        // "5,5,7".
        for (int n = 0; n < counts[units]; ++n) report += (report.empty() ? "" : ",") + std::to_string(units);
    }
    return report;
}

}  // namespace pelvaro
