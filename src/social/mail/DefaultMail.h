#pragma once

#include <cstdint>
#include <string>

#include "engine/Tracked.h"

namespace pelvaro {

/// One in-game mail. A list entry carries no content; an opened mail carries everything.
struct DefaultMail {
    std::string title;
    std::string content;
    std::string sender;
    std::string receiver;
    std::string id;
    /// Seconds since 1970 in a list; as the server sent it for an opened mail.
    std::uint64_t time = 0;
    bool read = false;

    static DefaultMail create(std::string id, std::uint64_t time, std::string title, std::string content,
                              std::string sender, std::string receiver, bool read) {
        return {std::move(title),
                std::move(content),
                std::move(sender),
                std::move(receiver),
                std::move(id),
                time,
                read};
    }
};

/// How the mailbox reports the detail dialog's buttons.
class IMailboxView : public virtual Tracked {
public:
    virtual void sendMail(const std::string& /*to*/, const std::string& /*title*/,
                          const std::string& /*content*/) {}
    virtual void deleteMail(const std::string& /*id*/) {}
    virtual void onSelectedForward(const DefaultMail& /*mail*/) {}
    virtual void onSelectedReply(const DefaultMail& /*mail*/) {}
};

}  // namespace pelvaro
