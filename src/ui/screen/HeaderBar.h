#pragma once

#include <vector>

#include "engine/Menu.h"

namespace pelvaro {

/// The bar across the top eighth of a portal screen: a back button and a title. It places itself; its
/// children stand in the bar's own coordinates.
class HeaderBar : public Node {
public:
    HeaderBar(const std::string& title, Callback onBack);
    static float height() { return windowSize().height / 8; }

    void setTitle(std::string title);

private:
    Ref<Label> title_;
};

/// The same strip cut into equal cells: the back button, then one tab for each caption.
class TabHeader : public Node {
public:
    /// Tab 0 starts selected. `onSelect` is told of every tap on a tab, the selected one included.
    TabHeader(const std::vector<std::string>& captions, Callback onBack,
              const std::function<void(int)>& onSelect);

    /// Changes the look only.
    void selectTab(int index);
    int getSelectedTab() const { return selected_; }

private:
    std::vector<Ref<MenuItemImage>> tabs_;
    int selected_ = 0;
};

}  // namespace pelvaro
