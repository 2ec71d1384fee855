#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// Takes make-believe payments, each once: the receipts of the practice store, and any scratch card whose
/// code is 12 to 15 digits. The first digit, 1 to 6, picks the card's face value from 10.000 to 500.000.
class TopUp : public Feature {
public:
    explicit TopUp(Server& server);

    /// While suspended, a player who opens the top-up screen is told that the service has stopped.
    void setSuspended(bool suspended) { suspended_ = suspended; }

private:
    void redeemCard(Client& client, BufferReader& in);
    void verifyReceipt(Client& client, BufferReader& in);
    /// False when some account has already been credited for this payment.
    bool claim(Account& account, const std::string& payment);

    bool suspended_ = false;
};

}  // namespace pelvaro::standin
