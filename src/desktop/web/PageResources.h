#pragma once

#include <map>
#include <string>

#include "engine/Node.h"

namespace pelvaro {
class Texture;
}

namespace pelvaro::desktop {

/// The pictures and style sheets of one page. Asking for one starts its download; it is empty until then.
class PageResources : public Tracked {
public:
    /// `arrived` is called after each download that succeeds.
    explicit PageResources(Callback arrived) : arrived_(std::move(arrived)) {}

    const std::string& text(const std::string& url) { return find(url).bytes; }
    const Ref<Texture>& picture(const std::string& url) { return find(url).picture; }

private:
    struct Resource {
        std::string bytes;
        Ref<Texture> picture;
    };
    const Resource& find(const std::string& url);

    Callback arrived_;
    std::map<std::string, Resource> resources_;
};

}  // namespace pelvaro::desktop
