#pragma once

#include <cstdint>
#include <string>

#include "engine/Tracked.h"

namespace pelvaro {

class BaseDialog;

class BusyIndicatorEventListener : public virtual Tracked {
public:
    /// Another period has passed without an answer; `elapsedMs` is the whole wait so far.
    virtual void onActionTimeout(int /*elapsedMs*/) {}
};

class BaseDialogEventLisener : public virtual Tracked {
public:
    /// The dialog left the screen, in whatever way.
    virtual void onClosed(BaseDialog* /*dialog*/) {}
    virtual void onCancel(BaseDialog* /*dialog*/) {}
};

/// Hears the answer to an alert or a question, with the tag that the opener chose.
class IConfirmDialogView : public BaseDialogEventLisener {
public:
    virtual void okCallback(int /*tag*/) {}
    virtual void cancelCallback(int /*tag*/) {}
};

/// Hears the amount chosen on a `BitmapScrollBar`.
class IScrollListener : public virtual Tracked {
public:
    virtual void returnValue(int value) = 0;
};

/// Hears a `DaderoMenuItemImage`.
class IBetButtonClick : public virtual Tracked {
public:
    virtual void buttonClick(bool /*pressed*/, int /*index*/) {}
};

/// Takes a filled-in scratch card.
class INaptehcoaView : public virtual Tracked {
public:
    virtual void napteh(std::int8_t /*carrier*/, const std::string& /*cardNumber*/,
                        const std::string& /*serial*/) {}
};

}  // namespace pelvaro
