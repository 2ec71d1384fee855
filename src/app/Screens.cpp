#include "app/Screens.h"

#include "core/session/ScreenFactories.h"

namespace pelvaro {

void registerScreens([[maybe_unused]] ScreenFactories& screens) {
    // Lobby.

    // Social.

    // Shop.

    // Side games.

    // Shedding and melding games.

    // Comparison and betting games.

    // Board games.
}

}  // namespace pelvaro
