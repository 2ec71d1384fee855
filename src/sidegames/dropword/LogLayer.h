#pragma once

#include <vector>

#include "engine/Layer.h"
#include "sidegames/dropword/DropWordHistory.h"

namespace pelvaro {

/// The latest letters that fell, to whom, and what they won: one row each.
class LogLayer : public Layer {
public:
    explicit LogLayer(const std::vector<DropWordHistory>& records);
    static Ref<LogLayer> create(const std::vector<DropWordHistory>& records);

private:
    Ref<Node> initIconList(const DropWordHistory& record, int index) const;

    float cellHeight_;
    float iconSize_;
    float fontSize_;
};

}  // namespace pelvaro
