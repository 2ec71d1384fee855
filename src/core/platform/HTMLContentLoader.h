#pragma once

#include <string>

namespace pelvaro {

/// Fetches pages and picks marked fragments out of them. Whatever is not found is the empty text.
struct HTMLContentLoader {
    /// Waits for the page.
    static std::string loadFromURL(const std::string& url);
    /// The text of the element that carries `attribute`, written as `name="value"`.
    static std::string getTagValue(const std::string& html, const std::string& attribute);

    static std::string getInformDescription(const std::string& html, int id);
    static std::string getEventHtmlUrl(const std::string& html, int id);
    static std::string getEventHtmlTitle(const std::string& html, int id);
    static std::string getNewsInfo(const std::string& html, int id);

    /// This platform posts nothing this way.
    static std::string postToServer(const std::string& /*url*/) { return {}; }
};

}  // namespace pelvaro
