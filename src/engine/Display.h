#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Sdl.h"

namespace pelvaro {

/// The size of the picture after `quarterTurns`.
Size turnedSize(int quarterTurns);
/// From the scene to an output of this size, whose origin is top left: turned, scaled to fit and centred.
Transform viewTransform(int quarterTurns, Size output);

/// Puts frames on a renderer. Each picture is kept at exactly the size it is shown, so drawing is plain
/// copying, as sharp in software as on a GPU.
class Display {
public:
    /// Draws into memory, in software.
    explicit Display(Size size);
    explicit Display(sdl::Renderer renderer);

    Size outputSize() const;
    void draw(const Frame& frame);
    /// For a display in memory.
    bool save(const std::filesystem::path& png) const;

private:
    /// How a bitmap is mirrored and turned to lie along the output's axes.
    struct Orientation {
        bool transposed = false;
        bool flipX = false;
        bool flipY = false;
        /// A clear border, which smooths the edges of a slanted picture.
        bool padded = false;

        auto operator<=>(const Orientation&) const = default;
    };
    struct Key {
        std::uint64_t picture;
        float x, y, regionWidth, regionHeight;
        int width, height;
        Orientation orientation;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        sdl::Texture texture;
        bool opaque = false;
        /// The one colour of every pixel, when they are all alike; and that colour tinted, as the texture
        /// holds it then.
        std::optional<std::uint32_t> uniform;
        std::optional<std::uint32_t> baked;
        std::uint64_t lastFrame = 0;
    };

    static Bitmap oriented(Bitmap bitmap, Orientation orientation);
    void drawCommand(const DrawCommand& command, const Transform& view);
    void drawUpright(const DrawCommand& command, const Transform& toOutput);
    void drawSlanted(const DrawCommand& command, const Transform& toOutput);
    /// One colour over a rectangle, drawn from `texture`, or from a texture of its own when null.
    struct Veil {
        SDL_Rect target;
        SDL_Rect clip;
        std::uint32_t color;
        SDL_Texture* texture;
    };

    const Entry& prepare(const DrawCommand& command, int width, int height, Orientation orientation);
    /// A picture to render at a size for the first time.
    struct Job {
        Key key;
        Ref<const Picture> picture;
        Rect region;
        Bitmap bitmap;
    };
    /// Renders, a picture per thread, what this frame shows for the first time, ahead of the drawing.
    void renderAhead(const Frame& frame, const Transform& view);
    void addVeil(const Veil& veil);
    void flushVeil();
    /// Tinted by multiplying each channel.
    static std::uint32_t tint(std::uint32_t pixel, Color color);
    static Bitmap textureBitmap(SDL_Texture* texture);
    /// A texture of the bitmap, opaque or not as `entry` says.
    void upload(Entry& entry, const Bitmap& bitmap);
    void evict();

    sdl::Surface surface_;
    sdl::Renderer renderer_;
    std::map<Key, Entry> textures_;
    std::uint64_t frame_ = 0;
    /// While set, drawing only readies the textures.
    bool preparingOnly_ = false;
    /// While set, readying a texture only notes what it needs rendered.
    std::vector<Job>* gathering_ = nullptr;
    /// Rendered ahead for this frame.
    std::map<Key, Bitmap> renderedAhead_;
    SDL_Rect clip_{};
    /// Not drawn yet, in case the next is another over the same rectangle.
    std::optional<Veil> veil_;
    Entry mergedVeil_;
};

}  // namespace pelvaro
