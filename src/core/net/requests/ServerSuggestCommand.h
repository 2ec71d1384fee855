#pragma once

#include <functional>
#include <string>

#include "core/net/Command.h"

namespace pelvaro {

class BitmapToast;

/// The client's half of the suggestion exchange, and the vocabulary of both halves.
struct ServerSuggestCommand : RedoableNetworkCommand {
    // The first byte of the request and of `Event::ServerSuggest`.
    static constexpr std::int8_t EVENT_SERVER_REQUEST_WEBVIEW = 0;
    static constexpr std::int8_t EVENT_SERVER_REQUEST_TO_OPEN_SERVER_SUGGESTS = 1;
    static constexpr std::int8_t EVENT_CLIENT_REQUEST_CHANGE_NAME = 2;
    static constexpr std::int8_t EVENT_CLIENT_REQUEST_CHANGE_NAME_RETURN = 3;
    static constexpr std::int8_t EVENT_CLIENT_REQUEST_LINK_FB = 4;
    static constexpr std::int8_t EVENT_CLIENT_REQUEST_LINK_FB_RETURN = 5;
    static constexpr std::int8_t SERVER_REQUEST_SEND_CONFIG = 6;
    static constexpr std::int8_t SERVER_REQUEST_APPLY_SEGMENT = 7;

    // The outcome of a rename or a link.
    static constexpr std::int8_t RESULT_SUCCESS = 1;
    static constexpr std::int8_t RESULT_FB_LINKED = 3;
    static constexpr std::int8_t RESULT_PLAYER_LINKED = 4;
    static constexpr std::int8_t RESULT_NAME_BLANK = 7;
    static constexpr std::int8_t RESULT_NAME_UNAVAILABLE = 8;
    static constexpr std::int8_t RESULT_NAME_PROHIBITED = 9;
    static constexpr std::int8_t RESULT_NAME_EXISTING = 10;

    ServerSuggestCommand(std::int8_t kind, std::string_view text)
        : RedoableNetworkCommand(Request::ServerSuggest, kind, text) {}

    /// The answer does not repeat the name, so it is kept for `getSentName`.
    static void sendRenameCommand(const std::string& name);
    static void sendFBLinkCommand(const std::string& socialValue);
    static std::string getSentName();
    static void resetSentName();

    /// Whoever waits for an outcome assigns one of these, and the screen calls it with its toast instead of
    /// reporting the outcome itself.
    using ResultCallback = std::function<void(BitmapToast& toast, int result)>;
    static ResultCallback& onRenameDoneCallback();
    static ResultCallback& onFBLinkDoneCallback();
};

}  // namespace pelvaro
