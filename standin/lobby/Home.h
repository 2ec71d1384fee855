#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// The main screen: the profile summary, the hot news and the notices.
class Home : public Feature {
public:
    /// A key of `Account::numbers` that the mail service keeps up to date.
    static constexpr auto kUnreadMail = "mail.unread";

    explicit Home(Server& server);

private:
    void sendProfile(Client& client);
    void listNotices(const Client& client);
    void servePages();
};

}  // namespace pelvaro::standin
