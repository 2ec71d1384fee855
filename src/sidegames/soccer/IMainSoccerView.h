#pragma once

#include "engine/Tracked.h"

namespace pelvaro {

class Node;

/// The soccer screen as its two panels see it.
class IMainSoccerView : public virtual Tracked {
public:
    /// From the browser: leave for the lobby; from the statistics: show the browser again.
    virtual void backCallback(Node* /*sender*/) {}
    virtual void statisticCallback() {}
};

}  // namespace pelvaro
