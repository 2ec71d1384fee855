#include "engine/Texture.h"

#include <SDL2/SDL_image.h>

#include <optional>

#include "engine/Files.h"
#include "engine/Sdl.h"

namespace pelvaro {
namespace {

constexpr float kLongestSide = 8192;
/// Larger pictures are backdrops, drawn at one size: their decoded pixels are not worth keeping.
constexpr std::size_t kMostPixelsKept = 400'000;
/// On a thread of its own, or later on the caller's when no thread can be had.
constexpr auto kOnAThread = std::launch::async | std::launch::deferred;

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

float bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    float value = 0;
    for (const char byte : bytes.substr(offset, length))
        value = value * 256 + static_cast<std::uint8_t>(byte);
    return value;
}

/// Read from the header alone: a screen is laid out long before, and often without, being drawn.
std::optional<Size> measure(std::string_view bytes) {
    if (isPng(bytes) && bytes.size() >= 24) return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    for (std::size_t at = 2; at + 9 <= bytes.size();
         at += 2 + static_cast<std::size_t>(bigEndian(bytes, at + 2, 2))) {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return std::nullopt;
}

Bitmap decode(const std::string& bytes) {
    const sdl::Owned<SDL_RWops, SDL_FreeRW> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return sdl::toBitmap(
        sdl::Surface(isPng(bytes) ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get())));
}

/// The PNG file of the bitmap, made in memory so that it can replace a file all at once.
std::optional<std::string> encodePng(Bitmap& bitmap) {
    std::string encoded;
    const sdl::Owned<SDL_RWops, SDL_FreeRW> sink(SDL_AllocRW());
    if (!sink) return std::nullopt;
    sink->hidden.unknown.data1 = &encoded;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops*) { return 0; };
    if (IMG_SavePNG_RW(sdl::viewOf(bitmap).get(), sink.get(), 0) != 0) return std::nullopt;
    return encoded;
}

Ref<Texture> undecoded(std::string bytes, std::string name) {
    const auto size = measure(bytes);
    if (!size || size->width > kLongestSide || size->height > kLongestSide) return nullptr;
    return make<Texture>(std::move(name), std::move(bytes), *size);
}

}  // namespace

Ref<Texture> Texture::fromMemory(std::string bytes, std::string name) {
    Ref<Texture> texture = undecoded(std::move(bytes), std::move(name));
    if (texture) texture->pixels_ = decode(texture->bytes_);
    return texture && !texture->pixels_.pixels.empty() ? texture : nullptr;
}

Texture::Texture(std::string name, std::string bytes, Size size)
    : name_(std::move(name)), bytes_(std::move(bytes)), size_(size) {}

bool Texture::saveToFile(const std::filesystem::path& png) const {
    if (isPng(bytes_)) return files::writeAtomically(png, bytes_);
    Bitmap bitmap = decode(bytes_);
    const auto encoded = bitmap.pixels.empty() ? std::nullopt : encodePng(bitmap);
    return encoded && files::writeAtomically(png, *encoded);
}

void Texture::decodeAhead() {
    // Only backdrops: each takes long enough to be worth a thread, and a screen has few.
    if (decoding_.valid() || !pixels_.pixels.empty() || size_.width * size_.height <= kMostPixelsKept) return;
    // The decoders are set up once, before any thread uses them.
    static const bool ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    if (!ready) return;
    decoding_ = std::async(kOnAThread, [this] { return decode(bytes_); });
}

bool Texture::isReady() const {
    return !decoding_.valid() || decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Bitmap Texture::render(const Rect& region, int width, int height) const {
    if (pixels_.pixels.empty()) pixels_ = decoding_.valid() ? decoding_.get() : decode(bytes_);
    Bitmap result = pixels_.resampled(region, width, height);
    if (pixels_.pixels.size() > kMostPixelsKept && region.size() == size_) pixels_ = {};
    return result;
}

Ref<Texture> TextureCache::addImage(const std::string& name) {
    if (auto known = getTextureForKey(name)) return known;
    Ref<Texture> texture;
    if (auto bytes = files::read(name)) {
        // A file outside the assets may be a damaged download, which only decoding shows.
        texture = name.starts_with('/') ? Texture::fromMemory(std::move(*bytes), name)
                                        : undecoded(std::move(*bytes), name);
    }
    if (texture) texture->decodeAhead();
    if (!texture) {
        files::noteMissing(name);
        return nullptr;
    }
    return loaded_[name] = texture;
}

Ref<Texture> TextureCache::addImage(std::string bytes, const std::string& key) {
    Ref<Texture> texture = Texture::fromMemory(std::move(bytes), key);
    if (texture) downloaded_[key] = texture;
    return texture;
}

Ref<Texture> TextureCache::getTextureForKey(const std::string& key) const {
    for (const auto* textures : {&loaded_, &downloaded_}) {
        if (const auto found = textures->find(key); found != textures->end()) return found->second;
    }
    return nullptr;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace pelvaro
