#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace pelvaro {
class Texture;
}

namespace pelvaro::desktop {

/// The pictures and style sheets of one page. Asking for one starts its download; it is empty until then. A
/// style sheet comes with the sheets it imports, so that a chain of them costs the page one layout, not one
/// each.
class PageResources : public Tracked {
public:
    /// `arrived` is called when the downloads under way have all ended and one of them succeeded.
    explicit PageResources(Callback arrived) : arrived_(std::move(arrived)) {}

    const std::string& text(const std::string& url) { return find(url).bytes; }
    const Ref<Texture>& picture(const std::string& url) { return find(url).picture; }

private:
    struct Resource {
        std::string bytes;
        Ref<Texture> picture;
    };
    const Resource& find(const std::string& url);
    void receive(const std::string& url, const std::string& body);

    Callback arrived_;
    std::map<std::string, Resource> resources_;
    int underWay_ = 0;
    bool changed_ = false;
};

/// The addresses of the sheets that `sheet` imports, as written: its @import rules come before all others.
std::vector<std::string> importsOf(std::string_view sheet);

}  // namespace pelvaro::desktop
