#pragma once

#include "core/session/Hosts.h"
#include "engine/Engine.h"

namespace pelvaro {

/// The application: it joins the layers together and opens the first screen. Make it after the `Engine` and
/// before anything that asks for the configuration.
class AppDelegate : public Application {
public:
    static constexpr char kTitle[] = "Pelvaro";

    explicit AppDelegate(const HostOverrides& hosts = {});

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace pelvaro
