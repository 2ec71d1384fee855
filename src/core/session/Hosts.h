#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Service.h"

namespace pelvaro {

/// Every address and identity that is built into the client. Configuration documents replace most of them.
namespace builtin {
inline constexpr char kDomain[] = "127.0.0.1";
inline constexpr char kFallbackGameHost[] = "127.0.0.1";
inline constexpr int kGamePort = 18090;
inline constexpr const char* kFallbackSettingsHosts[] = {"127.0.0.1", "127.0.0.1"};
inline constexpr char kPromoteAppHost[] = "127.0.0.1";

// Paths on the product's own web host.
inline constexpr char kPrivateLinkPath[] = "/settings.json";
inline constexpr char kFanPagePath[] = "/fanpage.html";
inline constexpr char kStorePagePath[] = "/store.html";
inline constexpr char kSoccerPicturesPath[] = "/bongda";

inline constexpr char kPackageId[] = "com.qz.vorta.minkaplay";
inline constexpr char kSupportPhone[] = "1900 5454";
inline constexpr char kSocialAppId[] = "pelvaro";
inline constexpr char kAdvertUnitId[] = "pelvaro-banner";
}  // namespace builtin

/// A host and a port.
struct Endpoint {
    std::string host;
    int port = 0;

    /// Reads "HOST:PORT" or "[IPV6]:PORT".
    static std::optional<Endpoint> parse(std::string_view text);
    std::string toString() const;
    bool operator==(const Endpoint&) const = default;
};

/// Addresses that win over the built-in and the stored ones. They are set before the first request is made
/// and never change afterwards.
struct HostOverrides {
    std::optional<Endpoint> server;
    std::optional<Endpoint> web;

    static HostOverrides& getInstance() { return service<HostOverrides>(); }
};

/// The product's own web host, with its port if it has one.
std::string ownWebHost();
/// The address of `path` on that host.
std::string ownWebUrl(std::string_view path = {});

}  // namespace pelvaro
