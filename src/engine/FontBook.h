#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Font.h"
#include "engine/Picture.h"

namespace pelvaro {

/// The open fonts. Where a face lacks a character, a symbol, Han or emoji face supplies it.
class FontBook {
public:
    FontBook();
    ~FontBook();

    /// In units of the font size.
    float width(std::string_view text, Face face);
    /// Draws one line with its top-left corner at `corner`. With an `outline` it draws only the stroke that
    /// reaches that far out from the letters.
    void draw(Bitmap& target, Vec2 corner, std::string_view text, Face face, int size, Color color,
              int outline);

private:
    enum class File { Regular, Bold, Italic, Heavy, Symbols, Han, Emoji };
    struct Font;
    struct Run {
        File file;
        std::string text;
    };

    Font& open(File file, int size, int outline = 0);
    File fileFor(char32_t character, Face face);
    std::vector<Run> runs(std::string_view text, Face face);
    float width(const Run& run);

    std::map<std::tuple<File, int, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace pelvaro
