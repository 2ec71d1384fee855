/*
 * Turns scratch cards and practice store receipts into money. Both paths check the input, then
 * claim the payment under a text key kept in the account's lists, and only then add the money. The
 * claim comes last because it records the payment at once, so a malformed request must be turned
 * away before it.
 */
#include "standin/shop/TopUp.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/net/wire/Packet.h"
#include "core/session/model/Carrier.h"
#include "core/session/model/MoneyPack.h"

namespace pelvaro::standin {
namespace {

constexpr char kClaimedKey[] = "topup.claimed";

enum class CardRefusal : std::int8_t { AlreadyUsed = 1, Malformed = 5, Unknown = 6 };

/// Two messages at the usual prices, to numbers that lead nowhere, and no carrier out of service.
void sendMessageOptions(Client& client, BufferReader&) {
    const std::string text = "NAP " + client.account().name;
    client.send(Packet(Event::ContentProviderInfo).string("0015").string("0010").string(text).bytes(0, 0));
}

bool isCardCode(const std::string& code) {
    return code.size() >= 12 && code.size() <= 15 && code.find_first_not_of("0123456789") == code.npos;
}

std::string textAt(const nlohmann::json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

TopUp::TopUp(Server& server) : Feature(server) {
    server.on(Request::GetContentProviderInfo, [this](Client& client, BufferReader& in) {
        // The flag is read here alone; cards and receipts are handled whatever its value.
        if (suspended_) return client.send(Packet(Event::TopUpSuspended));
        sendMessageOptions(client, in);
    });
    server.on(Request::Naptehcoa, [this](Client& client, BufferReader& in) { redeemCard(client, in); });
    server.on(Request::VerifyTransactionReceipt,
              [this](Client& client, BufferReader& in) { verifyReceipt(client, in); });
}

// Searches the lists of every account, the claimant's own included, so a payment used by one
// player is refused to all others. A true result has already recorded the payment, so the caller
// must go on to credit it.
bool TopUp::claim(Account& account, const std::string& payment) {
    for (const Account& other : server_.accounts().all()) {
        const auto claimed = other.lists.find(kClaimedKey);
        if (claimed != other.lists.end() &&
            std::count(claimed->second.begin(), claimed->second.end(), payment))
            return false;
    }
    account.lists[kClaimedKey].push_back(payment);
    return true;
}

void TopUp::redeemCard(Client& client, BufferReader& in) {
    const std::string code = in.readString();
    in.readString();  // any serial will do
    const std::int8_t carrierCode = in.readByte();

    const auto refuse = [&](CardRefusal why) { client.send(Packet(Event::CardTopUpFailure, why)); };
    if (!isCardCode(code) || !carrier::isValid(carrierCode)) return refuse(CardRefusal::Malformed);
    // A first digit of 3 gives grade 2. A 0 gives -1, which becomes a huge unsigned value and is
    // refused below together with the digits that are too high.
    const auto grade = static_cast<std::size_t>(code.front() - '1');
    if (grade >= carrier::kCardValues.size()) return refuse(CardRefusal::Unknown);
    // The key holds the code without serial or carrier, so changing those does not make a card
    // new. The prefix keeps card codes apart from store orders.
    if (!claim(client.account(), "card " + code)) return refuse(CardRefusal::AlreadyUsed);

    const int amount = carrier::cardPayouts(carrierCode)[grade];
    client.account().addMoney(amount);
    client.send(Packet(Event::CardTopUpSuccess, amount, carrier::kCardValues[grade]));
}

void TopUp::verifyReceipt(Client& client, BufferReader& in) {
    in.readString();  // the kind of store
    const std::string signature = in.readString();
    // Text that is not JSON gives a discarded value instead of an exception; textAt then finds no
    // key and returns an empty string.
    const auto record = nlohmann::json::parse(in.readString(), nullptr, /*allow_exceptions=*/false);

    const std::string productId = textAt(record, "productId");
    const auto pack = std::find_if(kMoneyPacks.begin(), kMoneyPacks.end(),
                                   [&](const MoneyPack& known) { return known.itemId == productId; });
    // The claim stands last in the condition, so short-circuiting leaves the order unrecorded when
    // the signature or product is wrong.
    if (signature != "practice" || pack == kMoneyPacks.end() ||
        !claim(client.account(), "order " + textAt(record, "orderId"))) {
        return client.send(Packet(Event::StorePurchase).int32(0));
    }
    client.account().addMoney(pack->amount);
    // The price goes out in thousandths, rounded to the nearest: 0.99 becomes 990.
    client.send(
        Packet(Event::StorePurchase, pack->amount, static_cast<int>(std::lround(pack->price * 1000))));
}

}  // namespace pelvaro::standin
