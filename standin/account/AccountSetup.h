#pragma once

#include "standin/account/SignIn.h"

namespace pelvaro::standin {

/// An account's name, its password and its link to the social network, and logging in through that link.
class AccountSetup : public Feature {
public:
    /// The result byte of the answers.
    enum class Result : std::int8_t {
        Done = 1,
        SocialIdTaken = 3,
        AlreadyLinked = 4,
        LinkNotAllowed = 5,
        WrongCredentials = 6,
        NameBlank = 7,
        RenameNotAllowed = 8,
        NameProhibited = 9,
        NameTaken = 10,
    };

    explicit AccountSetup(Server& server);

    Result rename(Account& account, const std::string& name);
    /// Null is an account whose credentials were wrong.
    Result link(Account* account, const std::string& socialId);

private:
    bool serveSocialLogin(Client& guest, BufferReader& in);
    void registerSocially(Client& guest, const std::string& socialId, BufferReader& in);
    void linkAtLogin(Client& guest, const std::string& socialId, BufferReader& in);
    void sendOptions(const Client& client);
    void moveToAccount(Client& client, BufferReader& in);
    void changePassword(Client& client, BufferReader& in);
    Account* findBySocialId(const std::string& socialId);

    SignIn& signIn_;
};

}  // namespace pelvaro::standin
