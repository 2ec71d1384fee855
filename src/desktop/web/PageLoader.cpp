#include <gumbo.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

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

/// The last pages read, kept parsed: the news, the notices and the event list ask for one fragment after
/// another of the same page, from the main thread and from the download's.
class ParsedPages {
public:
    /// The text of the first element whose attribute `name` has the value `value`.
    std::string fragment(const std::string& html, const std::string& name, const std::string& value) {
        const std::lock_guard lock(mutex_);
        const GumboNode* element = findNode(parsed(html).root, [&](const GumboNode& node) {
            if (node.type != GUMBO_NODE_ELEMENT) return false;
            const GumboAttribute* found = gumbo_get_attribute(&node.v.element.attributes, name.c_str());
            return found && found->value == value;
        });
        return element ? textOf(element) : "";
    }

private:
    static constexpr std::size_t kPagesKept = 2;

    struct Page {
        std::string html;
        std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> tree{nullptr, destroy};
    };

    static GumboOptions options() {
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        return options;
    }
    static void destroy(GumboOutput* output) {
        const GumboOptions used = options();
        gumbo_destroy_output(&used, output);
    }

    const GumboOutput& parsed(const std::string& html) {
        const auto kept = std::ranges::find(pages_, html, &Page::html);
        if (kept != pages_.end()) return *kept->tree;
        if (pages_.size() == kPagesKept) pages_.pop_back();
        const std::string limited = limitNesting(html);
        const GumboOptions used = options();
        pages_.push_front({html, {gumbo_parse_with_options(&used, limited.data(), limited.size()), destroy}});
        return *pages_.front().tree;
    }

    std::mutex mutex_;
    std::deque<Page> pages_;
};

/// The text of the first element that carries `attribute`, which is written as name="value".
std::string fragmentText(const std::string& html, const std::string& attribute) {
    const std::size_t equals = attribute.find("=\"");
    if (equals == attribute.npos || !attribute.ends_with('"')) return {};
    return service<ParsedPages>().fragment(html, attribute.substr(0, equals),
                                           attribute.substr(equals + 2, attribute.size() - equals - 3));
}

}  // namespace

void answerPageLoaderCalls() {
    answer(java::kGetHtmlContent, fetchPage);
    answer(java::kGetTagValue, fragmentText);
}

}  // namespace pelvaro::desktop
