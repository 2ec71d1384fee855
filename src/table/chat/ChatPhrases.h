#pragma once

#include <optional>
#include <string_view>

#include "core/session/model/GameId.h"

/// What can be said with one tap. All of it travels as plain chat text, so every client must agree on it.
namespace pelvaro::chat {

inline constexpr int kPhraseCount = 15;
inline constexpr int kEmoticonCount = 40;

/// The last three depend on the game.
std::string_view phrase(int index, GameId game);
std::string_view emoticonCode(int index);
/// Only a message that is exactly a code, case included, is an emoticon.
std::optional<int> findEmoticon(std::string_view message);

}  // namespace pelvaro::chat
