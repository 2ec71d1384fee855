/*
 * Splits versions into three numbers and compares them in order, so that 0.9.21 ranks above 0.9.3.
 */
#include "core/session/model/VersionManager.h"

#include "core/session/model/Text.h"

namespace pelvaro {

std::array<int, 3> VersionManager::getVersionInfos(std::string_view version) {
    std::vector<std::string> parts = split(version, '.');
    // Pads a short version with empty parts, which read as 0, and drops parts after the third.
    parts.resize(3);
    return {leadingInteger(parts[0]), leadingInteger(parts[1]), leadingInteger(parts[2])};
}

VersionStatus VersionManager::compareVersion(std::string_view current, std::string_view latest,
                                             std::string_view minimum) {
    const auto running = getVersionInfos(current);
    // The minimum is tested first, since a version below it is usually below the latest too.
    if (running < getVersionInfos(minimum)) return VersionStatus::UpdateRequired;
    if (running < getVersionInfos(latest)) return VersionStatus::UpdateAvailable;
    return VersionStatus::UpToDate;
}

}  // namespace pelvaro
