/*
 * Serves the requests that change who an account belongs to and how it is entered. A guest's
 * social login finds, creates or links an account and then goes on to `SignIn::welcome`; a
 * signed-in client can ask for its options, move to an older account, rename, or change its
 * password. `rename` and `link` hold the checks and return the result byte that their callers
 * send. The flags `kMayRename` and `kNoOwnPassword` in `Account::numbers` decide what is still
 * open to the player, and using the right up erases the flag.
 */
#include "standin/account/AccountSetup.h"

#include <utility>

#include "core/session/model/Text.h"
#include "standin/Server.h"

namespace pelvaro::standin {

AccountSetup::AccountSetup(Server& server) : Feature(server), signIn_(server.find<SignIn>()) {
    server.onGuest(Request::SetupAccount, std::bind_front(&AccountSetup::serveSocialLogin, this));
    // A plain handler, since a table's settings share this id and are asked first.
    server.on(Request::SetupAccount, [this](Client& client, BufferReader& in) {
        const auto action = in.readAs<AccountAction>();
        if (action == AccountAction::Options) sendOptions(client);
        if (action == AccountAction::Link) moveToAccount(client, in);
        if (action == AccountAction::Rename)
            client.send(Packet(Event::AccountSetup, action, rename(client.account(), in.readString())));
    });
    server.on(Request::UpdatePassword, std::bind_front(&AccountSetup::changePassword, this));
}

bool AccountSetup::serveSocialLogin(Client& guest, BufferReader& in) {
    // Returns before anything is read, so the action byte is still there for the handler of
    // signed-in clients.
    if (guest.isSignedIn()) return false;
    const auto action = in.readAs<AccountAction>();
    // There is no network to ask whose token this is, so the token stands for the identity.
    const std::string socialId = in.readString();
    in.readString();  // the network's own number for the player
    if (in.hasOverrun()) return true;

    // The order matters. Linking comes before the lookup because it brings credentials to check. A
    // known identity is welcomed whatever other action came, so registering twice logs in instead
    // of making a second account.
    if (socialId.empty())
        guest.send(Packet(Event::AccountSetup, AccountAction::SocialUnverified));
    else if (action == AccountAction::Link)
        linkAtLogin(guest, socialId, in);
    else if (Account* account = findBySocialId(socialId))
        signIn_.welcome(guest, *account);
    else if (action == AccountAction::SocialRegister)
        registerSocially(guest, socialId, in);
    else
        guest.send(Packet(Event::AccountSetup, AccountAction::NewSocialAccount).string(""));
    return true;
}

void AccountSetup::registerSocially(Client& guest, const std::string& socialId, BufferReader& in) {
    Account& account = signIn_.createQuickAccount("banmoi");
    account.socialId = socialId;
    account.device = in.readString();
    guest.send(Packet(Event::AccountSetup, AccountAction::Link, Result::Done));
    signIn_.welcome(guest, account);
}

void AccountSetup::linkAtLogin(Client& guest, const std::string& socialId, BufferReader& in) {
    Account* account = signIn_.readCredentials(in);
    // `link` takes a null account and answers WrongCredentials, so Done means that the pointer
    // below is not null.
    const Result result = link(account, socialId);
    guest.send(Packet(Event::AccountSetup, AccountAction::Link, result));
    if (result == Result::Done) signIn_.welcome(guest, *account);
}

void AccountSetup::sendOptions(const Client& client) {
    Account& account = client.account();
    const bool givenPassword = account.numbers[SignIn::kNoOwnPassword] != 0;
    // Moving away is offered only from an account that was made for a social login and still has
    // its given password. Fresh from `registerSocially` all three flags are true.
    const bool mayLink = givenPassword && !account.socialId.empty();
    const bool mayRename = account.numbers[SignIn::kMayRename] != 0;
    client.send(Packet(Event::AccountSetup, AccountAction::Options).bytes(givenPassword, mayLink, mayRename));
}

// The player gives up the account that was made for their social login, for one that they had before.
void AccountSetup::moveToAccount(Client& client, BufferReader& in) {
    Account* older = signIn_.readCredentials(in);
    Account& current = client.account();
    // The id comes off the current account first, or `link` would find it there and answer
    // SocialIdTaken. Each refusal below puts it back.
    const std::string socialId = std::exchange(current.socialId, {});
    // Compared here because the current account has just lost its id, so `link` would accept it as
    // its own target.
    const Result result = older == &current ? Result::AlreadyLinked : link(older, socialId);
    if (result != Result::Done) {
        current.socialId = socialId;
        return client.send(Packet(Event::AccountSetup, AccountAction::Link, result));
    }
    // Signs in without `SignIn::welcome`, so no login reply goes out; the answer carries the older
    // account's money instead.
    server_.signIn(client, *older, Arrival::Login)
        .send(Packet(Event::AccountSetup, AccountAction::Link, result).int32(older->money));
}

void AccountSetup::changePassword(Client& client, BufferReader& in) {
    const std::string old = in.readString();
    const std::string password = in.readString();
    if (in.hasOverrun()) return;
    Account& account = client.account();
    // While the password is still the given one, the old one is not asked for. Erasing the flag
    // below makes it required from the next change on.
    if (account.numbers[SignIn::kNoOwnPassword] == 0 && old != account.password)
        return client.send(Packet(Event::WrongOldPassword));
    account.password = password;
    account.numbers.erase(SignIn::kNoOwnPassword);
    client.send(Packet(Event::PasswordChanged));
}

AccountSetup::Result AccountSetup::rename(Account& account, const std::string& name) {
    if (name.empty()) return Result::NameBlank;
    // One rename per account: only success erases the flag, so a refused name can be followed by
    // another try.
    if (account.numbers[SignIn::kMayRename] == 0 || !isInaTozAtoZ0to9or_(name) ||
        !isUsernameLengthValid(name))
        return Result::RenameNotAllowed;
    if (!isUserNameNotInProhibited(name)) return Result::NameProhibited;
    if (server_.accounts().find(name)) return Result::NameTaken;
    account.name = name;
    account.numbers.erase(SignIn::kMayRename);
    return Result::Done;
}

AccountSetup::Result AccountSetup::link(Account* account, const std::string& socialId) {
    if (!account) return Result::WrongCredentials;
    // Must come before the search, since an empty id would match the first account that has no
    // link.
    if (socialId.empty()) return Result::LinkNotAllowed;
    if (!account->socialId.empty()) return Result::AlreadyLinked;
    if (findBySocialId(socialId)) return Result::SocialIdTaken;
    account->socialId = socialId;
    return Result::Done;
}

Account* AccountSetup::findBySocialId(const std::string& socialId) {
    auto& accounts = server_.accounts().all();
    const auto found = std::ranges::find(accounts, socialId, &Account::socialId);
    return found == accounts.end() ? nullptr : &*found;
}

}  // namespace pelvaro::standin
