/*
 * Turns touches into button presses and shows the state of each button through child nodes, its
 * looks. A touch that begins on an item selects it, moving off and back toggles the selection, and
 * lifting inside activates it. State changes in the base class reach the looks through the virtual
 * `refresh`, which the image and label items override. Looks are centred by the item's content
 * size, so that size has to be set before a look is added.
 */
#include "engine/Menu.h"

namespace pelvaro {
namespace {

constexpr Color kPressedTint{190, 190, 190};
constexpr float kPressedLabelScale = 1.1f;
constexpr int kLookZ = -1;

// An empty name gives null, which `replaceLook` and `refresh` take as a state without its own
// look.
Ref<Node> lookOf(const std::string& picture) {
    return picture.empty() ? nullptr : Sprite::create(picture);
}

// Looks at the direct parent alone: an item nested deeper in a disabled menu still takes touches.
bool isInDisabledMenu(const Node& node) {
    const auto* menu = dynamic_cast<const Menu*>(node.getParent());
    return menu && !menu->isEnabled();
}

void addLook(Node& item, const Ref<Node>& look) {
    // With the flag left on, as on layers, the look's corner rather than its middle would stand at
    // the item's centre.
    look->setIgnoreAnchorPointForPosition(false);
    item.add(look).anchor(0.5f, 0.5f).centered().z(kLookZ);
}

}  // namespace

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
    setCascade(true);
    setTouchEnabled(true);
}

void MenuItem::setEnabled(bool enabled) {
    // `exchange` returns the old value, so `refresh` runs on a real change and not on a repeated
    // call.
    if (std::exchange(enabled_, enabled) != enabled) refresh();
}

void MenuItem::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) refresh();
}

void MenuItem::activate() {
    const Callback callback = callback_;  // it may replace itself
    if (callback) callback();
}

bool MenuItem::onTouchBegan(const Touch& touch) {
    if (!enabled_ || isInDisabledMenu(*this) || !containsPoint(touch.location)) return false;
    setSelected(true);
    return true;
}

void MenuItem::onTouchMoved(const Touch& touch) {
    setSelected(containsPoint(touch.location));
}

void MenuItem::onTouchEnded(const Touch& touch) {
    // The pressed look goes before the callback runs, and `activate` comes last because the
    // callback may disable, move or remove this item. The item may also have been disabled or
    // hidden since the touch began, hence the second check.
    setSelected(false);
    if (enabled_ && isShown() && containsPoint(touch.location)) activate();
}

void MenuItem::onTouchCancelled(const Touch&) {
    setSelected(false);
}

MenuItemImage::MenuItemImage(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback)
    : MenuItem(std::move(callback)) {
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
}

// Equal names for normal and selected leave the selected look null, so a press darkens the picture
// instead of swapping it for an identical one.
MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Callback callback)
    : MenuItemImage(lookOf(normal), selected == normal ? nullptr : lookOf(selected), lookOf(disabled),
                    std::move(callback)) {}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                         Callback callback) {
    return create(normal, selected, {}, std::move(callback));
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback) {
    return make<MenuItemImage>(normal, selected, disabled, std::move(callback));
}

void MenuItemImage::setNormalImage(Ref<Node> image) {
    // Comes before `replaceLook`, which centres the new look by this size. A null image keeps the
    // old size.
    if (image) setContentSize(image->getScaledSize());
    replaceLook(normal_, std::move(image));
}

void MenuItemImage::setSelectedImage(Ref<Node> image) {
    replaceLook(selected_, std::move(image));
}

void MenuItemImage::setDisabledImage(Ref<Node> image) {
    replaceLook(disabled_, std::move(image));
}

void MenuItemImage::replaceLook(Ref<Node>& look, Ref<Node> image) {
    // The old look must leave the tree while `look` still points to it; for a null one
    // `removeChild` does nothing.
    removeChild(look.get());
    look = std::move(image);
    if (look) addLook(*this, look);
    // Named with its class because constructors come through here too; an override of `refresh` in
    // a subclass is not called.
    MenuItemImage::refresh();
}

void MenuItemImage::refresh() {
    // Disabled outranks selected, and a state without a look falls back to the normal one: a
    // disabled item with no disabled picture shows `normal_`.
    const Ref<Node>& wanted = !isEnabled() ? disabled_ : isSelected() ? selected_ : normal_;
    const Ref<Node>& shown = wanted ? wanted : normal_;
    for (const Ref<Node>& look : {normal_, selected_, disabled_}) {
        if (look) look->setVisible(look == shown);
    }
    if (!normal_) return;
    // Only a look that has no tint of its own is darkened.
    const bool darken = isEnabled() && isSelected() && !selected_;
    // Swaps between white and the pressed tint and touches no other colour: a normal look tinted
    // red stays red when pressed.
    if (normal_->getColor() == (darken ? colors::kWhite : kPressedTint))
        normal_->setColor(darken ? kPressedTint : colors::kWhite);
}

MenuItemLabel::MenuItemLabel(Ref<Label> label, Callback callback)
    : MenuItem(std::move(callback)), label_(std::move(label)) {
    fitLabel();
}

Ref<MenuItemLabel> MenuItemLabel::create(Ref<Label> label, Callback callback) {
    return make<MenuItemLabel>(std::move(label), std::move(callback));
}

void MenuItemLabel::setString(std::string text) {
    label_->setString(std::move(text));
    fitLabel();
}

// Also runs for a label that is already a child. Adding it again takes it out and puts it back,
// which centres it in the new size.
void MenuItemLabel::fitLabel() {
    setContentSize(label_->getContentSize());
    addLook(*this, label_);
}

void MenuItemLabel::refresh() {
    label_->setScale(isSelected() ? kPressedLabelScale : 1);
    label_->setOpacity(isEnabled() ? 255 : 128);
}

// The first look sets the size for all of them. An empty list is allowed: the index stays 0 and
// nothing is shown.
MenuItemToggle::MenuItemToggle(std::vector<Ref<Node>> looks, Callback callback)
    : MenuItem(std::move(callback)), looks_(std::move(looks)) {
    if (!looks_.empty()) setContentSize(looks_.front()->getScaledSize());
    for (const auto& look : looks_) addLook(*this, look);
    setSelectedIndex(0);
}

Ref<MenuItemToggle> MenuItemToggle::create(const std::vector<std::string>& pictures, Callback callback) {
    std::vector<Ref<Node>> looks;
    for (const std::string& picture : pictures) looks.push_back(Sprite::create(picture));
    return make<MenuItemToggle>(std::move(looks), std::move(callback));
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(looks_)) return;
    index_ = index;
    for (const auto& look : looks_) look->setVisible(look == looks_[index]);
}

// Moves on before calling back, so the callback reads the new index. Three looks go 0, 1, 2, 0;
// with none, the index stays 0 and the callback still runs.
void MenuItemToggle::activate() {
    setSelectedIndex(index_ + 1 < std::ssize(looks_) ? index_ + 1 : 0);
    MenuItem::activate();
}

}  // namespace pelvaro
