/*
 * Keeps tab buttons by index and shows the nodes that belong to the chosen one. A tap runs the
 * button's callback into `onTabTapped`, which selects the tab and then calls the owner's handler;
 * `selectTab` called from code changes the same state without the handler. A tab has to be created
 * before it can take nodes, a caption or colours of its own.
 */
#include "ui/kit/CMTabView.h"

namespace pelvaro::HMQCommon {

CMTabView::CMTabView(std::string normal, std::string selected, std::string disabled)
    : normalImage_(std::move(normal)),
      selectedImage_(std::move(selected)),
      disabledImage_(std::move(disabled)) {}

Ref<CMTabView> CMTabView::create(std::string normal, std::string selected, std::string disabled) {
    return make<CMTabView>(std::move(normal), std::move(selected), std::move(disabled));
}

CMButton* CMTabView::createTab(int index, const std::string& normal, const std::string& selected,
                               const std::string& disabled) {
    if (index < 0) return nullptr;
    // Creating an index again replaces its button and starts with an empty node list, so the nodes
    // have to be added anew.
    removeChild(getTabButton(index));
    const auto button = CMButton::create("", normal.empty() ? normalImage_ : normal,
                                         selected.empty() ? selectedImage_ : selected,
                                         disabled.empty() ? disabledImage_ : disabled);
    button->setCallback([this, index] { onTabTapped(index); });
    tabs_[index] = {add(button).tag(index), {}};
    return button.get();
}

CMButton* CMTabView::getTabButton(int index) const {
    const auto tab = tabs_.find(index);
    return tab == tabs_.end() ? nullptr : tab->second.button.get();
}

void CMTabView::setTabCaption(int index, const std::string& text, float fontSize) {
    CMButton* button = getTabButton(index);
    if (!button) return;
    if (!button->getCaption()) button->setCaption(Label::create("", fontSize));
    button->getCaption()->setString(text);
    button->getCaption()->setFontSize(fontSize);
}

void CMTabView::setTextColor(int index, Color normal, Color selected, Color disabled) {
    const bool all = !tabs_.contains(index);
    for (const auto& [key, tab] : tabs_)
        if (all || key == index) tab.button->setTextColor(normal, selected, disabled);
}

void CMTabView::addTabChild(int index, const Weak<Node>& node) {
    // Without this check `tabs_[index]` would insert a tab with a null button, which `selectTab`
    // would then dereference.
    if (!node || !tabs_.contains(index)) return;
    tabs_[index].nodes.push_back(node);
    // Before the first `selectTab` this hides the node, as `selected_` is still -1.
    node->setVisible(index == selected_);
}

void CMTabView::selectTab(int index) {
    if (index < 0) return;
    for (const auto& [key, tab] : tabs_) {
        if (!tab.button->isEnabled()) continue;
        const bool chosen = key == index;
        tab.button->setSelected(chosen);
        tab.button->setZOrder(chosen ? 1 : 0);
        for (const auto& node : tab.nodes)
            if (node) node->setVisible(chosen);
    }
    selected_ = index;
}

void CMTabView::onTabTapped(int index) {
    getTabButton(index)->setSelected(true);
    if (index == selected_) return;
    selectTab(index);
    // Runs last, so that `getSelectedTab` already gives the handler the new index.
    if (onSelect_) onSelect_();
}

}  // namespace pelvaro::HMQCommon
