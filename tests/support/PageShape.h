#pragma once

#include <string>

#include "desktop/web/PageNesting.h"

namespace pelvaro {

/// How deep the parser's tree of a page within the nesting limits may go: the rewrite counts what it keeps,
/// and the parser adds elements of its own (the document's, and formatting that it opens again).
inline constexpr int kDeepestParsedPage = 2 * desktop::kDeepestElement + 8;

/// How deep the tree that the parser builds of a page goes.
struct PageShape {
    int depth = 0;
    int tables = 0;
    int elements = 0;
    /// Its text, in document order.
    std::string text;
};

/// Measured without recursion, so that a page of any depth can be measured.
PageShape shapeOf(const std::string& html);

}  // namespace pelvaro
