#pragma once

#include <string>

namespace pelvaro {

class IConfirmDialogView;
class Node;

namespace lobby {

/// The code under which the logout question is answered.
inline constexpr int kLogoutQuestion = 22;

void askToLogOut(Node& parent, IConfirmDialogView& view);
/// Hangs up and returns to the login screen.
void logOut();

/// Opens a question on `parent` that `view` hears the answer to.
void ask(Node& parent, const std::string& text, IConfirmDialogView& view, int code);

}  // namespace lobby
}  // namespace pelvaro
