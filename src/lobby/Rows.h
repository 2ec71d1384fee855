#pragma once

#include "engine/TableView.h"

/// What the lobby's lists have in common.
namespace pelvaro::lobby {

/// The faint rule along the bottom of a row.
void addSeparator(Node& row, float width);

/// A row of the free-gold and settings lists: an icon and a caption.
Ref<Node> makeMenuRow(const std::string& icon, const std::string& caption);
Size menuRowSize();

/// Adds a vertical list that fills the space between the main screen's bars.
Ref<TableView> addCentreList(Node& panel);

}  // namespace pelvaro::lobby
