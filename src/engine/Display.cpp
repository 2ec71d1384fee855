#include "engine/Display.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelvaro {
namespace {

constexpr int kLongestTextureSide = 4096;
constexpr std::uint64_t kFramesKeptUnused = 300;
constexpr long kUnusedPixelsKept = 1'500'000;

int toPixel(float value) {
    constexpr float kFar = 1 << 20;
    return static_cast<int>(std::floor(std::clamp(value, -kFar, kFar) + 0.501f));
}

/// Edges are rounded, not sizes, so that neighbours meet without a seam.
SDL_Rect toPixels(const Rect& rect) {
    return {toPixel(rect.x), toPixel(rect.y), std::max(1, toPixel(rect.maxX()) - toPixel(rect.x)),
            std::max(1, toPixel(rect.maxY()) - toPixel(rect.y))};
}

}  // namespace

Size turnedSize(int quarterTurns) {
    const Size size = windowSize();
    return quarterTurns % 2 == 0 ? size : Size{size.height, size.width};
}

Transform viewTransform(int quarterTurns, Size output) {
    constexpr Transform kTurns[] = {{1, 0, 0, -1}, {0, 1, 1, 0}, {-1, 0, 0, 1}, {0, -1, -1, 0}};
    const Size turned = turnedSize(quarterTurns);
    const float scale = std::min(output.width / turned.width, output.height / turned.height);
    const Vec2 middle = windowSize().center();
    return Transform{scale, 0, 0, scale, output.width / 2, output.height / 2} * kTurns[quarterTurns] *
           Transform{1, 0, 0, 1, -middle.x, -middle.y};
}

Display::Display(Size size)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, toPixel(size.width), toPixel(size.height), 32,
                                              SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}

Display::Display(sdl::Renderer renderer) : renderer_(std::move(renderer)) {}

Size Display::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Display::save(const std::filesystem::path& png) const {
    return IMG_SavePNG(surface_.get(), png.c_str()) == 0;
}

void Display::draw(const Frame& frame) {
    SDL_Renderer* renderer = renderer_.get();
    const Transform view = viewTransform(frame.quarterTurns, outputSize());
    ++frame_;
    const auto isWaiting = [](const DrawCommand& command) {
        return command.picture && !command.picture->isReady();
    };
    // What is still being decoded elsewhere is prepared last, when all else is ready.
    if (std::ranges::any_of(frame.commands, isWaiting)) {
        preparingOnly_ = true;
        for (const DrawCommand& command : frame.commands)
            if (!isWaiting(command)) drawCommand(command, view);
        preparingOnly_ = false;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : frame.commands) drawCommand(command, view);
    SDL_RenderPresent(renderer);
    evict();
}

void Display::drawCommand(const DrawCommand& command, const Transform& view) {
    const SDL_Rect clip = toPixels(view.apply(command.clip));
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const Transform toOutput = view * command.toWorld;
    const bool upright = (toOutput.b == 0 && toOutput.c == 0) || (toOutput.a == 0 && toOutput.d == 0);
    upright ? drawUpright(command, toOutput) : drawSlanted(command, toOutput);
}

void Display::drawUpright(const DrawCommand& command, const Transform& toOutput) {
    const SDL_Rect target = toPixels(toOutput.apply(command.box));
    if (!command.picture) {
        if (preparingOnly_) return;
        SDL_SetRenderDrawColor(renderer_.get(), command.color.r, command.color.g, command.color.b,
                               command.color.a);
        SDL_RenderFillRect(renderer_.get(), &target);
        return;
    }
    // A bitmap's rows run down, against the node's y axis.
    const bool transposed = toOutput.a == 0;
    const Orientation orientation{transposed, (transposed ? toOutput.b : toOutput.a) < 0,
                                  (transposed ? toOutput.c : toOutput.d) > 0};
    SDL_Texture* texture =
        prepare(command, transposed ? target.h : target.w, transposed ? target.w : target.h, orientation);
    if (preparingOnly_) return;
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &target);
}

void Display::drawSlanted(const DrawCommand& command, const Transform& toOutput) {
    const int width = std::max(1, toPixel(command.box.width * std::hypot(toOutput.a, toOutput.b)));
    const int height = std::max(1, toPixel(command.box.height * std::hypot(toOutput.c, toOutput.d)));
    const bool mirrored = toOutput.a * toOutput.d > toOutput.b * toOutput.c;
    SDL_Texture* texture = prepare(command, width, height, {.flipY = mirrored, .padded = true});
    if (preparingOnly_) return;
    const Vec2 centre = toOutput.apply(command.box.center());
    const Size size{static_cast<float>(width + 2), static_cast<float>(height + 2)};
    const SDL_FRect target{centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    const double degrees = std::atan2(toOutput.b, toOutput.a) * 180 / std::numbers::pi;
    SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
}

Bitmap Display::oriented(Bitmap bitmap, Orientation orientation) {
    if (orientation == Orientation{}) return bitmap;
    const int pad = orientation.padded ? 1 : 0;
    Bitmap result = orientation.transposed ? Bitmap(bitmap.height, bitmap.width)
                                           : Bitmap(bitmap.width + 2 * pad, bitmap.height + 2 * pad);
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = (orientation.flipY ? bitmap.height - 1 - y : y) + pad;
        for (int x = 0; x < bitmap.width; ++x) {
            const int column = (orientation.flipX ? bitmap.width - 1 - x : x) + pad;
            (orientation.transposed ? result.at(row, column) : result.at(column, row)) = bitmap.at(x, y);
        }
    }
    return result;
}

SDL_Texture* Display::prepare(const DrawCommand& command, int width, int height, Orientation orientation) {
    width = std::min(width, kLongestTextureSide);
    height = std::min(height, kLongestTextureSide);
    const Rect& region = command.region;
    Entry& entry = textures_[{command.picture ? command.picture->id() : 0, region.x, region.y, region.width,
                              region.height, width, height, orientation}];
    if (!entry.texture) {
        Bitmap bitmap =
            command.picture ? command.picture->render(region, width, height) : Bitmap(width, height);
        if (!command.picture) std::ranges::fill(bitmap.pixels, 0xFFFFFFFF);
        bitmap = oriented(std::move(bitmap), orientation);
        entry.opaque =
            std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >= 0xFF000000; });
        entry.texture.reset(SDL_CreateTexture(
            renderer_.get(), entry.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
            SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
        SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    entry.lastFrame = frame_;
    SDL_Texture* texture = entry.texture.get();
    SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(texture, command.color.a);
    SDL_SetTextureBlendMode(
        texture, entry.opaque && command.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

// What this frame did not show is kept for a while, within a budget, the most recently shown first.
void Display::evict() {
    std::vector<decltype(textures_)::iterator> unused;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        if (entry->second.lastFrame != frame_) unused.push_back(entry);
    }
    std::ranges::sort(unused, std::greater(), [](auto entry) { return entry->second.lastFrame; });
    long pixels = 0;
    for (const auto entry : unused) {
        pixels += static_cast<long>(entry->first.width) * entry->first.height;
        if (pixels > kUnusedPixelsKept || frame_ - entry->second.lastFrame > kFramesKeptUnused)
            textures_.erase(entry);
    }
}

}  // namespace pelvaro
