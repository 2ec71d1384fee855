/*
 * Builds the shop's catalogue once and answers lookups in it by position or by name. The first
 * call of getInstance() runs the constructor, which feeds the entries of catalogue() one by one to
 * putShoppingItem(), where each gets its index. After that the shared instance is read through
 * const access, so references to its items stay valid while it lives. Both lookups fall back to
 * entry 0, which requires the catalogue never to be empty.
 */
#include "core/session/model/ShoppingItem.h"

#include <algorithm>

namespace pelvaro {
namespace {

// Fields follow the order of ShoppingItem: name, display name, price, days, type, description,
// special. Those left out keep their defaults, an empty description and not special. The index is
// not set here.
std::vector<ShoppingItem> catalogue() {
    using enum ItemType;
    // Both constants are the largest int, so the column decides the meaning: as a price it bars
    // the sale, as a number of days it sets no end.
    constexpr int kNotForSale = ShoppingItem::kNotForSale;
    constexpr int kForever = ShoppingItem::kForever;
    // The server names items by their position, so new ones go at the end.
    return {
        {"TopAddedMoney", "Thần tài", kNotForSale, 7, Avatar,
         "Phần thưởng dành cho người nạp nhiều tiền nhất", true},
        {"TopWinningMoney", "Thần bài", kNotForSale, 7, Avatar,
         "Phần thưởng dành cho người thắng nhiều tiền nhất", true},
        {"avatar_default1", "avatar_default1", 0, kForever, Avatar},
        {"avatar_default2", "avatar_default1", 0, kForever, Avatar},
        {"avatar_default3", "avatar_default1", 0, kForever, Avatar},
        {"avatar_default4", "avatar_default1", 0, kForever, Avatar},
        {"alien", "Trai phong trần", 2500, 15, Avatar},
        {"caoboi", "Boy lạnh lùng", 2500, 15, Avatar},
        {"chimcanhcut", "Boy đa tình", 1000, 15, Avatar},
        {"hiepsy", "Boy bận rộn", 3500, 15, Avatar},
        {"kingkong", "Girl kiêu kỳ", 1000, 15, Avatar},
        {"mangxa", "Girl duyên dáng", 1500, 15, Avatar},
        {"meoden", "Girl hiếu kỳ", 1300, 15, Avatar},
        {"nguoituyet", "Bé mập", 1000, 15, Avatar},
        {"phapsu", "Fox girl", 3500, 15, Avatar},
        {"sieunhan", "Girl e thẹn", 500, 15, Avatar},
        {"thieunu", "Rabbit girl", 5000, 15, Avatar},
        {"oto", "Mercedes", 1000, 45, Object},
        {"xemay", "Xe phân khối lớn", 200, 45, Object},
        {"maybay", "Phản lực", 1500, 45, Object},
        {"hondao", "UFO", 10000, 150, Object},
        {"laudai", "Biệt thự", 5000, 120, Object},
        {"tauthuy", "Tàu viễn dương", 1200, 60, Object},
        {"duthuyen", "Canoe tốc hành", 2500, 90, Object},
        {"vipcard", "Thẻ VIP", 15000, 45, Power, "Được vào phòng VIP"},
        {"unkickable", "Không bị đuổi", 20000, 10, Power, "Giúp bạn không bị người khác đuổi khỏi bàn"},
        {"allowkick", "Cho phép đuổi", 3000, 5, Power,
         "Giúp bạn có thể đuổi người khác ra khỏi bàn cho dù bạn không phải là chủ bàn"},
        {"exp_x2", "Nhân đôi kinh nghiệm", 5000, 7, Power,
         "Bạn sẽ được nhân đôi điểm kinh nghiệm so với bình thường"},
        {"exp_x5", "Nhân năm kinh nghiệm", 10000, 10, Power,
         "Bạn sẽ được nhân năm điểm kinh nghiệm so với bình thường"},
        {"exp_x10", "Nhân mười kinh nghiệm", 15000, 12, Power,
         "Bạn sẽ được nhân mười điểm kinh nghiệm so với bình thường"},
        {"level_plus2", "Tăng 2 level", 5000, 7, Power, "Level của bạn sẽ được tăng lên 2 bậc"},
        {"level_plus5", "Tăng 5 level", 7000, 10, Power, "Level của bạn sẽ được tăng lên 5 bậc"},
        {"level_plus10", "Tăng 10 level", 20000, 15, Power, "Level của bạn sẽ được tăng lên 10 bậc"},
        {"bet_x2", "Đặt cược gấp 2 lần giới hạn của bàn", 5000, 7, Power,
         "Bạn được đặt cược gấp 2 lần số tiền giới hạn của bàn chơi khi là chủ bàn"},
        {"bet_x5", "Đặt cược gấp 5 lần giới hạn của bàn", 10000, 10, Power,
         "Bạn được đặt cược gấp 5 lần số tiền giới hạn của bàn chơi khi là chủ bàn"},
        {"bet_x10", "Đặt cược gấp 10 lần giới hạn của bàn", 15000, 15, Power,
         "Bạn được đặt cược gấp 10 lần số tiền giới hạn của bàn chơi khi là chủ bàn"},
    };
}

}  // namespace

const ShoppingItemManager& ShoppingItemManager::getInstance() {
    // A local static is built on the first call, and the language makes that happen once even when
    // several threads arrive together.
    static const ShoppingItemManager instance;
    return instance;
}

ShoppingItemManager::ShoppingItemManager() {
    // The loop keeps the temporary vector alive until it ends, so its items can be moved out
    // instead of copied.
    for (ShoppingItem& item : catalogue()) putShoppingItem(std::move(item));
}

void ShoppingItemManager::putShoppingItem(ShoppingItem item) {
    // The count must be read before the item is added: the first item gets 0, the second 1. The
    // index is a signed byte, which limits the catalogue to 128 entries.
    item.index = static_cast<std::int8_t>(count());
    items_.push_back(std::move(item));
}

const ShoppingItem& ShoppingItemManager::getShoppingItem(int index) const {
    // The range is checked first because a negative index would turn into a huge position in the
    // vector.
    return items_[hasItem(index) ? index : 0];
}

const ShoppingItem& ShoppingItemManager::getShoppingItem(std::string_view name) const {
    // Compares the internal name, exactly and with case. Display names would not do, since the
    // four default avatars share one.
    const auto found = std::ranges::find(items_, name, &ShoppingItem::name);
    return found == items_.end() ? items_.front() : *found;
}

std::string avatarPicture(int index) {
    return ShoppingItemManager::getInstance().getShoppingItem(index).getPictureName();
}

}  // namespace pelvaro
