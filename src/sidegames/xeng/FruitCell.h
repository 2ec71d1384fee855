#pragma once

#include "engine/Node.h"

namespace pelvaro {

class Sprite;
class TiledSprite;

/// One cell of the machine's ring: a fruit, lit or dimmed, and its lamp, which the machine face draws.
class FruitCell : public Node {
public:
    FruitCell(int fruit, int size);
    static Ref<FruitCell> create(int fruit, int size) { return make<FruitCell>(fruit, size); }
    static std::string getFruitFileName(int fruit);

    void selectCell(bool lit);
    void selectLight(bool on);
    /// Puts the lamp at one of eight places about the cell's centre, counted from the lower right.
    void setLightPosition(int code);
    const Ref<TiledSprite>& getLight() const { return light_; }
    bool isSelected() const { return selected_; }

private:
    bool selected_ = true;
    int size_;
    Ref<Sprite> fruit_;
    Ref<TiledSprite> light_;
};

}  // namespace pelvaro
