#include "desktop/web/PageResources.h"

#include "engine/Http.h"
#include "engine/Texture.h"

namespace pelvaro::desktop {

const PageResources::Resource& PageResources::find(const std::string& url) {
    constexpr std::size_t kMostDownloads = 100;
    const auto [entry, isNew] = resources_.try_emplace(url);
    if (isNew && resources_.size() <= kMostDownloads) {
        http::send({.url = url}, *this, [this, url](const http::Response& response) {
            if (!response.succeeded()) return;
            Resource& resource = resources_[url];
            resource.picture = Texture::fromMemory(response.body, url);
            if (!resource.picture) resource.bytes = response.body;
            arrived_();
        });
    }
    return entry->second;
}

}  // namespace pelvaro::desktop
