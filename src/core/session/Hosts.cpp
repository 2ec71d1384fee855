#include "core/session/Hosts.h"

#include <fmt/format.h>

#include "core/session/model/Text.h"

namespace pelvaro {

std::optional<Endpoint> Endpoint::parse(std::string_view text) {
    constexpr int kHighestPort = 65535;
    const std::size_t colon = text.rfind(':');
    if (colon == text.npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::string_view digits = text.substr(colon + 1);
    const int port = leadingInteger(digits);
    if (host.empty() || !isInteger(digits) || port < 1 || port > kHighestPort) return std::nullopt;
    return Endpoint{std::string(host), port};
}

std::string Endpoint::toString() const {
    return contains(host, ":") ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::string ownWebHost() {
    const auto& web = HostOverrides::getInstance().web;
    return web ? web->toString() : builtin::kDomain;
}

std::string ownWebUrl(std::string_view path) {
    return fmt::format("http://{}{}", ownWebHost(), path);
}

}  // namespace pelvaro
