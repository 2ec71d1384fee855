#pragma once

#include "engine/Touch.h"
#include "engine/Tracked.h"

namespace pelvaro {

class TouchableBitmapCard;

/// Hears what the player does to a card: a row hears its cards, and a screen hears its row.
class ICardEventListener : public virtual Tracked {
public:
    virtual void selectCard(TouchableBitmapCard& /*card*/, bool /*selected*/) {}
    /// Whether the card may take this touch.
    virtual bool touchBegan(const Touch& /*touch*/, TouchableBitmapCard& /*card*/) { return false; }
    virtual void touchMoved(TouchableBitmapCard& /*card*/) {}
    /// Told before a tap toggles the selection. False keeps a row from putting a dragged card back.
    virtual bool touchEnded(TouchableBitmapCard& /*card*/) { return true; }
};

}  // namespace pelvaro
