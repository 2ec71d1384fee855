/*
 * Parses a page with Gumbo and walks the tree with a stack of its own, gathering the depth, the
 * table nesting, the number of elements and the text.
 */
#include "tests/support/PageShape.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace pelvaro {

PageShape shapeOf(const std::string& html) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> page(
        gumbo_parse_with_options(&options, html.data(), html.size()), destroy);
    PageShape shape;
    struct Visit {
        const GumboNode* node;
        int depth;
        int tables;
    };
    for (std::vector<Visit> pending{{page->root, 1, 0}}; !pending.empty();) {
        const Visit visit = pending.back();
        pending.pop_back();
        if (visit.node->type == GUMBO_NODE_TEXT) shape.text += visit.node->v.text.text;
        if (visit.node->type != GUMBO_NODE_ELEMENT) continue;
        // Counts the tables around an element, itself included: two side by side give 1, one
        // inside the other gives 2.
        const int tables = visit.tables + (visit.node->v.element.tag == GUMBO_TAG_TABLE);
        shape.depth = std::max(shape.depth, visit.depth);
        shape.tables = std::max(shape.tables, tables);
        ++shape.elements;
        const GumboVector& children = visit.node->v.element.children;
        // The stack hands back the last entry first, so children go on in reverse and the text
        // comes out in document order.
        for (unsigned i = children.length; i > 0; --i)
            pending.push_back({static_cast<const GumboNode*>(children.data[i - 1]), visit.depth + 1, tables});
    }
    return shape;
}

}  // namespace pelvaro
