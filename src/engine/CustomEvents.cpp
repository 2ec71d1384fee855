/*
 * Keeps listeners by event name, each with a weak reference to its owner's life, and calls them in
 * the order they were added.
 */
#include "engine/CustomEvents.h"

#include <vector>

#include "engine/Service.h"

namespace pelvaro::customEvents {
namespace {

struct Listener {
    std::weak_ptr<const void> life;
    std::function<void(const Data&)> call;
};

struct Listeners : std::map<std::string, std::vector<Listener>> {};

}  // namespace

void listen(const std::string& name, const Tracked& owner, std::function<void(const Data&)> listener) {
    service<Listeners>()[name].push_back({owner.life(), std::move(listener)});
}

void dispatch(const std::string& name, const Data& data) {
    auto& listeners = service<Listeners>()[name];
    std::erase_if(listeners, [](const Listener& listener) { return listener.life.expired(); });
    // Works on a copy, as a listener may add others during the call; life is tested again because
    // an earlier listener may have ended a later one's owner.
    for (const Listener& listener : std::vector(listeners)) {
        if (!listener.life.expired()) listener.call(data);
    }
}

}  // namespace pelvaro::customEvents
