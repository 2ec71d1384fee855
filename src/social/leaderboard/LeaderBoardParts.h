#pragma once

#include <string>

#include "core/session/model/GameId.h"
#include "engine/Label.h"

namespace pelvaro {

class SessionManager;
class TableView;

/// Whether the lobby offers this game, so that its board is listed; the boards of no game always are.
bool canShow(GameId game);

/// What the leaderboard screen and its two layers share.
namespace leaderboard {

inline constexpr Color kOrange{255, 165, 40};
/// Ranking kinds, as the server names them.
enum Kind : std::int8_t { kRising = 1, kLeading = 2 };

SessionManager& session();
float headerHeight();
Size rowSize();
float iconSize();
/// A sixteenth of the window below the header's bottom edge.
Placed<Label> addTitle(Node& parent, const std::string& text);
Ref<TableView> addList(Node& parent);
/// "Chơi " on the board of games played, "Thắng " on the others.
const char* scoreWord(int board);
/// Over the running screen.
void showBusyOverScreen();
/// Shows the busy indicator over the screen and asks for the ranking, remembering the board and its kind.
void askForRanking(int board, Kind kind);

}  // namespace leaderboard
}  // namespace pelvaro
