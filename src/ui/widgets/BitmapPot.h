#pragma once

#include <array>

#include "engine/Label.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {

/// Money on the table: three stacks of chips to the left of its position and the amount to the right. It
/// starts hidden.
class BitmapPot : public Node {
public:
    BitmapPot();
    static Ref<BitmapPot> create() { return make<BitmapPot>(); }

    int getMoney() const { return amount_; }
    void setMoney(int amount);
    void increaseMoney(int amount);
    /// How far the amount reaches to the right of the pot's position.
    float getAmountWidth() const;
    float getAmountHeight() const;
    /// How far the chips reach to the left of the pot's position.
    float getChipsWidth() const;
    void showPot() { setVisible(true); }
    void unshowPot() { setVisible(false); }
    /// On arrival the pot hides, empties and calls `done`.
    void moveTo(float seconds, Vec2 point, Callback done = {});
    void cancelMove() { stopAllActions(); }

private:
    static constexpr int kColumns = 3;
    static constexpr int kChipsPerColumn = 3;

    void stackChips();

    int amount_ = 0;
    std::array<std::array<Ref<TiledSprite>, kChipsPerColumn>, kColumns> chips_;
    Ref<Sprite> left_;
    Ref<Sprite> center_;
    Ref<Sprite> right_;
    Ref<Label> label_;
    float widestLabel_ = 0;
};

}  // namespace pelvaro
