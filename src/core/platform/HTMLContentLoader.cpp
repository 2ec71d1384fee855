/*
 * Both the fetching of a page and the search in it happen in Java. The getters differ only in the
 * attribute name they search for, and all go through getTagValue, so one loaded page can serve
 * many lookups.
 */
#include "core/platform/HTMLContentLoader.h"

#include <fmt/format.h>

#include "core/platform/JavaMethods.h"

namespace pelvaro {
namespace {

std::string fragment(const std::string& html, const char* attribute, int id) {
    // For newsId and 12 this searches for newsId="12". The closing quote keeps id 1 from being a
    // prefix of id 12.
    return HTMLContentLoader::getTagValue(html, fmt::format("{}=\"{}\"", attribute, id));
}

}  // namespace

std::string HTMLContentLoader::loadFromURL(const std::string& url) {
    return java::callForText(java::kGetHtmlContent, {url});
}

std::string HTMLContentLoader::getTagValue(const std::string& html, const std::string& attribute) {
    return java::callForText(java::kGetTagValue, {html, attribute});
}

std::string HTMLContentLoader::getInformDescription(const std::string& html, int id) {
    return fragment(html, "informId", id);
}

std::string HTMLContentLoader::getEventHtmlUrl(const std::string& html, int id) {
    return fragment(html, "eventUrlId", id);
}

std::string HTMLContentLoader::getEventHtmlTitle(const std::string& html, int id) {
    return fragment(html, "eventTitleId", id);
}

std::string HTMLContentLoader::getNewsInfo(const std::string& html, int id) {
    return fragment(html, "newsId", id);
}

}  // namespace pelvaro
