/*
 * Converts between SDL surfaces and `Bitmap`, whose pixels have the same layout as SDL's ARGB8888.
 */
#include "engine/Sdl.h"

namespace pelvaro::sdl {

Bitmap toBitmap(Surface surface) {
    // The palette belongs to the surface, and `SDL_ConvertPixels` below is given only a format, so
    // indexed pictures are converted as surfaces first. That may fail and leave null, hence the
    // test after it.
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    Bitmap bitmap(surface->w, surface->h);
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        // A backdrop without alpha: SDL's general conversion would take longer than decoding it.
        for (int y = 0; y < surface->h; ++y) {
            // Rows are `pitch` bytes apart, which can be more than three per pixel.
            const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            std::uint32_t* out = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
            for (int x = 0; x < surface->w; ++x, in += 3)
                out[x] = 0xFF000000u | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
        }
        return bitmap;
    }
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

// Nothing is copied: the bitmap must outlive the surface, and its pixel vector must not be
// reallocated meanwhile.
Surface viewOf(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace pelvaro::sdl
