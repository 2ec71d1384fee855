#pragma once

#include <string>
#include <string_view>

namespace pelvaro::desktop {

/// The most columns or rows that one table cell may span, as browsers cap a column span. The layout keeps a
/// place for every spanned cell, so a page asking for billions would take all the memory there is.
inline constexpr long kMostSpannedCells = 1000;

/// `html` with every colspan and rowspan inside a tag capped at `kMostSpannedCells`; all else as it was.
std::string limitTableSpans(std::string_view html);

}  // namespace pelvaro::desktop
