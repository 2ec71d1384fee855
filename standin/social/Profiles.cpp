#include "standin/social/Profiles.h"

#include "core/net/wire/Packet.h"
#include "standin/account/SignIn.h"

namespace pelvaro::standin {
namespace {

struct About {
    const char* alias;
    std::int8_t gender;
    const char* address;
};

// What the computer players tell about themselves, picked by account id.
constexpr About kAbouts[] = {
    {"Mèo con", 1, "Cần Thơ"},       {"Vua bài", 0, "Hà Nội"},
    {"Cô Ba", 1, "TP Hồ Chí Minh"},  {"", 0, "Đà Nẵng"},
    {"Hoa sen", 1, "Huế"},           {"Tay to", 0, ""},
    {"Cao thủ mạn", 0, "Hải Phòng"}, {"", 2, "Nha Trang"},
};

/// The games that computer players have records in, and how strong they are at each.
constexpr GameId kPlayedGames[] = {GameId::TLMN,  GameId::Phom, GameId::Xam,    GameId::Maubinh,
                                   GameId::Poker, GameId::Chan, GameId::Cotuong};

std::string textOr(const Account& account, const char* key, const std::string& fallback) {
    const auto found = account.texts.find(key);
    return found != account.texts.end() ? found->second : fallback;
}

const About& aboutOf(const Account& account) {
    return kAbouts[static_cast<std::size_t>(account.id) % std::size(kAbouts)];
}

/// Records that follow from the account alone, so every run shows the same.
void writeRecords(Packet& out, const Account& account) {
    const int games = account.computer ? 4 + account.id % 4 : 2;
    for (int g = 0; g < games; ++g) {
        const GameId game = kPlayedGames[static_cast<std::size_t>(account.id + g) % std::size(kPlayedGames)];
        const int played = account.level * (37 + 11 * g) + account.id * 3;
        const int wins = played * (40 + (account.id * 7 + g * 13) % 25) / 100;
        const int best = 5'000 * account.level + 1'000 * g;
        out.byte(game)
            .int32(wins)
            .int32(played)
            .int32(wins * 1'200)
            .int32(best)
            .int32((account.id * 17 + g * 29) % 100)
            .int32(account.level / 3 + g)
            .int32(account.computer ? (account.id * 31 + g * 7) % 500 : 1'000'000)
            .int32(wins)
            .int32(wins / 12)
            .int32(wins / 30);
    }
}

}  // namespace

Profiles::Profiles(Server& server) : Feature(server) {
    server.on(Request::GetAllProfile, [this](Client& client, BufferReader& in) { sendProfile(client, in); });
    server.on(Request::UpdateProfile, [this](Client& client, BufferReader& in) { update(client, in); });
    server.on(Request::GetPlayerAchievement,
              [this](Client& client, BufferReader& in) { sendAchievements(client, in); });
}

void Profiles::sendProfile(Client& client, BufferReader& in) {
    const Account* found = server_.accounts().find(in.readString());
    Account empty;
    const Account& account = found ? *found : empty;
    const About& about = account.computer ? aboutOf(account) : About{"", 0, ""};
    const auto gender = account.numbers.contains(kGender) ? account.numbers.at(kGender) : about.gender;
    Packet out(Event::Profile);
    out.int32(account.money)
        .byte(account.avatar)
        .string(textOr(account, kAlias, about.alias))
        .byte(gender)
        .string(textOr(account, kEmail, account.computer ? account.name + "@thu.vn" : ""))
        .int64(0)
        .string(textOr(account, kAddress, about.address))
        .string("");
    // Only the player's own profile offers the rename and the link.
    if (found == &client.account()) {
        const auto has = [&](const char* key) {
            const auto number = account.numbers.find(key);
            return number != account.numbers.end() && number->second != 0;
        };
        out.bytes(has(SignIn::kMayRename), account.socialId.empty());
    }
    client.send(out);
}

void Profiles::update(Client& client, BufferReader& in) {
    Account& account = client.account();
    account.texts[kAlias] = in.readString();
    account.numbers[kGender] = in.readByte();
    account.texts[kEmail] = in.readString();
    in.readInt64();
    account.texts[kAddress] = in.readString();
    in.readString();
    client.send(Packet(Event::ProfileUpdated));
}

void Profiles::sendAchievements(Client& client, BufferReader& in) {
    Packet out(Event::Achievements);
    if (const Account* account = server_.accounts().find(in.readString())) writeRecords(out, *account);
    client.send(out);
}

}  // namespace pelvaro::standin
