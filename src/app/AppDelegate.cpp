/*
 * Wires the layers together before the first screen opens, then lets the platform's life-cycle
 * calls open that screen and pause or resume the director.
 */
#include "app/AppDelegate.h"

#include "app/Screens.h"
#include "core/platform/ResourceManager.h"
#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {

AppDelegate::AppDelegate(const HostOverrides& hosts) {
    log::debug("main: creating the application");
    // Stored ahead of the other steps, so that a server looked up from here on already sees the
    // override.
    HostOverrides::getInstance() = hosts;
    ResourceManager::install();
    registerScreens(ScreenFactories::getInstance());
    SessionManager::getInstance().setBusyPresenter(
        [](Node& parent) { BusyIndicator::getInstance().show(&parent); });
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Relies on the constructor having filled the screen factories.
    SwitchScene::showFirstScreen();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance().pause();
}
void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance().resume();
}

}  // namespace pelvaro
