/*
 * Gives the leaderboard screen and its layers their common sizes, widgets and ranking request,
 * with sizes as fractions of the window so that the parts line up.
 */
#include "social/leaderboard/LeaderBoardParts.h"

#include <algorithm>

#include "core/session/SessionManager.h"
#include "engine/Director.h"
#include "engine/TableView.h"
#include "ui/Ui.h"

namespace pelvaro {

bool canShow(GameId game) {
    const auto& icons = leaderboard::session().getScreenIcons();
    return toInt(game) < 0 || std::ranges::count(icons, game) > 0;
}

namespace leaderboard {

SessionManager& session() {
    return SessionManager::getInstance();
}

float headerHeight() {
    return ui::height(0.125f);
}

Size rowSize() {
    return {ui::width(), ui::height() / 6};
}

float iconSize() {
    return 0.8f * rowSize().height;
}

Placed<Label> addTitle(Node& parent, const std::string& text) {
    return ui::label(parent, text, ui::height(0.0625f), Face::Bold)
        .color(kOrange)
        .at(ui::width(0.5f), ui::height(1 - 0.1875f));
}

Ref<TableView> addList(Node& parent) {
    // The table fills the lower 0.75 of the window and the header the top 0.125. The title, at
    // 0.8125, is in the middle of the band between them.
    return parent.add(TableView::create({ui::width(), ui::height(0.75f)})).at(0, 0);
}

const char* scoreWord(int board) {
    constexpr int kKeenestBoard = 1;
    return board == kKeenestBoard ? "Chơi " : "Thắng ";
}

void showBusyOverScreen() {
    // The cast gives null when no scene is running or it is of another type, and then nothing is
    // shown.
    if (auto* screen = dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene()))
        screen->showBusy();
}

void askForRanking(int board, Kind kind) {
    showBusyOverScreen();
    // Stored before the request, because the answer's handler takes the board from the session.
    session().leaderBoardIndex = board;
    session().leaderBoardLeadingTab = kind == kLeading;
    session().getTopPlayer(static_cast<std::int8_t>(board), kind);
}

}  // namespace leaderboard
}  // namespace pelvaro
