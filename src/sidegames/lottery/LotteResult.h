#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelvaro {

class BufferReader;

/// One day's results of the northern lottery draw.
struct LotteResult {
    /// Groups 1 to 6 are the second to the seventh prize; group 7 is sent but shown nowhere.
    static constexpr int kGroups = 7;
    static constexpr int kShownGroups = 6;

    /// Milliseconds on the wire; seconds once a screen has taken the record.
    std::int64_t date = 0;
    std::int32_t value = 0;
    std::string special;
    std::string first;
    /// None where the server sent no numbers.
    std::array<std::optional<std::vector<std::string>>, kGroups> groups;

    /// None when the reader holds nothing.
    static std::optional<LotteResult> create(BufferReader& in);

    /// The numbers of group `group` (1..7) joined with "-".
    std::string mergePrizes(int group) const;
    /// "%d-%m-%Y" in local time; `date` in seconds.
    std::string getDateString() const;
    /// The units digits drawn under tens digit `digit`, ascending and separated by commas.
    std::string reportBy(int digit) const;
};

}  // namespace pelvaro
