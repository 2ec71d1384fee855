#pragma once

#include "ui/widgets/TiledSprite.h"

namespace pelvaro {

/// The wheel that turns while something is awaited.
class Spinner : public TiledSprite {
public:
    Spinner();
};

}  // namespace pelvaro
