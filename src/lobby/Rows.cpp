/*
 * Builds the pieces that lobby lists share, sized as fractions of the screen so that rows and
 * lists keep their proportions.
 */
#include "lobby/Rows.h"

#include "engine/Sprite.h"
#include "ui/Layout.h"

namespace pelvaro::lobby {

void addSeparator(Node& row, float width) {
    ui::bar(row, {width, 1}).anchor(0, 0).at(0, 0).opacity(50);
}

Size menuRowSize() {
    return {ui::width(), ui::height(0.125f)};
}

Ref<Node> makeMenuRow(const std::string& icon, const std::string& caption) {
    const auto [width, height] = menuRowSize();
    // At a row height of 100 the icon is fitted to a width of 80 and the caption starts at 160,
    // two icon widths in.
    const float iconWidth = 0.8f * height;
    auto row = Node::create();
    ui::picture(*row, icon).fitWidth(iconWidth).at(iconWidth, height / 2);
    ui::label(*row, caption, 0.35f * height).anchor(0, 0).at(2 * iconWidth, 0.3f * height);
    addSeparator(*row, width);
    return row;
}

Ref<TableView> addCentreList(Node& panel) {
    return panel.add(TableView::create({ui::width(), ui::height(0.75f)})).at(0, ui::height(0.125f));
}

}  // namespace pelvaro::lobby
