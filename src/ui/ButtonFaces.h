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
/// The gold of a main action, whatever its caption.
const ButtonFaces& mainActionFaces();

class Label;
/// The one caption of the standard buttons: white, outlined in the dark of its faces (the gold's brown, the
/// lacquer's red), so that it reads on every button of those faces, whoever draws it.
void styleCaption(Label& caption, const ButtonFaces& faces);

}  // namespace pelvaro
