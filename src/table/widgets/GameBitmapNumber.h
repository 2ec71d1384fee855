#pragma once

#include "engine/Node.h"

namespace pelvaro {

/// An amount in picture digits, gold for a gain and red for a loss. Its origin is the middle of its right
/// end.
class GameBitmapNumber : public Node {
public:
    GameBitmapNumber(int value, int minDigits, float digitHeight, bool showSign);
    static Ref<GameBitmapNumber> create(int value, int minDigits, float digitHeight, bool showSign) {
        return make<GameBitmapNumber>(value, minDigits, digitHeight, showSign);
    }

    float getWidth() const { return width_; }

private:
    float width_ = 0;
};

}  // namespace pelvaro
