#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Picture.h"
#include "engine/Service.h"
#include "engine/Tracked.h"

namespace pelvaro {

/// A PNG or JPEG picture.
class Texture : public Picture {
public:
    /// Null when the bytes are no picture.
    static Ref<Texture> fromMemory(std::string bytes, std::string name = {});
    Texture(std::string name, std::string bytes, Size size);

    const std::string& getName() const { return name_; }
    Size getContentSize() const { return size_; }
    bool saveToFile(const std::filesystem::path& png) const;
    Bitmap render(const Rect& region, int width, int height) const override;
    bool isReady() const override;
    bool rendersOnAnyThread() const override { return true; }
    /// Starts decoding a large picture on a thread of its own, so that it is ready, or nearly, by the time
    /// the screen that asked for it is first drawn.
    void decodeAhead();

private:
    std::string name_;
    std::string bytes_;
    Size size_;
    /// Declared after the bytes, so that it waits for the thread that reads them before they go.
    mutable std::future<Bitmap> decoding_;
    mutable Bitmap pixels_;
};

/// Pictures by name, each loaded once.
class TextureCache {
public:
    static TextureCache& getInstance() { return service<TextureCache>(); }

    /// The asset, or the file at an absolute path; null (and noted as missing) when it cannot be loaded.
    Ref<Texture> addImage(const std::string& name);
    /// Keeps downloaded bytes under `key`; null when they are no picture.
    Ref<Texture> addImage(std::string bytes, const std::string& key);
    /// Null when nothing is kept under `key`.
    Ref<Texture> getTextureForKey(const std::string& key) const;
    /// Forgets the pictures that nothing shows and that can be loaded again.
    void removeUnusedTextures();

private:
    std::map<std::string, Ref<Texture>> loaded_;
    std::map<std::string, Ref<Texture>> downloaded_;
};

}  // namespace pelvaro
