#pragma once

#include <string_view>

#include "engine/Geometry.h"

namespace pelvaro {

/// The pictures of the standard button and the outline of its caption. A main action is gold; a button that
/// declines, puts off or leaves is lacquer red, so that the two choices of a question tell apart at a glance.
struct ButtonFaces {
    const char* normal;
    const char* pressed;
    const char* disabled;
    Color captionOutline;
};

const ButtonFaces& buttonFacesFor(std::string_view caption);

}  // namespace pelvaro
