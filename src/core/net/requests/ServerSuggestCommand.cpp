/*
 * Sends the rename and link requests and keeps what their outcomes will need: the sent name goes
 * into the settings store, and the two callbacks sit in a `SuggestCallbacks` obtained through
 * `service`.
 */
#include "core/net/requests/ServerSuggestCommand.h"

#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

constexpr const char* kSentNameKey = "SS_LAST_RENAME_KEY";

struct SuggestCallbacks {
    ServerSuggestCommand::ResultCallback renameDone;
    ServerSuggestCommand::ResultCallback linkDone;
};

}  // namespace

void ServerSuggestCommand::sendRenameCommand(const std::string& name) {
    // Stored before sending, so the name is already there when the answer comes.
    SettingsStore::getInstance().setString(kSentNameKey, name);
    send<ServerSuggestCommand>(EVENT_CLIENT_REQUEST_CHANGE_NAME, name);
}

void ServerSuggestCommand::sendFBLinkCommand(const std::string& socialValue) {
    send<ServerSuggestCommand>(EVENT_CLIENT_REQUEST_LINK_FB, socialValue);
}

std::string ServerSuggestCommand::getSentName() {
    return SettingsStore::getInstance().getString(kSentNameKey);
}

void ServerSuggestCommand::resetSentName() {
    SettingsStore::getInstance().setString(kSentNameKey, "");
}

// Returned by reference so that a caller can assign it. A `std::function` with no target throws
// when called, so test it first.
ServerSuggestCommand::ResultCallback& ServerSuggestCommand::onRenameDoneCallback() {
    return service<SuggestCallbacks>().renameDone;
}

ServerSuggestCommand::ResultCallback& ServerSuggestCommand::onFBLinkDoneCallback() {
    return service<SuggestCallbacks>().linkDone;
}

}  // namespace pelvaro
