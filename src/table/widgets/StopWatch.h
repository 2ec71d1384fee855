#pragma once

#include "engine/Label.h"

namespace pelvaro {

/// A clock face that counts seconds down and hides itself at 0.
class StopWatch : public Node {
public:
    StopWatch();

    void startWatch(int seconds);
    void cancelWatch();

private:
    void clockTask();

    int secondsLeft_ = 0;
    Ref<Label> label_;
};

}  // namespace pelvaro
