#pragma once

#include "engine/Node.h"

namespace pelvaro {

/// A win or a loss drawn with digit pictures, placed by the centre of its last digit.
class BitmapCash : public Node {
public:
    explicit BitmapCash(std::int64_t amount);
    static Ref<BitmapCash> create(std::int64_t amount) { return make<BitmapCash>(amount); }
    static std::string getNumberFileName(int digit, bool negative);

    /// Of the sign and the digits together.
    float getWidth() const { return width_; }

private:
    void prepend(const std::string& picture);

    float width_ = 0;
};

}  // namespace pelvaro
