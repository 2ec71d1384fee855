/*
 * Pays for a like and for invited friends, and serves the friends' portraits. The like flag, the
 * invited keys, the day's count and the last check all live in the account. A query without keys
 * must come before a report of invitations, since it issues the check that the report has to
 * answer. Both paths go through `invitationsLeft`, which starts the count afresh on a new day.
 */
#include "standin/social/SocialRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/net/wire/Packet.h"
#include "core/session/model/SocialCheck.h"
#include "core/session/model/Text.h"
#include "standin/Pictures.h"

namespace pelvaro::standin {
namespace {

// Dividing the server's time by this numbers the days, so a day changes at a multiple of 24 hours
// and not 24 hours after the first invitation.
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

/// One portrait for each given name of the practice account's friends, which it calls by them in turn.
constexpr int kFriendPortraits = 9;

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
    // Stores today and compares the day that stood there before, so the first call of a day clears
    // the count. The count must not be read before this has run.
    if (std::exchange(account.numbers[kDay], today) != today) account.numbers[kInvitedToday] = 0;
    // The result is a flag, not a remainder: 39 invitations today still give 0, and 40 give -1.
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
        // Replaces the check of an earlier query, so only the latest one counts.
        account.numbers[kCheck] = check;
        client.send(Packet(Event::InviteKey, check));
        return client.send(Packet(Event::InvitedFriends, left));
    }
    if (left == kNoneLeft) return client.send(Packet(Event::InvitedFriends, kNoneLeft));
    Packet out(Event::InvitedFriends, static_cast<std::int8_t>(keys.size()));
    // 1 marks a friend who can still be invited, in the order of the keys asked: for three keys of
    // which the second was invited, the packet holds 3, then 1, 0, 1.
    for (const std::string& key : keys) out.byte(wasInvited(account, key) ? 0 : 1);
    client.send(out);
}

void SocialRewards::rewardLike(Client& client) {
    Account& account = client.account();
    // Tests and sets the flag in one step, so a repeated request finds it set and is not paid.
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
    // Without the `contains` test, `operator[]` would create a check of 0 for an account that was
    // never given one, and an answer could match it.
    const bool checked = account.numbers.contains(kCheck) &&
                         answer == decode(static_cast<std::int8_t>(account.numbers[kCheck]));
    int valid = 0;
    // Called for its effect alone: the loop below must count against today, not an earlier day.
    invitationsLeft(account);
    for (int i = 0; i < count && in.isReadable(); ++i) {
        const std::string key = in.readString();
        const std::string returned = in.readString();
        // Both strings are read before a pair is skipped, or the next pair would start in the
        // wrong place. A key accepted earlier in this loop is already in the list, so a duplicate
        // in one report pays once.
        if (!checked || returned.empty() || wasInvited(account, key)) continue;
        if (account.numbers[kInvitedToday] >= kInvitationsPerDay) continue;
        account.lists[kInvited].push_back(key);
        ++account.numbers[kInvitedToday];
        ++valid;
    }
    // With 38 invitations made today and 5 new friends reported, 2 are accepted, 500 is paid and
    // the answer carries -1.
    account.addMoney(static_cast<std::int64_t>(valid) * kInviteBonus);
    client.send(Packet(Event::InviteBonus, valid, invitationsLeft(account)));
}

void SocialRewards::servePictures() {
    server_.onWeb("/social/friends/*", [](const WebRequest& request) {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        // The remainder maps any number from 0 up to one of the nine portraits: 12 gives
        // social_friend_3.png.
        return pictureReply(fmt::format("social_friend_{}.png", leadingInteger(name) % kFriendPortraits));
    });
}

}  // namespace pelvaro::standin
