/*
 * Finds the handler for a call under the lock and runs it outside. Overrides, keyed by name alone,
 * go ahead of methods keyed by class, name and signature.
 */
#include "engine/JavaBridge.h"

namespace pelvaro {

std::optional<JavaValue> JavaBridge::call(const JavaMethod& method, const JavaArgs& args) {
    std::unique_lock lock(mutex_);
    const Observer observer = observer_;
    const auto overridden = overrides_.find(method.name);
    // An override wins even when empty, without falling back to `methods_`. Looking up an unknown
    // method leaves an empty entry there.
    const Handler handler = overridden != overrides_.end() ? overridden->second : methods_[method];
    // Handlers may call the bridge again; with this mutex still held, that would deadlock.
    lock.unlock();
    if (observer) observer(method, args);
    return handler ? std::optional(handler(args)) : std::nullopt;
}

void JavaBridge::registerMethod(const JavaMethod& method, Handler handler) {
    const std::lock_guard lock(mutex_);
    methods_[method] = std::move(handler);
}

void JavaBridge::overrideMethod(const std::string& name, Handler handler) {
    const std::lock_guard lock(mutex_);
    overrides_[name] = std::move(handler);
}

void JavaBridge::setObserver(Observer observer) {
    const std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

}  // namespace pelvaro
