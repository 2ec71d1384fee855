#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelvaro::desktop {

/// What a page may ask of the parser and the layout. Both take time in proportion to the elements times their
/// depth, both recurse as deep as the elements nest, and the layout of what a table holds takes two or three
/// times as long for each table around it. Browsers cap the depth of the tree too.
inline constexpr std::size_t kLargestPage = 256 << 10;
inline constexpr int kDeepestElement = 128;
inline constexpr int kDeepestTable = 3;

/// The page as the parser may take it: its first `kLargestPage` bytes, in which an element that would lie
/// more than `kDeepestElement` deep, or a table inside `kDeepestTable` others, gives its content to its
/// parent, and every element is closed where it ends, so that the parser builds the tree that was counted.
/// Comments, scripts and style sheets pass as they are.
///
/// The page is written out again before the parser reads it, rather than its parsed tree cut, because the
/// parser itself must be kept from the depth: it has no limit of its own and looks through all the open
/// elements for nearly every tag, so a quarter megabyte of nested divisions takes it most of a second, and
/// the layout takes its pages only as text, which it parses again.
std::string limitNesting(std::string_view html);

}  // namespace pelvaro::desktop
