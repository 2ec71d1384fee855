#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class MenuItemToggle;
class ScrollView;

struct HotNews {
    std::string title;
    std::string content;

    /// The texts of the news page's items, by their id from 1; each is empty when the page has no such item.
    static std::vector<std::string> readPage(const std::string& page);
    /// The items among those texts. The one about the top-up bonus is left out unless asked for.
    static std::vector<HotNews> readAll(const std::vector<std::string>& texts, bool withBonusNews);
};

/// The news shown after a login: up to three items, each under a tab.
class HotNewsDialog : public BaseDialog {
public:
    /// There is at least one item.
    explicit HotNewsDialog(std::vector<HotNews> items);
    static Ref<HotNewsDialog> create(std::vector<HotNews> items) {
        return make<HotNewsDialog>(std::move(items));
    }

    /// Downloads the news page and reads it into the session, off the frames, unless the player has had
    /// enough of it for today.
    static void requestTodaysPage();

private:
    void addTextArea();
    void addTabs();
    void addBottomRow();
    /// Un-selects every tab.
    void resetTabState();
    void selectTab(std::size_t tab);
    void correctTabNewsOffset();
    void unshowCallback();
    void closeCallback();
    /// A point measured from the middle, in heights of the panel.
    Vec2 onPanel(float x, float y) const;

    std::vector<HotNews> items_;
    std::vector<Ref<MenuItemToggle>> tabs_;
    Ref<MenuItemToggle> hideToday_;
    Ref<ScrollView> scroll_;
    Ref<Label> text_;
};

}  // namespace pelvaro
