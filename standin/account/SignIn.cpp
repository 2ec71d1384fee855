/*
 * Turns credentials into a signed-in client. Logging in and registering end in `welcome`, which
 * signs the guest in, lets the adjusters change the details and sends the login reply; `resume`
 * signs in without that reply. `readCredentials` is the one check of name and password, used by
 * other features as well. Quick accounts get a free name and a made-up password, and two flags in
 * `Account::numbers` record that neither is the player's own choice.
 */
#include "standin/account/SignIn.h"

#include <fmt/format.h>

#include "standin/Server.h"

namespace pelvaro::standin {
namespace {

constexpr int kAllowKickItem = 26;

// Seven bits to a byte, lowest first, with the high bit set on all but the last: 300 goes out as
// 0xAC 0x02, and 3 as a single byte.
void writeBase128(Packet& out, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) out.byte(value | 0x80);
    out.byte(value);
}

/// The client asks for an account under a name of the server's choice with "_1" or "_2".
bool isQuickName(const std::string& name) {
    return name == "_1" || name == "_2";
}

}  // namespace

SignIn::SignIn(Server& server) : Feature(server) {
    const auto onAnybody = [&](Request request, const Server::Handler& handler) {
        // Returning true marks the request as served, whether or not the client is signed in.
        server.onGuest(request,
                       [handler](Client& client, BufferReader& in) { return handler(client, in), true; });
    };
    onAnybody(Request::Login, std::bind_front(&SignIn::logIn, this));
    onAnybody(Request::Register, std::bind_front(&SignIn::registerAccount, this));
    onAnybody(Request::ForgotPassword, std::bind_front(&SignIn::recoverPassword, this));
    onAnybody(Request::ReconnectSession,
              [this](Client& c, BufferReader& in) { resume(c, in, Arrival::Reconnect); });
    onAnybody(Request::MakeNewConnection,
              [this](Client& c, BufferReader& in) { resume(c, in, Arrival::NewConnection); });
}

void SignIn::beforeWelcome(std::function<void(Account&, Welcome&)> adjust) {
    adjustments_.push_back(std::move(adjust));
}

void SignIn::welcome(Client& guest, Account& account) {
    // Signing in comes first, because the table details below are read from the client that it
    // returns.
    const Client& client = server_.signIn(guest, account, Arrival::Login);
    Welcome details;
    // Runs before the reply is written, so that money an adjuster gives is in the balance sent.
    for (const auto& adjust : adjustments_) adjust(account, details);

    Packet reply(Event::LoginSuccess);
    reply.byte(details.loginType).byte(details.bonus).int32(account.money);
    // A quick account's password was made here, so this reply is how its client learns it.
    reply.byte(account.owns(kAllowKickItem, server_.now())).string(account.name).string(account.password);
    const bool seated = client.isAtTable() && client.game && client.room && client.table;
    reply.byte(0).byte(seated);
    if (seated) reply.bytes(*client.game, *client.room, *client.table);
    writeBase128(reply, details.featureMask);
    client.send(reply.byte(details.icons.size()).put(details.icons));
}

Account& SignIn::createQuickAccount(const std::string& stem) {
    // Leaves out i, l, o, 0 and 1, which are easily mistaken for one another.
    constexpr std::string_view kLetters = "abcdefghjkmnpqrstuvwxyz23456789";
    std::string password(10, ' ');
    for (char& letter : password) letter = kLetters[server_.between(0, kLetters.size() - 1)];
    Account& account = server_.accounts().create(freeName(stem), password);
    account.numbers[kMayRename] = 1;
    account.numbers[kNoOwnPassword] = 1;
    return account;
}

std::string SignIn::freeName(const std::string& stem) {
    constexpr std::size_t kLongestStem = 15;
    // Starts at a random number and counts up until a name is free: if "khach1234" is taken,
    // "khach1235" is next. With four digits the name has at most 19 characters.
    for (int number = server_.between(1000, 8999);; ++number) {
        std::string name = fmt::format("{}{}", stem.substr(0, kLongestStem), number);
        if (!server_.accounts().find(name)) return name;
    }
}

Account* SignIn::readCredentials(BufferReader& in) {
    // Both strings are read even when the name is unknown, so the reader stands past them for what
    // follows. Computer players' accounts are never matched.
    Account* account = server_.accounts().find(in.readString());
    const std::string password = in.readString();
    return account && !account->computer && account->password == password && !in.hasOverrun() ? account
                                                                                              : nullptr;
}

void SignIn::logIn(Client& client, BufferReader& in) {
    if (Account* account = readCredentials(in))
        welcome(client, *account);
    else
        client.send(Packet(Event::LoginFailure));
}

void SignIn::registerAccount(Client& client, BufferReader& in) {
    const std::string name = in.readString();
    const std::string password = in.readString();
    const std::string clientInfo = in.readString();
    if (in.hasOverrun()) return;
    // The refusal brings a free name made from the wanted one, such as "abc4321" for "abc"; for an
    // empty name it is digits alone.
    if (name.empty() || server_.accounts().find(name))
        return client.send(Packet(Event::NameTaken).byte(true).string(freeName(name)));
    Account& account =
        isQuickName(name) ? createQuickAccount("khach") : server_.accounts().create(name, password);
    account.device = clientInfo;
    welcome(client, account);
}

// A password goes back only to the device that registered it, whose client info held the same id.
void SignIn::recoverPassword(Client& client, BufferReader& in) {
    const Account* account = server_.accounts().find(in.readString());
    const std::string clientId = in.readString();
    // An empty id has to be refused, since it would be found in any client info.
    if (account && !clientId.empty() && account->device.find(clientId) != std::string::npos)
        client.send(Packet(Event::ForgotPasswordSuccess).string(account->password));
    else
        client.send(Packet(Event::ForgotPasswordFailure));
}

void SignIn::resume(Client& client, BufferReader& in, Arrival arrival) {
    Account* account = readCredentials(in);
    if (!account) return client.send(Packet(Event::SessionExpired));
    const Client& player = server_.signIn(client, *account, arrival);
    // Only a client on a new connection is told to repeat its last request; after a reconnect
    // nothing is sent here.
    if (arrival == Arrival::NewConnection) player.send(Packet(Event::RedoLastRequest));
}

}  // namespace pelvaro::standin
