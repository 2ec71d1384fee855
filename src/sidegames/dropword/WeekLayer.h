#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace pelvaro {

class Label;

/// One week of the event: its target letters, those the player owns lit up one after another, and how many
/// times letters fell to him.
class WeekLayer : public Layer {
public:
    /// A target label still grey, and one already lit.
    static constexpr int kUnlit = 0;
    static constexpr int kLit = 1;

    WeekLayer(const std::vector<std::string>& targets, std::vector<std::string> owned, int dropCount,
              std::int64_t startMillis, std::int64_t endMillis);
    static Ref<WeekLayer> create(const std::vector<std::string>& targets, std::vector<std::string> owned,
                                 int dropCount, std::int64_t startMillis, std::int64_t endMillis);

    /// Lights the next owned letter, if it is among the targets.
    void animateDropWord();
    const std::vector<Ref<Label>>& getTargets() const { return targets_; }

private:
    void layOutTargets(const Node& panel);

    std::vector<Ref<Label>> targets_;
    std::deque<std::string> owned_;
};

}  // namespace pelvaro
