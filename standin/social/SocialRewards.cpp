#include "standin/social/SocialRewards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/net/wire/Packet.h"
#include "core/session/model/SocialCheck.h"
#include "core/session/model/Text.h"
#include "standin/Png.h"

namespace pelvaro::standin {
namespace {

constexpr std::int64_t kDayMillis = 86'400'000;
constexpr auto kCheck = "social.check";
constexpr auto kLiked = "social.liked";
constexpr auto kDay = "social.day";
constexpr auto kInvitedToday = "social.invitedToday";
/// The friends whom the account has invited, by the key the client knows them by.
constexpr auto kInvited = "social.invited";
constexpr std::int8_t kNoneLeft = -1;

bool wasInvited(const Account& account, const std::string& key) {
    const auto found = account.lists.find(kInvited);
    return found != account.lists.end() && std::ranges::count(found->second, key) > 0;
}

/// A smiling face on a coloured ground with rounded corners; the colours and the hair follow the friend's
/// number.
std::string friendPicture(int number) {
    static constexpr std::uint32_t kGrounds[] = {0x35599AFF, 0x0F8394FF, 0x6C2FB0FF,
                                                 0xC92A6EFF, 0x12805AFF, 0xE0661AFF};
    static constexpr std::uint32_t kShirts[] = {0xF6C445FF, 0xFFF3CFFF, 0xC4271EFF, 0x1F5FB8FF};
    static constexpr std::uint32_t kHairs[] = {0x2B1704FF, 0x5E2C10FF, 0x111111FF};
    const std::uint32_t ground = kGrounds[static_cast<std::size_t>(number) % std::size(kGrounds)];
    const std::uint32_t shirt = kShirts[static_cast<std::size_t>(number / 3) % std::size(kShirts)];
    const std::uint32_t hair = kHairs[static_cast<std::size_t>(number) % std::size(kHairs)];
    const bool longHair = number % 2 == 1;
    return paintPng(
        96,
        [=](double x, double y) -> std::uint32_t {
            constexpr std::uint32_t kSkin = 0xF6D2B0FF;
            constexpr double kCorner = 0.25;
            const double cx = std::max(std::abs(x) - (1 - kCorner), 0.0);
            const double cy = std::max(std::abs(y) - (1 - kCorner), 0.0);
            if (std::hypot(cx, cy) > kCorner) return 0;
            const double head = std::hypot(x / 0.9, y + 0.2);
            const bool hairRegion =
                std::hypot(x, y + 0.28) < 0.46 && (y < -0.38 || (longHair && std::abs(x) > 0.3 && y < 0.25));
            if (hairRegion) return hair;
            if (head < 0.4) {
                constexpr std::uint32_t kFeatures = 0x3B2314FF;
                const bool eye = std::hypot(std::abs(x) - 0.14, y + 0.2) < 0.045;
                const double smile = std::hypot(x, y + 0.16);
                if (eye || (smile > 0.15 && smile < 0.19 && y > -0.08 && std::abs(x) < 0.13))
                    return kFeatures;
                return kSkin;
            }
            if (std::pow(x / 0.75, 2) + std::pow((y - 1.05) / 0.6, 2) < 1) return shirt;
            return ground;
        },
        4);
}

}  // namespace

SocialRewards::SocialRewards(Server& server) : Feature(server) {
    server.on(Request::GetInvitedFacebookFriends,
              [this](Client& client, BufferReader& in) { answerQuery(client, in); });
    server.on(Request::RequestLikeFacebookBonus,
              [this](Client& client, BufferReader&) { rewardLike(client); });
    server.on(Request::SendInvitedFacebookFriendToServer,
              [this](Client& client, BufferReader& in) { rewardInvitations(client, in); });
    servePictures();
}

std::int8_t SocialRewards::invitationsLeft(Account& account) {
    const std::int64_t today = server_.now() / kDayMillis;
    if (std::exchange(account.numbers[kDay], today) != today) account.numbers[kInvitedToday] = 0;
    return account.numbers[kInvitedToday] >= kInvitationsPerDay ? kNoneLeft : 0;
}

void SocialRewards::answerQuery(Client& client, BufferReader& in) {
    Account& account = client.account();
    in.readString();  // the social id
    const std::vector<std::string> keys = readList(in, in.readByte(), &BufferReader::readString);
    const std::int8_t left = invitationsLeft(account);
    if (keys.empty()) {
        // The screen that asks without keys is the one that may report invitations next, with this check.
        const auto check = static_cast<std::int8_t>(server_.between(-100, 100));
        account.numbers[kCheck] = check;
        client.send(Packet(Event::InviteKey, check));
        return client.send(Packet(Event::InvitedFriends, left));
    }
    if (left == kNoneLeft) return client.send(Packet(Event::InvitedFriends, kNoneLeft));
    Packet out(Event::InvitedFriends, static_cast<std::int8_t>(keys.size()));
    for (const std::string& key : keys) out.byte(wasInvited(account, key) ? 0 : 1);
    client.send(out);
}

void SocialRewards::rewardLike(Client& client) {
    Account& account = client.account();
    if (std::exchange(account.numbers[kLiked], 1) != 0)
        return client.send(Packet(Event::DeviceAlreadyRewarded));
    account.addMoney(kLikeBonus);
    client.send(Packet(Event::LikeBonus));
}

void SocialRewards::rewardInvitations(Client& client, BufferReader& in) {
    Account& account = client.account();
    const std::int8_t answer = in.readByte();
    in.readString();  // the social id
    const int count = in.readByte();
    const bool checked = account.numbers.contains(kCheck) &&
                         answer == decode(static_cast<std::int8_t>(account.numbers[kCheck]));
    int valid = 0;
    invitationsLeft(account);
    for (int i = 0; i < count && in.isReadable(); ++i) {
        const std::string key = in.readString();
        const std::string returned = in.readString();
        if (!checked || returned.empty() || wasInvited(account, key)) continue;
        if (account.numbers[kInvitedToday] >= kInvitationsPerDay) continue;
        account.lists[kInvited].push_back(key);
        ++account.numbers[kInvitedToday];
        ++valid;
    }
    account.addMoney(static_cast<std::int64_t>(valid) * kInviteBonus);
    client.send(Packet(Event::InviteBonus, valid, invitationsLeft(account)));
}

void SocialRewards::servePictures() {
    server_.onWeb("/social/friends/*", [](const WebRequest& request) {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        return WebReply{friendPicture(leadingInteger(name)), "image/png"};
    });
}

}  // namespace pelvaro::standin
