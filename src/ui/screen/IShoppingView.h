#pragma once

#include "engine/Tracked.h"

namespace pelvaro {

struct ShoppingItem;

class IShoppingView : public virtual Tracked {
public:
    virtual void buyItem(const ShoppingItem& /*item*/) {}
};

}  // namespace pelvaro
