#pragma once

namespace pelvaro {

struct ScreenFactories;

/// Enters every screen and game table of the client.
void registerScreens(ScreenFactories& screens);

}  // namespace pelvaro
