#include "app/Screens.h"

#include "core/session/ScreenFactories.h"
#include "shop/ChooseDefaultAvatarScene.h"
#include "shop/ShoppingScene.h"
#include "shop/topup/AddMoneyScreen.h"
#include "ui/screen/WebViewScene.h"

namespace pelvaro {

void registerScreens([[maybe_unused]] ScreenFactories& screens) {
    screens.webPage = WebViewScene::scene;

    // Lobby.

    // Social.

    // Shop.
    screens.avatarChooser = ChooseDefaultAvatarScene::scene;
    screens.shop = ShoppingScene::scene;
    screens.topUp = AddMoneyScreen::scene;

    // Side games.

    // Shedding and melding games.

    // Comparison and betting games.

    // Board games.
}

}  // namespace pelvaro
