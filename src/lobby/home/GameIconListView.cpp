/*
 * Lays the session's icons out in a two-row grid that scrolls sideways, and decides what a tap on
 * each one does. Portal entries switch screens directly, while games go through
 * recommendInstallApp() first and reach joinGame() only if no other app is recommended. When a
 * recommendation is shown, the tap ends there and onDialogClose() carries on from the player's
 * answer. The notices cell is remembered until its badge has been added.
 */
#include "lobby/home/GameIconListView.h"

#include <array>

#include "core/platform/Device.h"
#include "core/session/AppInfo.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/JavaBridge.h"
#include "engine/TableView.h"
#include "ui/Ui.h"
#include "ui/kit/CMUtility.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

// Indexed by the numeric value of GameId, so the order must follow that enum. A missing entry
// would still compile and leave a null pointer, from which no std::string can be built.
constexpr std::array<const char*, kGameIdCount> kIconFiles = {
    "icon_game_phom",    "icon_game_3cay",  "icon_game_xito", "icon_game_poker",    "icon_game_tlmn",
    "icon_game_xam",     "icon_game_lieng", "icon_game_xeng", "icon_xoso",          "icon_loalang",
    "icon_leaderboard",  "icon_shop",       "icon_mxh",       "icon_banghoi",       "icon_game_xidzach",
    "icon_game_maubinh", "icon_game_chan",  "icon_game_chan", "icon_dropword",      "icon_game_cotuong",
    "icon_game_coup",    "icon_soccer",     "icon_lode",      "icon_game_tl_demla", "icon_game_maubinh",
    "icon_pelvaro",
};

// Two rows take 0.71 of the window's height. With the grid's bottom at 0.15 they end at 0.86,
// between the footer, which reaches 0.125, and the header, which starts at 0.875.
float cellSide() {
    return ui::height(0.355f);
}

float iconSide() {
    return 0.8f * cellSide();
}

/// The columns share the window evenly, so that a grid at rest shows only whole icons.
float cellWidth() {
    return TableView::evenCellLength(ui::width(), cellSide());
}

/// An icon over its caption, touchable as a whole.
class IconCell : public MenuItem {
public:
    // The normal and pressed pictures lie on the same spot and refresh() shows one of them. An
    // inactive icon gets no pressed picture, though it still takes taps.
    IconCell(GameId id, Callback onTap) : MenuItem(std::move(onTap)) {
        const float side = cellSide();
        setTag(toInt(id));
        setAnchorPoint({0, 0});
        setContentSize({cellWidth(), side});
        const auto addLook = [this, id](const char* suffix) {
            return ui::picture(*this, GameIconListView::getIconFileName(id) + suffix)
                .fitHeight(iconSide())
                .atFraction(0.5f, 0.52f);
        };
        normal_ = addLook(".png");
        if (GameIconListView::isActiveIcon(id)) pressed_ = addLook("_pressed.png").hidden();

        // The icon is 0.8 of the cell high about 0.52, so it starts at 0.12; the caption is
        // centred at 0.066, in the strip below it.
        const float size = 0.12f * side;
        ui::label(*this, GameIconListView::getIconText(id), size)
            .color({222, 230, 246})
            .at(getContentSize().width / 2, 0.55f * size);
    }

private:
    void refresh() override {
        // Without a pressed picture the normal one must stay visible, or the icon would vanish
        // under the finger.
        if (!pressed_) return;
        pressed_->setVisible(isSelected());
        normal_->setVisible(!isSelected());
    }

    Ref<Sprite> normal_;
    Ref<Sprite> pressed_;
};

// The navigator gets the package id followed by a colon when the app is installed, and the store
// address otherwise, also when no AppInfo could be made.
void openMainApp() {
    const auto settings = ServerSettings::current();
    const AppInfo* app = AppInfo::create(settings->mainPackageId);
    AppStoreNavigator::navigateForRating(app && app->isInstalled() ? settings->mainPackageId + ":"
                                                                   : settings->mainPackageStoreUrl);
}

}  // namespace

GameIconListView::GameIconListView(BaseScene& screen) : screen_(screen) {
    std::vector<Ref<Node>> cells;
    for (const GameId id : SessionManager::getInstance().getScreenIcons()) {
        cells.push_back(make<IconCell>(id, [this, id] { open(id); }));
        if (id == GameId::ThongBao) unbadgedNotices_ = cells.back();
    }
    // The swap below works on pairs, so an odd count needs an empty partner. Five icons A to E
    // become B A, D C, empty E, which puts E on top with a gap beneath it.
    if (cells.size() % 2 != 0) cells.push_back(Node::create());
    // The grid fills each column from its lower row; swapping each pair puts the earlier entry on top.
    for (std::size_t i = 0; i < cells.size(); i += 2) std::swap(cells[i], cells[i + 1]);
    const Size cell{cellWidth(), cellSide()};
    auto grid = add(GXMultiColumnTableView::create({ui::width(), 2 * cell.height}, Direction::Horizontal))
                    .at(0, ui::height(0.15f));
    grid->setCells(std::move(cells), cell);
    grid->settleOnCells(cell.width);
}

// Returns the name without its ending, to which the cell adds ".png" or "_pressed.png". The cast
// turns a negative id into a huge index, so it too yields an empty name.
std::string GameIconListView::getIconFileName(GameId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kIconFiles.size() ? kIconFiles[index] : "";
}

void GameIconListView::onEnterTransitionDidFinish() {
    JavaBridge::getInstance().sendMessage("hideAdMobDialog");
}

void GameIconListView::setNoticeUnreadNumber(int count) {
    // A count below 1 leaves the cell remembered, so that a later count can still add the badge:
    // after 0, 3 and 5 it reads 3.
    if (count < 1 || !unbadgedNotices_) return;
    const auto cell = std::exchange(unbadgedNotices_, nullptr);
    // At the icon's top right, wherever its column is wider than the icon's square.
    const Vec2 corner{cell->getContentSize().width / 2 + 0.3f * cellSide(), 0.8f * cellSide()};
    ui::picture(*cell, "icon_notice.png")
        .fitHeight(0.3f * iconSide())
        .at(corner)
        ->runAction(act::repeatForever(act::rotateBy(8, 360)));
    ui::label(*cell, std::to_string(count), 0.15f * iconSide(), Face::Bold)
        .color(colors::kRed)
        .maxWidth(0.2f * iconSide())
        .at(corner);
}

// Cases that return are finished here; an id that falls to the default is treated as a game.
void GameIconListView::open(GameId id) {
    switch (id) {
        case GameId::LotteResult: return SwitchScene::switchToLotteResultScreen();
        case GameId::ThongBao: return SwitchScene::switchToThongBaoScreen();
        case GameId::LeaderBoard: return SwitchScene::switchToLeaderBoardScreen(SwitchScene::kBoardList);
        case GameId::Shop: return SwitchScene::switchToShoppingScreen();
        case GameId::SocialNetwork: return SwitchScene::switchToWebView(ServerSettings::current()->fbFanPage);
        case GameId::Guild: return screen_.showToast("Chức năng đang được phát triển");
        case GameId::Soccer: return SwitchScene::switchToSoccerScreen();
        case GameId::Lode: return SwitchScene::switchToLodeScreen();
        case GameId::AllGames: return openMainApp();
        case GameId::Event:
            if (ServerSettings::current()->hasEvent) SwitchScene::switchToDropWordScreen();
            return;
        default: break;
    }
    // Must come before joinGame(): the dialog's answer may lead to another app instead of the
    // game.
    if (recommendInstallApp(id)) return;
    joinGame(id);
    // The fruit machine has no rooms, and opens without waiting for the answer.
    if (id == GameId::Xeng) {
        // joinGame() has just put up the busy indicator, which has to go because this screen
        // change waits for nothing.
        BaseScene::closeBusy();
        SwitchScene::switchToXengScreen();
    }
}

void GameIconListView::joinGame(GameId game) {
    screen_.showBusy();
    SessionManager::getInstance().joinGame(game);
}

// The game's id travels in the dialog's parameters, since this layer keeps no record of which game
// was asked about.
bool GameIconListView::recommendInstallApp(GameId game) {
    const auto advice = ServerSettings::current()->recommendGames.getRecommend(game);
    if (advice)
        HMQCommon::CMDialog::createConfirmDialog(advice->getRecommendText(), this, {toInt(game)})
            ->showDialog(this);
    return advice.has_value();
}

void GameIconListView::onDialogClose(HMQCommon::CMDialog& dialog) {
    const auto game = static_cast<GameId>(std::get<int>(dialog.getCallbackParams().front()));
    // The advice is looked up again rather than kept. If the settings no longer hold any for this
    // game, closing the dialog does nothing.
    const auto advice = ServerSettings::current()->recommendGames.getRecommend(game);
    if (!advice) return;
    if (!dialog.getDialogResult()) {
        // Declining leads into the game only at the Suggest level; at any other level the player
        // stays on the icons.
        if (advice->getRecommendLevel() == RecommendLevel::Suggest) joinGame(game);
    } else if (advice->isInstalled()) {
        HMQCommon::CMUtility::openAppByBundleId(advice->getBundleId());
    } else {
        AppStoreNavigator::navigateForRating(advice->getGameURL());
    }
}

}  // namespace pelvaro
