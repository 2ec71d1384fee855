#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/session/SessionState.h"
#include "engine/Tracked.h"

namespace pelvaro {

class Node;
class Texture;
namespace http {
struct Response;
}

/// The pictures of one soccer list, fetched one after another and kept as files, so that each is downloaded
/// once per device. An answer reaches only the chain that asked, and none once the chain is gone.
class PictureChain : public Tracked {
public:
    enum class Kind { Tournament, Team };
    /// Shows the picture of this index.
    using Show = std::function<void(int index, const Ref<Texture>& picture)>;

    /// The chain polls on `owner`'s clock, so it waits while the list is off the screen.
    PictureChain(Node& owner, Kind kind, std::vector<std::string> urls, Show show);

    /// The writable path + "image_" + the hash of the address + ".png".
    static std::filesystem::path getImageFilePath(const std::string& url);
    /// The stored picture, or "soccer_logo_waiting.png" when there is none or it cannot be read.
    static Ref<Texture> storedOrDefault(const std::string& url);

    /// From the first picture on.
    void start();

private:
    void loadImage();
    void receive(const http::Response& response);
    void updateFromNetwork();

    Node& owner_;
    Kind kind_;
    std::vector<std::string> urls_;
    Show show_;
    int index_ = 0;
    bool waiting_ = false;
    Ref<Texture> image_;
    SessionState::PictureState state_ = SessionState::PictureState::Loading;
};

}  // namespace pelvaro
