#pragma once

#include <fmt/format.h>

#include <cstdio>

namespace pelvaro::standin {

/// One line on standard error.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    std::fprintf(stderr, "stand-in: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

}  // namespace pelvaro::standin
