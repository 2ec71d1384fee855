#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// Takes make-believe payments, each once: the receipts of the practice store, and any scratch card whose
/// code is 12 to 15 digits. The first digit, 1 to 6, picks the card's face value from 10.000 to 500.000.
class TopUp : public Feature {
public:
    explicit TopUp(Server& server);

private:
    void redeemCard(Client& client, BufferReader& in);
    void verifyReceipt(Client& client, BufferReader& in);
    /// False when some account has already been credited for this payment.
    bool claim(Account& account, const std::string& payment);
};

}  // namespace pelvaro::standin
