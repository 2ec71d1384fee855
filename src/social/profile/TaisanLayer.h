#pragma once

#include <vector>

#include "core/session/model/ShoppingItem.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace pelvaro {

class GXMultiColumnTableView;

/// The "Tài sản" tab: the items that a player owns, of one kind at a time. It asks for them itself; the
/// profile screen hands it the answer.
class TaisanLayer : public Layer {
public:
    explicit TaisanLayer(std::string playerName);

    void reload(std::vector<PlayerShoppingItem> items);
    void avatarCallback() { showKind(ItemType::Avatar); }
    void assetCallback() { showKind(ItemType::Object); }
    void wandCallback() { showKind(ItemType::Power); }

protected:
    /// The first kind is asked for once the tab is on a screen, which shows the busy indicator.
    void onEnter() override;

private:
    void addFooter();
    void showKind(ItemType kind);
    Ref<Node> makeCell(const PlayerShoppingItem& item) const;

    std::string playerName_;
    std::vector<PlayerShoppingItem> items_;
    ItemType kind_ = ItemType::Avatar;
    bool asked_ = false;
    Ref<GXMultiColumnTableView> grid_;
    Ref<Label> emptyLabel_;
    Ref<Node> kindMark_;
};

}  // namespace pelvaro
