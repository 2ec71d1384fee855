#include "engine/Sdl.h"

namespace pelvaro::sdl {

Bitmap toBitmap(Surface surface) {
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

Surface viewOf(Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace pelvaro::sdl
