#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "core/session/Settings.h"
#include "engine/Service.h"
#include "engine/Tracked.h"

namespace pelvaro {

namespace http {
struct Response;
}

/// The configuration: built-in values, then the stored documents, then whatever is downloaded or pushed. Any
/// thread may read it and start a download; documents are applied on the main thread.
class ServerSettings : public Tracked {
public:
    static ServerSettings& getInstance() { return service<ServerSettings>(); }
    ServerSettings();

    /// A snapshot that later documents leave alone: `ServerSettings::current()->timeout`.
    static std::shared_ptr<const Settings> current() { return getInstance().values(); }
    std::shared_ptr<const Settings> values() const;

    /// Clears the loaded flag and downloads afresh, from the first host on.
    bool reloadData();
    /// Whether a downloaded document has arrived since the flag was last cleared.
    bool isLoaded() const;
    void clearLoaded();

    /// Applies a document. One that is no JSON object changes nothing, gives false and has the next host
    /// asked.
    bool extractSettingFromJson(const std::string& text);
    /// Applies a document that the game server pushed and, if it is sound, stores it for the next start.
    void applyPushedSetting(const std::string& text);

private:
    void loadSetting(int hostIndex);
    void loadSettingFromNextUrl();
    void callBackMethodHttpRequest(const http::Response& response);
    void publish(Settings settings);

    mutable std::mutex mutex_;
    std::shared_ptr<const Settings> values_;
    int hostIndex_ = 0;
    bool loaded_ = false;
};

/// The address of `path` on the host of web pages.
std::string newsUrl(const std::string& path);
/// The address of a game's rules.
std::string getUrlByGameId(GameId game);

}  // namespace pelvaro
