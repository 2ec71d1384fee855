#pragma once

#include "engine/Node.h"

namespace pelvaro {

/// A number in LED digits, a fixed count of them, so that leading zeros show. Tag 0 is the units digit.
class DigitalNumber : public Node {
public:
    DigitalNumber(int digits, float digitSize);
    static Ref<DigitalNumber> create(int digits, float digitSize) { return make<DigitalNumber>(digits, digitSize); }

    int getValue() const { return value_; }
    void setValue(int value);
    void increaseValue(int delta) { setValue(value_ + delta); }

private:
    int value_ = 0;
    int digits_;
};

}  // namespace pelvaro
