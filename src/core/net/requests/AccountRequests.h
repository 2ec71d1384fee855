/*
 * Gives each account request a type whose constructor fixes the request code and the number, order
 * and width of its values. The structs add no state of their own; they hand everything to a base
 * constructor. Connecting commands put a failure text in front of the request code, while the
 * other bases start with the code itself. Several types share Request::SetupAccount and differ by
 * the AccountAction that follows it.
 */
#pragma once

#include "core/net/Command.h"

namespace pelvaro {

// All three parameters are string views, so the compiler does not catch swapped arguments. The
// failure text is the same as that of LoginFacebookCommand and does not tell the two apart.
struct LoginCommand : ConnectingNetworkCommand {
    LoginCommand(std::string_view name, std::string_view password, std::string_view clientInfo)
        : ConnectingNetworkCommand("Cannot connect to server for login...", Request::Login, name, password,
                                   clientInfo) {}
};

// Begins with the same three values as a login, then adds the provider id, the MAC address and the
// sub-provider.
struct RegisterCommand : ConnectingNetworkCommand {
    RegisterCommand(std::string_view name, std::string_view password, std::string_view clientInfo,
                    std::int32_t providerId, std::string_view macAddress, std::string_view subProvider)
        : ConnectingNetworkCommand("Cannot connect to server for register...", Request::Register, name,
                                   password, clientInfo, providerId, macAddress, subProvider) {}
};

// The second value is a client id, not the client info that login and registration pass.
struct ForgotPasswordCommand : ConnectingNetworkCommand {
    ForgotPasswordCommand(std::string_view name, std::string_view clientId)
        : ConnectingNetworkCommand("Cannot connect to server for request forgot password...",
                                   Request::ForgotPassword, name, clientId) {}
};

/// Here and in the next two, `first` and `second` are the values of the social network's login report.
struct LoginFacebookCommand : ConnectingNetworkCommand {
    LoginFacebookCommand(std::string_view first, std::string_view second, std::string_view clientInfo,
                         std::int32_t providerId, std::string_view macAddress, std::string_view subProvider)
        : ConnectingNetworkCommand("Cannot connect to server for login...", Request::SetupAccount,
                                   AccountAction::SocialLogin, first, second, clientInfo, providerId,
                                   macAddress, subProvider) {}
};

// Carries the same values in the same order as LoginFacebookCommand. Only the action and the base
// differ, and this base takes no failure text.
struct RegisterFacebookCommand : RedoableNetworkCommand {
    RegisterFacebookCommand(std::string_view first, std::string_view second, std::string_view clientInfo,
                            std::int32_t providerId, std::string_view macAddress,
                            std::string_view subProvider)
        : RedoableNetworkCommand(Request::SetupAccount, AccountAction::SocialRegister, first, second,
                                 clientInfo, providerId, macAddress, subProvider) {}
};

// Name and password go between the two report values and the client info, and there are no
// provider values.
struct LinkFacebookCommand : RedoableNetworkCommand {
    LinkFacebookCommand(std::string_view first, std::string_view second, std::string_view name,
                        std::string_view password, std::string_view clientInfo)
        : RedoableNetworkCommand(Request::SetupAccount, AccountAction::Link, first, second, name, password,
                                 clientInfo) {}
};

// The action may be followed by no, one or two strings. An absent string is left out rather than
// passed as an empty one, so the number of values varies: two strings make three values after the
// request code, none makes one. Nothing here checks that the action fits the constructor chosen.
struct SetupAccountCommand : RedoableNetworkCommand {
    explicit SetupAccountCommand(AccountAction action)
        : RedoableNetworkCommand(Request::SetupAccount, action) {}
    SetupAccountCommand(AccountAction action, std::string_view name)
        : RedoableNetworkCommand(Request::SetupAccount, action, name) {}
    SetupAccountCommand(AccountAction action, std::string_view name, std::string_view password)
        : RedoableNetworkCommand(Request::SetupAccount, action, name, password) {}
};

// The old password goes first; both have the same type, so a swap would compile.
struct UpdatePasswordCommand : NetworkCommand {
    UpdatePasswordCommand(std::string_view oldPassword, std::string_view newPassword)
        : NetworkCommand(Request::UpdatePassword, oldPassword, newPassword) {}
};

/// Logs the session's player in again, at the session's game, room and table.
struct MakeNewConnectionCommand : ConnectingNetworkCommand {
    MakeNewConnectionCommand();
};

/// Resumes the session's player at the table where the server still seats them.
struct ReconnectSessionCommand : ConnectingNetworkCommand {
    ReconnectSessionCommand();
};

struct PingMessageCommand : NetworkCommand {
    PingMessageCommand() : NetworkCommand(Request::PingMessage) {}
};

}  // namespace pelvaro
