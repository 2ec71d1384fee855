#pragma once

#include "engine/Action.h"

namespace pelvaro::HMQCommon {

/// Repeats an action until it, or any copy of it, is stopped.
class CMRepeatForeverAction : public Action {
public:
    explicit CMRepeatForeverAction(const Action& inner);

    void stop() { *done_ = true; }
    bool isDone() const { return *done_; }

private:
    CMRepeatForeverAction(const Action& inner, const std::shared_ptr<bool>& done);

    std::shared_ptr<bool> done_;
};

}  // namespace pelvaro::HMQCommon
