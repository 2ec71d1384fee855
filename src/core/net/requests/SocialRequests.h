/*
 * Builds the requests for friends, mail, profiles, achievements, leaderboards and invitations.
 * Most types only choose a request id and pass their arguments to the base class in the order the
 * server is to read them. Players are addressed by name and mails by a text id, while boards,
 * kinds and tasks are single bytes. The two invitation requests that carry lists have their
 * constructors defined out of line, because their lists need a count in front.
 */
#pragma once

#include <string>
#include <vector>

#include "core/net/Command.h"

namespace pelvaro {

struct FriendRequestCommand : NetworkCommand {
    explicit FriendRequestCommand(std::string_view playerName)
        : NetworkCommand(Request::FriendRequest, playerName) {}
};

struct FriendRequestAcceptCommand : RedoableNetworkCommand {
    explicit FriendRequestAcceptCommand(std::string_view playerName)
        : RedoableNetworkCommand(Request::FriendRequestAccept, playerName) {}
};

struct FriendRequestRejectCommand : RedoableNetworkCommand {
    explicit FriendRequestRejectCommand(std::string_view playerName)
        : RedoableNetworkCommand(Request::FriendRequestReject, playerName) {}
};

struct FriendSearchByUsernameCommand : RedoableNetworkCommand {
    explicit FriendSearchByUsernameCommand(std::string_view name)
        : RedoableNetworkCommand(Request::FriendSearchByUsername, name) {}
};

struct GetFriendCommand : RedoableNetworkCommand {
    GetFriendCommand() : RedoableNetworkCommand(Request::GetFriend) {}
};

struct RemoveFriendCommand : RedoableNetworkCommand {
    explicit RemoveFriendCommand(std::string_view playerName)
        : RedoableNetworkCommand(Request::RemoveFriend, playerName) {}
};

struct GetInboxMailsCommand : RedoableNetworkCommand {
    GetInboxMailsCommand() : RedoableNetworkCommand(Request::GetInboxMails) {}
};

struct GetOutboxMailsCommand : RedoableNetworkCommand {
    GetOutboxMailsCommand() : RedoableNetworkCommand(Request::GetOutboxMails) {}
};

// The id is text, as it is in `DeleteMailCommand`, so it goes out with a 2-byte length rather than
// as a number.
struct GetMailCommand : RedoableNetworkCommand {
    explicit GetMailCommand(std::string_view mailId) : RedoableNetworkCommand(Request::GetMail, mailId) {}
};

struct SendMailCommand : RedoableNetworkCommand {
    // All three parameters have the same type, so a swapped pair still compiles; keep the order
    // title, body, recipient.
    SendMailCommand(std::string_view title, std::string_view body, std::string_view recipient)
        : RedoableNetworkCommand(Request::SendMail, title, body, recipient) {}
};

struct DeleteMailCommand : RedoableNetworkCommand {
    explicit DeleteMailCommand(std::string_view mailId)
        : RedoableNetworkCommand(Request::DeleteMail, mailId) {}
};

struct GetAllProfileCommand : RedoableNetworkCommand {
    explicit GetAllProfileCommand(std::string_view playerName)
        : RedoableNetworkCommand(Request::GetAllProfile, playerName) {}
};

/// Two of its fields have no box on the profile, and always carry the same values.
struct UpdateProfileCommand : NetworkCommand {
    // The email is followed by eight zero bytes, and the address by the text "mood". The zero is
    // spelled `std::int64_t{0}` because a plain `0` is an `int` and would go out in 4 bytes, so
    // the address would start 4 bytes too early.
    UpdateProfileCommand(std::string_view alias, std::int8_t gender, std::string_view email,
                         std::string_view address)
        : NetworkCommand(Request::UpdateProfile, alias, gender, email, std::int64_t{0}, address, "mood") {}
};

struct GetPlayerAchievementCommand : RedoableNetworkCommand {
    explicit GetPlayerAchievementCommand(std::string_view playerName)
        : RedoableNetworkCommand(Request::GetPlayerAchievement, playerName) {}
};

struct GetDailyAchievementListCommand : RedoableNetworkCommand {
    GetDailyAchievementListCommand() : RedoableNetworkCommand(Request::GetDailyAchievementList) {}
};

struct RequestDailyAchievementBonusCommand : RedoableNetworkCommand {
    explicit RequestDailyAchievementBonusCommand(std::int8_t taskId)
        : RedoableNetworkCommand(Request::RequestDailyAchievementBonus, taskId) {}
};

/// `board` is an index into the table of leaderboards, not a game id.
struct GetTopPlayerCommand : RedoableNetworkCommand {
    // Both fields are single bytes of the same type, so swapped arguments compile. Board 2 with
    // kind 1 goes out as the bytes 2, 1.
    GetTopPlayerCommand(std::int8_t board, std::int8_t kind)
        : RedoableNetworkCommand(Request::GetTopPlayer, board, kind) {}
};

struct GetTopRichestCommand : RedoableNetworkCommand {
    GetTopRichestCommand() : RedoableNetworkCommand(Request::GetTopRichest) {}
};

struct GetChampionListCommand : RedoableNetworkCommand {
    GetChampionListCommand() : RedoableNetworkCommand(Request::GetChampionList) {}
};

struct RequestLikeFacebookBonusCommand : NetworkCommand {
    RequestLikeFacebookBonusCommand() : NetworkCommand(Request::RequestLikeFacebookBonus) {}
};

struct GetInvitedFacebookFriends : RedoableNetworkCommand {
    // The keys follow `socialId` with one count byte in front: "ab" and "cde" take 1 + 4 + 5 = 10
    // bytes.
    GetInvitedFacebookFriends(std::string_view socialId, const std::vector<std::string>& friendKeys);
};

/// `invitations[i]` is what the social network returned for the friend `friendKeys[i]`.
struct SendInvitedFacebookFriendToServerCommand : RedoableNetworkCommand {
    // The lists should have equal lengths, as entries past the end of the shorter one are not
    // sent. The packet copies the texts, so the arguments need only outlive the construction.
    SendInvitedFacebookFriendToServerCommand(std::string_view socialId,
                                             const std::vector<std::string>& invitations,
                                             const std::vector<std::string>& friendKeys,
                                             std::int8_t checkAnswer);
};

}  // namespace pelvaro
