#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// In-game mail between accounts. A new player finds a welcome from the administrators and a note from a
/// friend; a computer player answers a mail soon after it arrives.
class Mail : public Feature {
public:
    explicit Mail(Server& server);
    void onArrived(Client& client, Arrival arrival) override;

    struct Letter {
        std::string id;
        std::int64_t millis = 0;
        std::string sender;
        std::string receiver;
        std::string title;
        std::string content;
        bool read = false;
    };
    /// Puts the letter in the receiver's inbox and, unless it comes from the administrators, a copy in the
    /// sender's outbox.
    void deliver(Account& receiver, Account* sender, Letter letter);

private:
    void listInbox(Client& client);
    void listOutbox(Client& client);
    void open(Client& client, const std::string& id);
    void sendMail(Client& client, BufferReader& in);
    void remove(Client& client, const std::string& id);
};

}  // namespace pelvaro::standin
