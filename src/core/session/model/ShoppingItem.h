#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace pelvaro {

enum class ItemType : std::int8_t { Avatar = 0, Object = 1, Power = 2 };

/// An entry of the shop's catalogue.
struct ShoppingItem {
    static constexpr int kNotForSale = std::numeric_limits<int>::max();
    static constexpr int kForever = std::numeric_limits<int>::max();

    std::string name;
    std::string displayName;
    int price = 0;
    int days = 0;
    ItemType type = ItemType::Avatar;
    std::string description;
    /// A title, which is awarded and never sold.
    bool special = false;
    /// The position in the catalogue, by which the server names the item.
    std::int8_t index = 0;

    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    const std::string& getDescription() const { return description; }
    ItemType getType() const { return type; }
    bool isSpecialItem() const { return special; }
    std::string getPictureName() const { return name + ".png"; }
};

/// An item that a player owns.
struct PlayerShoppingItem : ShoppingItem {
    std::int64_t remainingMillis = 0;

    static PlayerShoppingItem create(const ShoppingItem& item) { return {item}; }
    void setRemainingMillis(std::int64_t millis) { remainingMillis = millis; }
    std::int64_t getRemainingDate() const { return remainingMillis; }
    bool isExpired() const { return remainingMillis < 0; }
};

/// The fixed catalogue of avatars, objects and powers.
class ShoppingItemManager {
public:
    static const ShoppingItemManager& getInstance();

    int count() const { return static_cast<int>(items_.size()); }
    bool hasItem(int index) const { return index >= 0 && index < count(); }
    /// Entry 0 for an index or a name that the catalogue lacks.
    const ShoppingItem& getShoppingItem(int index) const;
    const ShoppingItem& getShoppingItem(std::string_view name) const;
    const std::vector<ShoppingItem>& items() const { return items_; }

private:
    ShoppingItemManager();
    void putShoppingItem(ShoppingItem item);

    std::vector<ShoppingItem> items_;
};

/// The picture of the catalogue entry that the server names by `index`.
std::string avatarPicture(int index);

}  // namespace pelvaro
