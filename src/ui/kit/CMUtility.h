#pragma once

#include <string>

#include "engine/Node.h"

namespace pelvaro::HMQCommon {

struct CMTouchableUtil {
    /// Whether the node is visible and the touch lies on its content, edges included.
    static bool isTouchOn(const Node& node, const Touch& touch) {
        return node.isVisible() && node.containsPoint(touch.location);
    }
};

struct CMUtility {
    /// Wider than 14 : 9.
    static bool isWideScreen();
    static void openAppByBundleId(const std::string& bundleId);
};

}  // namespace pelvaro::HMQCommon
