/*
 * Turns a frame's list of draw commands into texture copies on an SDL renderer. Each draw readies
 * the textures, some pictures being rendered on several threads, then clears, draws the commands
 * in order and presents. Commands pass through drawCommand down to prepare, which finds or makes
 * the texture in textures_; gathering_ and preparingOnly_ make that path stop short of drawing.
 * One-colour rectangles wait in veil_ so that matching ones can be merged, and a later copy must
 * flush it first. Eviction comes last, by the frame number stamped on each entry.
 */
#include "engine/Display.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <numbers>
#include <thread>

namespace pelvaro {
namespace {

constexpr int kLongestTextureSide = 4096;
constexpr std::uint64_t kFramesKeptUnused = 300;
constexpr long kUnusedPixelsKept = 1'500'000;

// Halves round up, and so does a value that float error left just short of one: 2.4995 gives 3.
// The clamp to about a million either way keeps the cast to int within range.
int toPixel(float value) {
    constexpr float kFar = 1 << 20;
    return static_cast<int>(std::floor(std::clamp(value, -kFar, kFar) + 0.501f));
}

/// Edges are rounded, not sizes, so that neighbours meet without a seam.
SDL_Rect toPixels(const Rect& rect) {
    // With x 0.4 and width 10.2 the edges round to 0 and 11, and a neighbour that starts at 10.6
    // also starts at pixel 11. The least size is 1, so thin lines do not vanish.
    return {toPixel(rect.x), toPixel(rect.y), std::max(1, toPixel(rect.maxX()) - toPixel(rect.x)),
            std::max(1, toPixel(rect.maxY()) - toPixel(rect.y))};
}

/// `top` laid over `bottom`, both with straight alpha.
std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    const auto channel = [](std::uint32_t pixel, int shift) {
        return static_cast<float>(pixel >> shift & 0xFF);
    };
    const float topAlpha = channel(top, 24) / 255;
    // The lower layer counts only where the upper lets it through: two blacks of alpha 128 give
    // 0.502 + 0.502 * 0.498 = 0.752, which is alpha 192.
    const float bottomAlpha = channel(bottom, 24) / 255 * (1 - topAlpha);
    const float alpha = topAlpha + bottomAlpha;
    if (alpha <= 0) return 0;
    std::uint32_t result = static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24;
    for (const int shift : {16, 8, 0}) {
        const float mixed = (channel(top, shift) * topAlpha + channel(bottom, shift) * bottomAlpha) / alpha;
        result |= static_cast<std::uint32_t>(std::lround(mixed)) << shift;
    }
    return result;
}

}  // namespace

Size turnedSize(int quarterTurns) {
    const Size size = windowSize();
    return quarterTurns % 2 == 0 ? size : Size{size.height, size.width};
}

// The turns index a table, so they must be 0 to 3. The rightmost factor applies first: the scene's
// middle moves to the origin, then it is turned with y made to run down, scaled, and moved to the
// output's middle. A scene of 800 by 600 on 1600 by 900 gets the scale min(2, 1.5) = 1.5, with 200
// pixels free at left and right.
Transform viewTransform(int quarterTurns, Size output) {
    constexpr Transform kTurns[] = {{1, 0, 0, -1}, {0, 1, 1, 0}, {-1, 0, 0, 1}, {0, -1, -1, 0}};
    const Size turned = turnedSize(quarterTurns);
    const float scale = std::min(output.width / turned.width, output.height / turned.height);
    const Vec2 middle = windowSize().center();
    return Transform{scale, 0, 0, scale, output.width / 2, output.height / 2} * kTurns[quarterTurns] *
           Transform{1, 0, 0, 1, -middle.x, -middle.y};
}

// The renderer draws into surface_, which is declared before it and so is made first and destroyed
// last.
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
    // Counted up before anything is prepared: entries used from here on carry this number, and
    // evict spares them.
    ++frame_;
    renderAhead(frame, view);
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
    // A veil at the end of the list has no later command to push it out.
    flushVeil();
    SDL_RenderPresent(renderer);
    // prepare moves bitmaps out but leaves their keys behind; a later frame that found such a key
    // would take an emptied bitmap.
    renderedAhead_.clear();
    evict();
}

void Display::renderAhead(const Frame& frame, const Transform& view) {
    std::vector<Job> jobs;
    // With both flags set, the drawing path only appends to the jobs: prepare notes what has no
    // texture yet, and its callers return at once.
    gathering_ = &jobs;
    preparingOnly_ = true;
    for (const DrawCommand& command : frame.commands) drawCommand(command, view);
    preparingOnly_ = false;
    gathering_ = nullptr;
    // A new screen: each of its pictures takes a few milliseconds to decode and scale. Those of one picture
    // are rendered in turn, since a picture renders one call at a time.
    std::map<std::uint64_t, std::vector<Job*>> byPicture;
    for (Job& job : jobs) byPicture[job.key.picture].push_back(&job);
    // A single picture cannot be shared among threads, so prepare renders it when it is needed.
    if (byPicture.size() < 2) return;
    std::vector<std::vector<Job*>*> groups;
    for (auto& [picture, group] : byPicture) groups.push_back(&group);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index goes to one thread, so no two write the same job, and a thread that finishes
        // early takes the next group.
        for (std::size_t at = next++; at < groups.size(); at = next++)
            for (Job* job : *groups[at])
                job->bitmap = job->picture->render(job->region, job->key.width, job->key.height);
    };
    // hardware_concurrency may return 0, hence the floor of 2. Three pictures on eight cores use
    // three threads: two workers and this one, which is why the loop starts at 1.
    const auto threads =
        std::min<std::size_t>(groups.size(), std::max(2u, std::thread::hardware_concurrency()));
    std::vector<std::future<void>> workers;
    for (std::size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers) worker.get();
    for (Job& job : jobs) renderedAhead_.emplace(job.key, std::move(job.bitmap));
}

void Display::drawCommand(const DrawCommand& command, const Transform& view) {
    clip_ = toPixels(view.apply(command.clip));
    SDL_RenderSetClipRect(renderer_.get(), &clip_);
    const Transform toOutput = view * command.toWorld;
    const bool upright = (toOutput.b == 0 && toOutput.c == 0) || (toOutput.a == 0 && toOutput.d == 0);
    upright ? drawUpright(command, toOutput) : drawSlanted(command, toOutput);
}

void Display::drawUpright(const DrawCommand& command, const Transform& toOutput) {
    const SDL_Rect target = toPixels(toOutput.apply(command.box));
    // A plain fill is a white picture, tinted: blending a texture is the quicker in software.
    // A bitmap's rows run down, against the node's y axis.
    const bool transposed = toOutput.a == 0;
    // The term that carries the node's x decides flipX, the one that carries its y flipY. Unturned
    // at scale 2, a is 2 and d is -2, so neither flips; a node mirrored across has a < 0 and flips
    // x.
    const Orientation orientation{transposed, (transposed ? toOutput.b : toOutput.a) < 0,
                                  (transposed ? toOutput.c : toOutput.d) > 0};
    // The picture is rendered before it is transposed, so the sides are swapped here: a target 40
    // wide and 100 high asks for 100 by 40.
    const Entry& entry =
        prepare(command, transposed ? target.h : target.w, transposed ? target.w : target.h, orientation);
    if (preparingOnly_) return;
    if (entry.baked) return addVeil({target, clip_, *entry.baked, entry.texture.get()});
    flushVeil();
    SDL_RenderCopy(renderer_.get(), entry.texture.get(), nullptr, &target);
}

// Veils of one colour often lie one on another, as a dimmed screen under a dialog's own backdrop; each blend
// of the whole window costs a software renderer milliseconds, so those over the same rectangle are laid as
// one.
void Display::addVeil(const Veil& veil) {
    // The clips must match too, or the merged veil would cover more or less than the two did. The
    // null texture tells flushVeil to draw from mergedVeil_.
    if (veil_ && SDL_RectEquals(&veil_->target, &veil.target) && SDL_RectEquals(&veil_->clip, &veil.clip)) {
        veil_->color = over(veil.color, veil_->color);
        veil_->texture = nullptr;
        return;
    }
    flushVeil();
    veil_ = veil;
}

void Display::flushVeil() {
    if (!veil_) return;
    const Veil veil = *std::exchange(veil_, std::nullopt);
    SDL_Texture* texture = veil.texture;
    if (!texture) {
        // Laid together: their sum has a texture of its own.
        Entry& merged = mergedVeil_;
        int width = 0;
        int height = 0;
        if (merged.texture) SDL_QueryTexture(merged.texture.get(), nullptr, nullptr, &width, &height);
        // mergedVeil_ lasts from frame to frame, so a single merged veil that stays the same is
        // uploaded once.
        if (merged.baked != veil.color || width != veil.target.w || height != veil.target.h) {
            Bitmap bitmap(veil.target.w, veil.target.h);
            std::ranges::fill(bitmap.pixels, veil.color);
            merged.opaque = veil.color >= 0xFF000000;
            upload(merged, bitmap);
            merged.baked = veil.color;
            SDL_SetTextureBlendMode(merged.texture.get(),
                                    merged.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        texture = merged.texture.get();
    }
    // The clip may by now be that of a later command, so the veil is drawn under its own and the
    // current one is put back for the caller.
    SDL_RenderSetClipRect(renderer_.get(), &veil.clip);
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &veil.target);
    SDL_RenderSetClipRect(renderer_.get(), &clip_);
}

void Display::drawSlanted(const DrawCommand& command, const Transform& toOutput) {
    // The length of the box's side on the output: at scale 2 and 30 degrees, a and b are 1.73 and
    // 1, their hypot is 2, and a box 100 wide gets 200 pixels.
    const int width = std::max(1, toPixel(command.box.width * std::hypot(toOutput.a, toOutput.b)));
    const int height = std::max(1, toPixel(command.box.height * std::hypot(toOutput.c, toOutput.d)));
    // The flip of y normally makes the determinant negative; a positive one means a mirrored node.
    // No turn can undo that, so the rows are flipped, which is enough because the angle follows
    // the node's x axis.
    const bool mirrored = toOutput.a * toOutput.d > toOutput.b * toOutput.c;
    SDL_Texture* texture = prepare(command, width, height, {.flipY = mirrored, .padded = true}).texture.get();
    if (preparingOnly_) return;
    flushVeil();
    const Vec2 centre = toOutput.apply(command.box.center());
    // Two more each way for the clear border, or the picture would shrink by it. SDL turns the
    // copy about its middle, so the target is centred on the box.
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
        // Of 3 rows, flipped and padded, row 0 goes to 3 - 1 - 0 + 1 = 3, while rows 0 and 4 of
        // the result are the border.
        const int row = (orientation.flipY ? bitmap.height - 1 - y : y) + pad;
        for (int x = 0; x < bitmap.width; ++x) {
            const int column = (orientation.flipX ? bitmap.width - 1 - x : x) + pad;
            (orientation.transposed ? result.at(row, column) : result.at(column, row)) = bitmap.at(x, y);
        }
    }
    return result;
}

const Display::Entry& Display::prepare(const DrawCommand& command, int width, int height,
                                       Orientation orientation) {
    width = std::min(width, kLongestTextureSide);
    height = std::min(height, kLongestTextureSide);
    const Rect& region = command.region;
    // The colour is not part of the key: the tint is applied at each use, so one picture in
    // several colours shares a texture. A plain fill has the id 0.
    const Key key{command.picture ? command.picture->id() : 0,
                  region.x,
                  region.y,
                  region.width,
                  region.height,
                  width,
                  height,
                  orientation};
    if (gathering_) {
        static const Entry kNone;
        const bool known = textures_.contains(key);
        if (!known && command.picture && command.picture->rendersOnAnyThread() &&
            std::ranges::none_of(*gathering_, [&](const Job& job) { return job.key == key; }))
            gathering_->push_back({key, command.picture, region, {}});
        return kNone;
    }
    // A map keeps its elements in place as others are added, so the returned reference stays valid
    // through later calls, until evict.
    Entry& entry = textures_[key];
    if (!entry.texture) {
        const auto ahead = renderedAhead_.find(key);
        Bitmap bitmap = ahead != renderedAhead_.end() ? std::move(ahead->second)
                        : command.picture             ? command.picture->render(region, width, height)
                                                      : Bitmap(width, height);
        if (!command.picture) std::ranges::fill(bitmap.pixels, 0xFFFFFFFF);
        bitmap = oriented(std::move(bitmap), orientation);
        entry.opaque =
            std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >= 0xFF000000; });
        const bool uniform = std::ranges::all_of(
            bitmap.pixels, [&](std::uint32_t pixel) { return pixel == bitmap.pixels.front(); });
        if (uniform && !bitmap.pixels.empty()) entry.uniform = bitmap.pixels.front();
        upload(entry, bitmap);
    }
    entry.lastFrame = frame_;
    if (entry.uniform) {
        // A veil of one colour, which a software renderer blends far faster with the tint already in it.
        const std::uint32_t tinted = tint(*entry.uniform, command.color);
        // The texture holds the tinted colour, so another tint needs a new upload, while the same
        // tint uses the texture as it is.
        if (entry.baked != tinted) {
            Bitmap bitmap = textureBitmap(entry.texture.get());
            std::ranges::fill(bitmap.pixels, tinted);
            entry.opaque = tinted >= 0xFF000000;
            upload(entry, bitmap);
            entry.baked = tinted;
        }
        SDL_SetTextureBlendMode(entry.texture.get(), entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return entry;
    }
    SDL_Texture* texture = entry.texture.get();
    // SDL keeps the tint and the blend mode with the texture, so they are set at each use: another
    // command may have left its own.
    SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(texture, command.color.a);
    SDL_SetTextureBlendMode(
        texture, entry.opaque && command.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return entry;
}

std::uint32_t Display::tint(std::uint32_t pixel, Color color) {
    const auto channel = [pixel](int shift, std::uint8_t by) {
        // Whole numbers, rounded down: 200 by 128 gives 25600 / 255 = 100, and 255 leaves the
        // channel as it is.
        return (pixel >> shift & 0xFF) * by / 255 << shift;
    };
    return channel(24, color.a) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
}

Bitmap Display::textureBitmap(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return Bitmap(width, height);
}

void Display::upload(Entry& entry, const Bitmap& bitmap) {
    // A veil that waits to be drawn may be drawn from the texture that this replaces.
    if (veil_ && veil_->texture && veil_->texture == entry.texture.get()) flushVeil();
    entry.texture.reset(SDL_CreateTexture(renderer_.get(),
                                          entry.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
    SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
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
        // The sum only grows, so once it passes the budget all older entries go: of 1,000,000,
        // 400,000 and 300,000 pixels the first two stay, at 1,400,000, and the third is dropped.
        pixels += static_cast<long>(entry->first.width) * entry->first.height;
        if (pixels > kUnusedPixelsKept || frame_ - entry->second.lastFrame > kFramesKeptUnused)
            textures_.erase(entry);
    }
}

}  // namespace pelvaro
