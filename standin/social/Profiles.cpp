#include "standin/social/Profiles.h"

#include "core/net/wire/Packet.h"
#include "core/session/model/Money.h"
#include "standin/account/SignIn.h"
#include "standin/table/Records.h"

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

std::string textOr(const Account& account, const char* key, const std::string& fallback) {
    const auto found = account.texts.find(key);
    return found != account.texts.end() ? found->second : fallback;
}

const About& aboutOf(const Account& account) {
    return kAbouts[static_cast<std::size_t>(account.id) % std::size(kAbouts)];
}

/// The rank of one who has no win in the game: unranked.
constexpr int kUnranked = 1'000'001;

/// The account's own record in each game that it has played, ranked by wins among every account.
void writeRecords(Packet& out, const Account& account, const Accounts& accounts) {
    for (int id = 0; id < kGameIdCount; ++id) {
        const auto game = static_cast<GameId>(id);
        if (!isValidGameId(game)) continue;
        const GameRecord record = recordOf(account, game);
        if (record.played == 0) continue;
        const auto ahead = std::ranges::count_if(
            accounts.all(), [&](const Account& other) { return recordOf(other, game).wins > record.wins; });
        const auto wins = static_cast<int>(std::min<std::int64_t>(record.wins, INT32_MAX));
        // A screen reads the games less the wins as losses: drawn games are left out of those sent.
        out.byte(game)
            .int32(wins)
            .int32(static_cast<int>(std::min<std::int64_t>(record.played - record.draws, INT32_MAX)))
            .int32(clampMoney(record.earned))
            .int32(clampMoney(record.best))
            .int32(levelPercentOf(record))
            .int32(levelOf(record))
            .int32(record.wins > 0 ? static_cast<int>(ahead) : kUnranked)
            // Every win counts for the first badge; the stand-in tells no special kinds of win apart.
            .int32(wins)
            .int32(0)
            .int32(0);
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
    if (const Account* account = server_.accounts().find(in.readString()))
        writeRecords(out, *account, server_.accounts());
    client.send(out);
}

}  // namespace pelvaro::standin
