#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace pelvaro {

/// Pixels as 0xAARRGGBB with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// `region` at another size, smoothly whether that is larger or smaller.
    Bitmap resampled(const Rect& region, int toWidth, int toHeight) const;
    /// Lays `other` over this bitmap with its top-left corner at (x, y).
    void blend(const Bitmap& other, int x, int y);
};

/// Whatever can be drawn. It is asked for its pixels at the size they will have on the display, which keeps
/// pictures and text sharp at any scale. A picture never changes, so the display may keep the answer.
class Picture {
public:
    virtual ~Picture() = default;

    /// `region` is measured from the picture's top-left corner.
    virtual Bitmap render(const Rect& region, int width, int height) const = 0;
    /// False while `render` would wait for work that goes on elsewhere.
    virtual bool isReady() const { return true; }
    /// True when `render` may run on any thread, one call at a time.
    virtual bool rendersOnAnyThread() const { return false; }
    /// Never given to another picture.
    std::uint64_t id() const { return id_; }

private:
    static std::uint64_t nextId();
    std::uint64_t id_ = nextId();
};

}  // namespace pelvaro
