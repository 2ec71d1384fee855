/*
 * Downloads what a page asks for, one request per address, and keeps each answer as a picture or
 * as text. find makes the entry and starts the request; receive fills the entry and calls find
 * again for the sheets that a sheet imports. All requests share the count underWay_, and the owner
 * is told when it falls to zero.
 */
#include "desktop/web/PageResources.h"

#include <cctype>

#include "engine/Http.h"
#include "engine/Texture.h"

namespace pelvaro::desktop {
namespace {

/// What follows the blanks and comments at the start of `text`.
std::string_view skipBlanks(std::string_view text) {
    // Blanks and comments may alternate, hence the loop. A comment that is not closed takes the
    // rest of the text.
    while (true) {
        const std::size_t start = text.find_first_not_of(" \t\r\n\f");
        text.remove_prefix(start == text.npos ? text.size() : start);
        if (!text.starts_with("/*")) return text;
        const std::size_t end = text.find("*/", 2);
        text.remove_prefix(end == text.npos ? text.size() : end + 2);
    }
}

// `word` must be in lower case, since only `text` is lowered.
bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

/// The address of an @import rule, in quotes or in url(); empty when there is none.
std::string importedAddress(std::string_view rule) {
    // From url( "a.css" ) the parenthesis is cut first, then the blanks, and the quotes last,
    // which leaves a.css.
    rule = skipBlanks(rule);
    if (startsWithWord(rule, "url(")) {
        rule = skipBlanks(rule.substr(4));
        const std::size_t end = rule.find(')');
        rule = rule.substr(0, end == rule.npos ? rule.size() : end);
        while (!rule.empty() && std::isspace(static_cast<unsigned char>(rule.back()))) rule.remove_suffix(1);
    }
    if (rule.size() >= 2 && (rule[0] == '"' || rule[0] == '\'')) {
        const std::size_t end = rule.find(rule[0], 1);
        return std::string(rule.substr(1, end == rule.npos ? rule.npos : end - 1));
    }
    return std::string(rule.substr(0, rule.find_first_of(" \t\r\n;")));
}

}  // namespace

std::vector<std::string> importsOf(std::string_view sheet) {
    std::vector<std::string> imports;
    // The first rule of another kind ends the search, and so does a rule without a semicolon,
    // which is still read.
    for (sheet = skipBlanks(sheet); startsWithWord(sheet, "@charset") || startsWithWord(sheet, "@import");) {
        const std::size_t end = sheet.find(';');
        const std::string_view rule = sheet.substr(0, end);
        if (startsWithWord(rule, "@import")) {
            if (std::string address = importedAddress(rule.substr(7)); !address.empty())
                imports.push_back(std::move(address));
        }
        if (end == sheet.npos) break;
        sheet = skipBlanks(sheet.substr(end + 1));
    }
    return imports;
}

const PageResources::Resource& PageResources::find(const std::string& url) {
    constexpr std::size_t kMostDownloads = 100;
    // The entry exists before its request, so sheets that import each other in a circle end here.
    // References into the map stay valid as it grows.
    const auto [entry, isNew] = resources_.try_emplace(url);
    // Past the limit an address still gets an entry, but it stays empty.
    if (isNew && resources_.size() <= kMostDownloads) {
        ++underWay_;
        http::send({.url = url}, *this, [this, url](const http::Response& response) {
            // receive comes before the count goes down: a lone sheet with two imports takes it
            // from 1 to 3, then to 2, so the owner is not told between a sheet and its imports.
            if (response.succeeded()) receive(url, response.body);
            if (--underWay_ == 0 && std::exchange(changed_, false)) arrived_();
        });
    }
    return entry->second;
}

void PageResources::receive(const std::string& url, const std::string& body) {
    Resource& resource = resources_[url];
    // The content decides, not the address: what does not decode as a picture is kept as text and
    // searched for imports.
    resource.picture = Texture::fromMemory(body, url);
    if (!resource.picture) {
        resource.bytes = body;
        for (const std::string& imported : importsOf(body))
            if (const std::string address = http::resolveUrl(url, imported); !address.empty()) find(address);
    }
    changed_ = true;
}

}  // namespace pelvaro::desktop
