#pragma once

#include "engine/Label.h"

namespace pelvaro {

/// The strip along the top of a screen through which a notice runs twice, right to left.
class InforScrollBoard : public Node {
public:
    InforScrollBoard();

    /// Replaces any notice that is still running.
    void show(int informId, const std::string& text);
    /// Parks the strip above the window.
    void unshow();
    void resetTextPosition();

private:
    Ref<Label> text_;
};

}  // namespace pelvaro
