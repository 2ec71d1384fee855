#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/Picture.h"

/// Owners for SDL's handles. Only the engine's own sources include this.
namespace pelvaro::sdl {

template <class T, void (*Destroy)(T*)>
struct Deleter {
    void operator()(T* handle) const { Destroy(handle); }
};
template <class T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, Deleter<T, Destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Window = Owned<SDL_Window, SDL_DestroyWindow>;

/// Empty for a null surface.
Bitmap toBitmap(Surface surface);
/// A surface over the bitmap's own pixels.
Surface viewOf(Bitmap& bitmap);

}  // namespace pelvaro::sdl
