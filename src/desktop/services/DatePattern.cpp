/*
 * Translates a date pattern from left to right, replacing the fields it knows and copying other
 * characters one at a time.
 */
#include "desktop/services/DatePattern.h"

#include <algorithm>

namespace pelvaro::desktop {

std::string toStrftimeFormat(std::string_view pattern) {
    using Field = std::pair<std::string_view, std::string_view>;
    // The first match wins, so "yyyy" must stand before "yy", or a four-digit year would become
    // "%y%y". A percent sign is doubled to stay literal.
    static constexpr Field kFields[] = {{"yyyy", "%Y"}, {"yy", "%y"}, {"MM", "%m"}, {"dd", "%d"},
                                        {"HH", "%H"},   {"mm", "%M"}, {"ss", "%S"}, {"%", "%%"}};
    std::string format;
    while (!pattern.empty()) {
        const Field* known =
            std::ranges::find_if(kFields, [&](const Field& f) { return pattern.starts_with(f.first); });
        const Field field =
            known != std::end(kFields) ? *known : Field{pattern.substr(0, 1), pattern.substr(0, 1)};
        format += field.second;
        pattern.remove_prefix(field.first.size());
    }
    return format;
}

}  // namespace pelvaro::desktop
