#pragma once

#include <string>

#include "core/net/Command.h"
#include "engine/Tracked.h"

// Work for `RemoteHTTPWorkerThread`. A handler is called on the main thread, unless it is gone by then.
namespace pelvaro {

class IServerSettingHandler : public virtual Tracked {
public:
    virtual void onLoadedServerSettings() = 0;
};

class IWebContentHandler : public virtual Tracked {
public:
    virtual void onLoadedWebContent(const std::string& content) = 0;
};

/// Starts a reload of the configuration, and tells the handler that it has.
class LoadServerSettingsCommand : public Command {
public:
    explicit LoadServerSettingsCommand(IServerSettingHandler* handler) : handler_(handler) {}
    bool process() override;

private:
    Weak<IServerSettingHandler> handler_;
};

/// Fetches the text of a page.
class LoadWebContentCommand : public Command {
public:
    LoadWebContentCommand(std::string url, IWebContentHandler* handler)
        : url_(std::move(url)), handler_(handler) {}
    bool process() override;

private:
    std::string url_;
    Weak<IWebContentHandler> handler_;
};

}  // namespace pelvaro
