#pragma once

#include <array>
#include <string_view>

namespace pelvaro {

inline constexpr char kClientVersion[] = "0.9.21";

enum class VersionStatus { UpToDate = 0, UpdateAvailable = 1, UpdateRequired = 2 };

/// Compares versions such as "0.9.21".
struct VersionManager {
    /// A missing part reads as 0.
    static std::array<int, 3> getVersionInfos(std::string_view version);
    static VersionStatus compareVersion(std::string_view current, std::string_view latest,
                                        std::string_view minimum);
};

}  // namespace pelvaro
