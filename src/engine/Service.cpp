#include "engine/Service.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <utility>

namespace pelvaro::detail {
namespace {

struct Entry {
    std::type_index type;
    void* object;
    ServiceSlot slot;
};

struct Registry {
    // Recursive, since a service's constructor uses other services.
    std::recursive_mutex mutex;
    std::list<Entry> newestFirst;

    ~Registry() { endServices(); }
};

Registry& registry() {
    static Registry instance;
    return instance;
}

/// Ends one thing; false when nothing is left. It works unlocked, as a thread being joined may still be
/// asking for services.
bool endOne(Registry& all) {
    std::unique_lock lock(all.mutex);
    if (all.newestFirst.empty()) return false;
    const auto busy =
        std::ranges::find_if(all.newestFirst, [](auto& entry) { return bool(entry.slot.shutdown); });
    if (busy != all.newestFirst.end()) {
        const auto shutdown = std::exchange(busy->slot.shutdown, nullptr);
        lock.unlock();
        shutdown();
        return true;
    }
    const auto newest = all.newestFirst.begin();
    lock.unlock();
    newest->slot.object.reset();
    lock.lock();
    all.newestFirst.erase(newest);
    return true;
}

}  // namespace

void* findOrMakeService(std::type_index type, ServiceSlot (*make)()) {
    Registry& all = registry();
    const std::lock_guard lock(all.mutex);
    for (const Entry& entry : all.newestFirst) {
        if (entry.type == type) return entry.object;
    }
    ServiceSlot slot = make();
    void* object = slot.object.get();
    all.newestFirst.push_front({type, object, std::move(slot)});
    return object;
}

void endServices() {
    while (endOne(registry())) {
    }
}

}  // namespace pelvaro::detail
