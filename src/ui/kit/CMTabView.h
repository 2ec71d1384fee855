#pragma once

#include <map>

#include "ui/kit/CMButton.h"

namespace pelvaro::HMQCommon {

/// Tab buttons, each with the nodes it shows. The owner places the buttons, and adds and places the nodes.
/// An index without a tab does nothing.
class CMTabView : public Layer {
public:
    CMTabView(std::string normal, std::string selected, std::string disabled);
    /// The pictures of the tabs that name none of their own.
    static Ref<CMTabView> create(std::string normal, std::string selected, std::string disabled = {});

    /// The tab's button, whose tag is `index`; null for a negative index.
    CMButton* createTab(int index, const std::string& normal = {}, const std::string& selected = {},
                        const std::string& disabled = {});
    CMButton* getTabButton(int index) const;
    int getTabCount() const { return static_cast<int>(tabs_.size()); }
    void setTabCaption(int index, const std::string& text, float fontSize);
    /// An index without a tab colours them all.
    void setTextColor(int index, Color normal, Color selected, Color disabled);
    /// Has `node` shown only while that tab is selected.
    void addTabChild(int index, const Weak<Node>& node);

    /// Leaves disabled tabs and their nodes as they are, and does not call the handler.
    void selectTab(int index);
    /// -1 until the first `selectTab`.
    int getSelectedTab() const { return selected_; }
    /// Called when a tap has selected another tab.
    void setTabSelectHandler(Callback handler) { onSelect_ = std::move(handler); }

private:
    struct Tab {
        Ref<CMButton> button;
        std::vector<Weak<Node>> nodes;
    };

    void onTabTapped(int index);

    std::string normalImage_;
    std::string selectedImage_;
    std::string disabledImage_;
    std::map<int, Tab> tabs_;
    int selected_ = -1;
    Callback onSelect_;
};

}  // namespace pelvaro::HMQCommon
