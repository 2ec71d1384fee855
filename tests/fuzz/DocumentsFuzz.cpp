// Feeds bytes to each reader of what comes from outside as a document: the first byte chooses the reader, the
// rest is the document. None may crash, whatever the bytes, and the web page that the parser reads keeps
// within the nesting limits.
#include <cstdlib>

#include "core/platform/ResourceManager.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/Settings.h"
#include "core/session/SettingsDocument.h"
#include "desktop/web/HtmlPage.h"
#include "desktop/web/PageResources.h"
#include "engine/Http.h"
#include "engine/SettingsStore.h"
#include "tests/support/Driver.h"
#include "tests/support/PageShape.h"

namespace pelvaro {
namespace {

enum class Reader : std::uint8_t {
    Configuration,
    AppList,
    AccountList,
    StoredAccountList,
    WebPage,
    Asset,
    Count
};

constexpr auto kPageUrl = "http://127.0.0.1:9/trang/tin.html";

/// The engine and the desktop's services, made once: every reader below needs some of them.
Driver& services() {
    static Driver* driver = [] {
        auto* made = new Driver;
        made->prepare();
        return made;
    }();
    return *driver;
}

void readConfiguration(const std::string& text) {
    Settings settings = *ServerSettings::current();
    applySettingsDocument(text, settings);
}

void readAppList(const std::string& text) {
    SessionManager& session = SessionManager::getInstance();
    session.onLoadAppInvites({.status = 200, .body = text});
}

void readAccountList(const std::string& text, bool fromDevice) {
    SessionManager& session = SessionManager::getInstance();
    if (fromDevice) {
        SharedDataManager::saveAccountList(text);
    } else {
        SharedDataManager::saveAccountList("");
        SettingsStore::getInstance().setString("accountlist", text);
    }
    session.loadAccountList();
    // What was read must survive being written and read again.
    session.saveAccountList();
    session.loadAccountList();
}

void readWebPage(const std::string& html) {
    // The page that the parser reads keeps within the limits, however it was written.
    const PageShape shape = shapeOf(desktop::limitNesting(html));
    if (shape.depth > kDeepestParsedPage || shape.tables > desktop::kDeepestTable) std::abort();
    desktop::PageResources resources([] {});
    desktop::HtmlPage page(html, kPageUrl, {960, 640}, resources);
    const Ref<Node> painted = page.paint();
    const Size size = page.size();
    std::ignore = page.linkAt({size.width / 2, size.height / 2});
    std::ignore = page.anchorTop("a");
}

void readAsset(const std::string& masked) {
    std::ignore = ResourceManager::decrypt(masked);
    const ResourceManager index(masked);
    std::ignore = index.getEncryptedFileName("a.png");
}

}  // namespace
}  // namespace pelvaro

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("PELVARO_LOG", "off", 0);
    pelvaro::services();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pelvaro;
    if (size == 0) return 0;
    const std::string document(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (static_cast<Reader>(data[0] % static_cast<int>(Reader::Count))) {
        case Reader::Configuration: readConfiguration(document); break;
        case Reader::AppList: readAppList(document); break;
        case Reader::AccountList: readAccountList(document, true); break;
        case Reader::StoredAccountList: readAccountList(document, false); break;
        case Reader::WebPage: readWebPage(document); break;
        case Reader::Asset: readAsset(document); break;
        case Reader::Count: break;
    }
    // What a reader dropped goes at the end of a frame, and answers that it waits for come at the next.
    services().frame();
    return 0;
}
