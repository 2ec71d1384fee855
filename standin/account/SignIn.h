#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standin/Client.h"
#include "standin/Feature.h"

namespace pelvaro::standin {

/// What the login reply says besides the account and the table it sits at.
struct Welcome {
    /// 1 shows the news of the top-up bonus; -1 and -2 hide payments.
    int loginType = 0;
    /// The kind of top-up bonus on offer.
    int bonus = 0;
    /// Soccer and lottery betting.
    std::uint64_t featureMask = 0b11;
    /// Empty for the client's own order.
    std::vector<GameId> icons;
};

/// Logging in, registering, recovering a password, and resuming on a new connection.
class SignIn : public Feature {
public:
    /// Keys of `Account::numbers`, set while the account has the name or the password that it was given.
    static constexpr auto kMayRename = "account.mayRename";
    static constexpr auto kNoOwnPassword = "account.noOwnPassword";

    explicit SignIn(Server& server);

    /// `adjust` runs before each login reply; it may change the account too.
    void beforeWelcome(std::function<void(Account&, Welcome&)> adjust);
    /// Signs `guest` in and sends the login reply.
    void welcome(Client& guest, Account& account);
    /// An account under a free name that starts with `stem`, with a password nobody would guess.
    Account& createQuickAccount(const std::string& stem);
    std::string freeName(const std::string& stem);

    /// Reads a name and a password; null unless they match an account.
    Account* readCredentials(BufferReader& in);

private:
    void logIn(Client& client, BufferReader& in);
    void registerAccount(Client& client, BufferReader& in);
    void recoverPassword(Client& client, BufferReader& in);
    void resume(Client& client, BufferReader& in, Arrival arrival);

    std::vector<std::function<void(Account&, Welcome&)>> adjustments_;
};

}  // namespace pelvaro::standin
