#include <gumbo.h>

#include <algorithm>
#include <memory>

#include "desktop/services/Answer.h"
#include "desktop/services/Services.h"
#include "desktop/web/PageNesting.h"
#include "engine/Http.h"

namespace pelvaro::desktop {
namespace {

/// Short, because the screen stands still meanwhile.
constexpr int kPageTimeoutSeconds = 3;

std::string fetchPage(const std::string& url) {
    const http::Response response = http::perform({.url = url, .timeoutSeconds = kPageTimeoutSeconds});
    return response.succeeded() ? response.body : "";
}

/// The first node of the tree, in document order, for which `matches` holds.
template <class Predicate>
const GumboNode* findNode(const GumboNode* root, Predicate matches) {
    for (std::vector pending{root}; !pending.empty();) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (matches(*node)) return node;
        if (node->type != GUMBO_NODE_ELEMENT) continue;
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i > 0; --i)
            pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
    }
    return nullptr;
}

/// As a browser reads it: runs of white space are one blank, and <br> breaks the line.
std::string textOf(const GumboNode* element) {
    std::string text;
    bool blankPending = false;
    const auto append = [&](char byte) {
        if (byte == ' ' || (byte >= '\t' && byte <= '\r')) {
            blankPending = true;
            return;
        }
        if (std::exchange(blankPending, false) && !text.empty() && text.back() != '\n') text += ' ';
        text += byte;
    };
    findNode(element, [&](const GumboNode& node) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE)
            std::ranges::for_each(std::string_view(node.v.text.text), append);
        else if (node.type == GUMBO_NODE_ELEMENT && node.v.element.tag == GUMBO_TAG_BR)
            text += '\n';
        return false;
    });
    return text;
}

/// The text of the first element that carries `attribute`, which is written as name="value".
std::string fragmentText(const std::string& html, const std::string& attribute) {
    const std::size_t equals = attribute.find("=\"");
    if (equals == attribute.npos || !attribute.ends_with('"')) return {};
    const std::string name = attribute.substr(0, equals);
    const std::string value = attribute.substr(equals + 2, attribute.size() - equals - 3);

    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::string limited = limitNesting(html);
    const std::unique_ptr<GumboOutput, decltype(destroy)> page(
        gumbo_parse_with_options(&options, limited.data(), limited.size()), destroy);

    const GumboNode* element = findNode(page->root, [&](const GumboNode& node) {
        if (node.type != GUMBO_NODE_ELEMENT) return false;
        const GumboAttribute* found = gumbo_get_attribute(&node.v.element.attributes, name.c_str());
        return found && found->value == value;
    });
    return element ? textOf(element) : "";
}

}  // namespace

void answerPageLoaderCalls() {
    answer(java::kGetHtmlContent, fetchPage);
    answer(java::kGetTagValue, fragmentText);
}

}  // namespace pelvaro::desktop
