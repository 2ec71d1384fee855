/*
 * Measures and draws single lines of text with SDL_ttf, borrowing glyphs from other fonts where a
 * face has none. `runs` splits a line into stretches that share one font file, and measuring and
 * drawing both go through it. Widths are taken at one measuring size and multiplied by the font
 * size, so `draw` moves along by the same advances that `textWidth` adds up. Fonts are opened on
 * first use and kept until the book is destroyed.
 */
#include "engine/FontBook.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <utility>

#include "engine/Files.h"
#include "engine/Sdl.h"
#include "engine/Service.h"
#include "engine/Utf8.h"

namespace pelvaro {
namespace {

/// Text is measured once, unhinted, at this size, so a label has the same shape at every scale.
constexpr int kMeasuringSize = 128;
// Both are shares of the font size and the same for every face, so runs from different fonts sit
// on one baseline.
constexpr float kAscent = 0.93f;
constexpr float kLineHeight = 1.17f;
constexpr char32_t kFirstPictograph = 0x1F000;
constexpr char32_t kJoiner = 0x200D;

// Control characters and variation selectors. Left in, they would be looked up like letters and
// could split a run.
bool isInvisible(char32_t character) {
    return character < ' ' || character == 0x7F || (character >= 0xFE00 && character <= 0xFE0F);
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

struct FontBook::Font {
    sdl::Owned<TTF_Font, TTF_CloseFont> handle;

    bool has(char32_t character) const { return handle && TTF_GlyphIsProvided32(handle.get(), character); }
};

FontBook::FontBook() {
    TTF_Init();
}

FontBook::~FontBook() {
    // The fonts must close before `TTF_Quit`, and the map itself would be destroyed only after
    // this body.
    fonts_.clear();
    TTF_Quit();
}

FontBook::Font& FontBook::open(File file, int size, int outline) {
    // The order must match `File`, whose first four entries must in turn match `Face`, because
    // `fileFor` casts one to the other.
    constexpr const char* kNames[] = {"regular", "bold", "italic", "heavy", "symbols", "han", "emoji"};
    if (file == File::Emoji) size = 0;  // pictures of one size, which we scale
    // A font that failed to open is kept as well, with an empty handle, so the disk is not tried
    // again for the same key.
    auto& font = fonts_[{file, size, outline}];
    if (font) return *font;
    const auto path =
        files::programFolder() / "fonts" / (std::string(kNames[static_cast<int>(file)]) + ".ttf");
    font = std::make_unique<Font>();
    font->handle.reset(TTF_OpenFont(path.c_str(), size));
    if (font->handle) {
        TTF_SetFontHinting(font->handle.get(), TTF_HINTING_NONE);
        TTF_SetFontOutline(font->handle.get(), outline);
    } else {
        files::noteMissing(path.string());
    }
    return *font;
}

FontBook::File FontBook::fileFor(char32_t character, Face face) {
    const auto own = static_cast<File>(face);
    if (character < 0x80) return own;
    // From here on a picture wins over a plain glyph in the face; below this range the emoji font
    // is the last resort.
    if (character >= kFirstPictograph && open(File::Emoji, kMeasuringSize).has(character)) return File::Emoji;
    for (const File file : {own, File::Symbols, File::Han, File::Emoji}) {
        if (open(file, kMeasuringSize).has(character)) return file;
    }
    // No font has the character, so the face draws its own mark for a missing glyph.
    return own;
}

std::vector<FontBook::Run> FontBook::runs(std::string_view text, Face face) {
    std::vector<Run> result;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = utf8::decode(text, offset);
        if (isInvisible(character)) continue;
        // A joiner stays with the character before it, so a joined emoji sequence reaches the font
        // in one piece.
        const File file =
            character == kJoiner && !result.empty() ? result.back().file : fileFor(character, face);
        if (result.empty() || result.back().file != file) result.push_back({file, {}});
        utf8::append(result.back().text, character);
    }
    return result;
}

float FontBook::width(const Run& run) {
    TTF_Font* font = open(run.file, kMeasuringSize).handle.get();
    int pixels = 0;
    if (!font || TTF_SizeUTF8(font, run.text.c_str(), &pixels, nullptr) != 0) return 0;
    // An emoji picture counts as one line high, so its font size is worked back from its height:
    // at 117 pixels high the size is 100, and a picture 100 pixels wide measures 1.
    const float size =
        run.file == File::Emoji ? static_cast<float>(TTF_FontHeight(font)) / kLineHeight : kMeasuringSize;
    return static_cast<float>(pixels) / size;
}

float FontBook::width(std::string_view text, Face face) {
    float sum = 0;
    for (const Run& run : runs(text, face)) sum += width(run);
    return sum;
}

void FontBook::draw(Bitmap& target, Vec2 corner, std::string_view text, Face face, int size, Color color,
                    int outline) {
    const auto em = static_cast<float>(size);
    for (const Run& run : runs(text, face)) {
        const float advance = width(run) * em;
        // The exact position is carried on and only the drawing position is rounded, so rounding
        // errors do not add up over the runs.
        const int left = rounded(std::exchange(corner.x, corner.x + advance));
        // Pictures get no stroke, but their advance is already added, so the letters after them
        // stay in place.
        if (run.file == File::Emoji && outline > 0) continue;
        TTF_Font* font = open(run.file, size, outline).handle.get();
        if (!font) continue;
        const Bitmap glyphs = sdl::toBitmap(
            sdl::Surface(TTF_RenderUTF8_Blended(font, run.text.c_str(), {color.r, color.g, color.b, 255})));
        if (run.file == File::Emoji) {
            const Rect whole{0, 0, static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)};
            target.blend(glyphs.resampled(whole, rounded(advance), rounded(kLineHeight * em)), left,
                         rounded(corner.y));
        } else {
            // Stacked accents make the bitmap taller at the top, so the baseline is found from its bottom.
            // The outline adds its width below, and the ascent that is reported holds it twice.
            const int belowBaseline = TTF_FontHeight(font) - TTF_FontAscent(font) + 3 * outline;
            // With size 20, corner y 10 and no outline, the baseline is 28.6, rounded to 29. If 5
            // pixels lie below it, a bitmap 24 high starts at 10, and one 27 high at 7.
            target.blend(glyphs, left - outline,
                         rounded(corner.y + kAscent * em) + belowBaseline - glyphs.height);
        }
    }
}

Face faceNamed(std::string_view fontName) {
    const auto has = [fontName](std::string_view word) {
        return fontName.find(word) != std::string_view::npos;
    };
    // The heaviest match wins, so a name with both "Bold" and "Italic" gives the bold face.
    if (has("Black") || has("Heavy")) return Face::Heavy;
    if (has("Bold") || has("bold")) return Face::Bold;
    return has("Italic") || has("Oblique") ? Face::Italic : Face::Regular;
}

float textWidth(std::string_view text, Face face, float size) {
    return service<FontBook>().width(text, face) * size;
}

float lineHeight(float size) {
    return kLineHeight * size;
}

float ascent(float size) {
    return kAscent * size;
}

}  // namespace pelvaro
