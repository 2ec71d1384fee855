/*
 * Does its work on the thread that calls process(), then posts the handler's call to the main
 * thread.
 */
#include "core/net/WebCommands.h"

#include "core/platform/HTMLContentLoader.h"
#include "core/session/ServerSettings.h"
#include "engine/Director.h"

namespace pelvaro {

bool LoadServerSettingsCommand::process() {
    ServerSettings::getInstance().reloadData();
    Director::getInstance().runOnMainThread([handler = handler_] {
        if (handler) handler->onLoadedServerSettings();
    });
    return true;
}

// The page is loaded while the lambda's captures are built, so on the calling thread; only the
// finished text crosses over.
bool LoadWebContentCommand::process() {
    Director::getInstance().runOnMainThread(
        [handler = handler_, content = HTMLContentLoader::loadFromURL(url_)] {
            if (handler) handler->onLoadedWebContent(content);
        });
    return true;
}

}  // namespace pelvaro
