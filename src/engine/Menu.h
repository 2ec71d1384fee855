#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace pelvaro {

/// A button. It takes its own touches, so it works under any parent, with or without a `Menu`.
class MenuItem : public Node {
public:
    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// A disabled item lets touches through.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// The pressed look.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    /// What a tap does.
    virtual void activate();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Shows the enabled and selected state.
    virtual void refresh() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button with a look for each state, as large as the normal one. Without a pressed look of its own it
/// darkens; without a disabled one it looks normal. Its opacity and tint reach the looks and any caption.
class MenuItemImage : public MenuItem {
public:
    MenuItemImage(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback = {});
    /// An empty name is no look.
    MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                  Callback callback = {});
    static Ref<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                     Callback callback = {});
    static Ref<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback);

    Node* getNormalImage() const { return normal_.get(); }
    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image);
    void setDisabledImage(Ref<Node> image);

protected:
    void refresh() override;

private:
    void replaceLook(Ref<Node>& look, Ref<Node> image);

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

/// A text that is a button; it swells while pressed.
class MenuItemLabel : public MenuItem {
public:
    explicit MenuItemLabel(Ref<Label> label, Callback callback = {});
    static Ref<MenuItemLabel> create(Ref<Label> label, Callback callback = {});

    Label& getLabel() const { return *label_; }
    void setString(std::string text);

protected:
    void refresh() override;

private:
    void fitLabel();

    Ref<Label> label_;
};

/// Shows one of several looks. A tap moves on to the next and then calls back; setting the index does not.
class MenuItemToggle : public MenuItem {
public:
    explicit MenuItemToggle(std::vector<Ref<Node>> looks, Callback callback = {});
    static Ref<MenuItemToggle> create(const std::vector<std::string>& pictures, Callback callback = {});

    int getSelectedIndex() const { return index_; }
    /// An index without a look is ignored.
    void setSelectedIndex(int index);
    void activate() override;

private:
    std::vector<Ref<Node>> looks_;
    int index_ = 0;
};

/// Groups buttons that are shown, moved or switched off together. It starts at (0, 0).
class Menu : public Layer {
public:
    static Ref<Menu> create() { return make<Menu>(); }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace pelvaro
