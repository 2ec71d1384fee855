#pragma once

#include "core/session/model/ShoppingItem.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class ItemGrid;

/// What is for sale, one category at a time. A tap asks for the item's offer, which the screen base shows.
class ShoppingScene : public EventScene {
public:
    ShoppingScene();
    static Ref<Scene> scene() { return make<ShoppingScene>(); }

    std::string screenName() const override { return "ShoppingScreen"; }
    void backCallback() override;

private:
    void initFooter();
    void reload(ItemType category);
    void askForOffer(std::int8_t item);

    Ref<ItemGrid> grid_;
    /// Lies under the caption of the category shown.
    Ref<Node> categoryMark_;
};

}  // namespace pelvaro
