#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace pelvaro {

namespace detail {
struct ServiceSlot {
    std::shared_ptr<void> object;
    std::function<void()> shutdown;
};
void* findOrMakeService(std::type_index type, ServiceSlot (*make)());
/// Ends every service; the next use of each starts a fresh one.
void endServices();
}  // namespace detail

/// The one `T` of the running client, default-constructed on first use, from any thread.
///
/// Services end with the `Engine`: first `shutdown()` is called on each that has one (the place to stop and
/// join a thread, while all the others still exist), then they are destroyed, newest first.
template <class T>
T& service() {
    return *static_cast<T*>(detail::findOrMakeService(typeid(T), [] {
        auto object = std::make_shared<T>();
        detail::ServiceSlot slot{object, {}};
        if constexpr (requires { object->shutdown(); })
            slot.shutdown = [it = object.get()] { it->shutdown(); };
        return slot;
    }));
}

}  // namespace pelvaro
