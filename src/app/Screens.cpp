#include "app/Screens.h"

#include "core/session/ScreenFactories.h"
#include "games/shedding/tienlen/TLMNBitmapTable.h"
#include "lobby/home/MainScreen.h"
#include "lobby/home/ThongBaoScene.h"
#include "lobby/login/Login.h"
#include "lobby/rooms/GameScreen.h"
#include "shop/ChooseDefaultAvatarScene.h"
#include "shop/ShoppingScene.h"
#include "shop/topup/AddMoneyScreen.h"
#include "sidegames/dropword/DropWordScreen.h"
#include "sidegames/lottery/LodeScreen.h"
#include "sidegames/lottery/LodeStatisticScreen.h"
#include "sidegames/lottery/LotteResultScene.h"
#include "sidegames/luckybox/LuckyBoxScene.h"
#include "sidegames/soccer/MainSoccerScreen.h"
#include "sidegames/xeng/XengBitmapTable.h"
#include "ui/screen/WebViewScene.h"

namespace pelvaro {

void registerScreens(ScreenFactories& screens) {
    screens.webPage = WebViewScene::scene;

    // Lobby.
    screens.main = MainScreen::scene;
    screens.mainAfterLogin = MainScreen::afterLogin;
    screens.notices = ThongBaoScene::scene;
    screens.roomLobby = GameScreen::scene;
    screens.login = Login::scene;

    // Social.

    // Shop.
    screens.avatarChooser = ChooseDefaultAvatarScene::scene;
    screens.shop = ShoppingScene::scene;
    screens.topUp = AddMoneyScreen::scene;

    // Side games.
    screens.luckyBox = LuckyBoxScene::scene;
    screens.lotteResult = LotteResultScene::scene;
    screens.dropWord = DropWordScreen::scene;
    screens.lode = LodeScreen::scene;
    screens.lodeStatistics = LodeStatisticScreen::scene;
    screens.xeng = XengBitmapTable::scene;
    screens.soccer = MainSoccerScreen::scene;

    // Shedding and melding games.
    screens.tables[GameId::TLMN] = TLMNBitmapTable::scene;

    // Comparison and betting games.

    // Board games.
}

}  // namespace pelvaro
