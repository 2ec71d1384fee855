#pragma once

#include <functional>
#include <utility>

#include "core/platform/JavaMethods.h"

namespace pelvaro::desktop {

namespace detail {

template <class T>
T argument(const JavaArgs& args, std::size_t index) {
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    return value ? *value : T{};
}

template <class Result, class... Parameters>
JavaBridge::Handler toHandler(std::function<Result(Parameters...)> function) {
    return [function](const JavaArgs& args) -> JavaValue {
        const auto call = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return function(argument<std::decay_t<Parameters>>(args, Index)...);
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Parameters...>());
            return {};
        } else {
            return call(std::index_sequence_for<Parameters...>());
        }
    };
}

}  // namespace detail

/// Answers a method of the Java bridge with a function that takes its arguments by type, or the first few of
/// them: `answer(java::kIsInstalled, [](const std::string& package) { return 0; });`
template <class Function>
void answer(const JavaMethod& method, Function function) {
    JavaBridge::getInstance().registerMethod(method, detail::toHandler(std::function(std::move(function))));
}

}  // namespace pelvaro::desktop
