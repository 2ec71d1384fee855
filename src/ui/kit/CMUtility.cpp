/*
 * Tells the window's shape and passes the opening of an app on to the Java side.
 */
#include "ui/kit/CMUtility.h"

#include "engine/JavaBridge.h"

namespace pelvaro::HMQCommon {

bool CMUtility::isWideScreen() {
    // 1600 x 1000 is wide, as 14400 > 14000; 1400 x 900 is not, as both sides are 12600.
    return windowSize().width * 9 > windowSize().height * 14;
}

void CMUtility::openAppByBundleId(const std::string& bundleId) {
    JavaBridge::getInstance().call({"com/vq/game/client/MainActivity", "openUrl", "(Ljava/lang/String;)V"},
                                   {bundleId});
}

}  // namespace pelvaro::HMQCommon
