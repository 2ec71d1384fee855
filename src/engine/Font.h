#pragma once

#include <string_view>

namespace pelvaro {

enum class Face { Regular, Bold, Italic, Heavy };

/// Our face for a platform's font name, such as "Arial-BoldMT".
Face faceNamed(std::string_view fontName);

/// The width of one line of text.
float textWidth(std::string_view text, Face face, float size);
/// From one line's top to the next one's.
float lineHeight(float size);
/// From a line's top to its baseline.
float ascent(float size);

}  // namespace pelvaro
