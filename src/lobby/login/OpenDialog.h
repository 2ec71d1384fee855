#pragma once

#include "engine/Node.h"
#include "engine/Service.h"

namespace pelvaro {

/// Keeps track of a kind of dialog of which at most one is open.
template <class Dialog>
class OpenDialog {
public:
    /// Null when none is open.
    static Dialog* get() {
        Dialog* dialog = service<OpenDialog>().dialog_.get();
        return dialog && dialog->getParent() ? dialog : nullptr;
    }
    /// The open one, moved to `parent` if need be, or else a new one.
    static Dialog& on(Node& parent) {
        const Ref<Dialog> dialog = get() ? refOf(get()) : make<Dialog>();
        service<OpenDialog>().dialog_ = dialog;
        if (dialog->getParent() != &parent) parent.addChild(dialog);
        return *dialog;
    }

private:
    Weak<Dialog> dialog_;
};

}  // namespace pelvaro
