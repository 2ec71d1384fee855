#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Service.h"

namespace pelvaro {

/// An argument or a result; `std::monostate` is void or null.
using JavaValue =
    std::variant<std::monostate, bool, int, std::int64_t, double, std::string, std::vector<std::string>>;
using JavaArgs = std::vector<JavaValue>;

struct JavaMethod {
    std::string className;
    std::string name;
    std::string signature;

    auto operator<=>(const JavaMethod&) const = default;
};

/// Calls into the platform's side of the application. Whatever hosts the client registers the methods it can
/// answer; the others are missing. Any thread may call, and the handler runs on that thread.
class JavaBridge {
public:
    using Handler = std::function<JavaValue(const JavaArgs&)>;
    using Observer = std::function<void(const JavaMethod&, const JavaArgs&)>;

    static JavaBridge& getInstance() { return service<JavaBridge>(); }

    /// Nothing when the method is missing.
    std::optional<JavaValue> call(const JavaMethod& method, const JavaArgs& args = {});
    /// `fallback` when the method is missing or answers with another type.
    template <class T>
    T callOr(T fallback, const JavaMethod& method, const JavaArgs& args = {}) {
        const auto result = call(method, args);
        const T* value = result ? std::get_if<T>(&*result) : nullptr;
        return value ? *value : fallback;
    }
    /// A named message, such as "hideAdMobDialog": a call of `message(name)`.
    void sendMessage(const std::string& name, const JavaArgs& args = {}) { call(message(name), args); }
    static JavaMethod message(const std::string& name) { return {"messages", name, ""}; }

    /// An empty handler makes the method missing again.
    void registerMethod(const JavaMethod& method, Handler handler);
    /// Answers every method of this name, ahead of what is registered; an empty handler makes them missing.
    void overrideMethod(const std::string& name, Handler handler);
    /// Told of every call, answered or not.
    void setObserver(Observer observer);

private:
    std::mutex mutex_;
    std::map<JavaMethod, Handler> methods_;
    std::map<std::string, Handler> overrides_;
    Observer observer_;
};

}  // namespace pelvaro
