/*
 * Answers the shop's requests from one catalogue: the offer of an item, its purchase, the list of
 * what a player owns and the change of avatar. A purchase stores an expiry time under the item's
 * index in the account, and the other handlers ask that account what is owned at the present
 * moment.
 */
#include "standin/shop/Shop.h"

#include "core/net/wire/Packet.h"
#include "core/session/model/ShoppingItem.h"

namespace pelvaro::standin {
namespace {

constexpr std::int64_t kDayMillis = 24 * 60 * 60 * 1000;

enum class Refusal : std::int8_t { AlreadyOwned = 0, TooPoor = 1, SoldOut = 2 };

/// An index outside the catalogue gives a title, which is not for sale.
const ShoppingItem& itemAt(int index) {
    return ShoppingItemManager::getInstance().getShoppingItem(index);
}

}  // namespace

Shop::Shop(Server& server) : Feature(server) {
    server.on(Request::GetShoppingItem, [](Client& client, BufferReader& in) {
        const std::int8_t index = in.readByte();
        client.send(Packet(Event::ShoppingItemOffer, index, itemAt(index).days, itemAt(index).price));
    });
    server.on(Request::BuyItem, [this](Client& client, BufferReader& in) { buy(client, in.readByte()); });
    server.on(Request::GetPlayerItems, [this](Client& client, BufferReader& in) { listItems(client, in); });
    server.on(Request::SelectAvatar,
              [this](Client& client, BufferReader& in) { selectAvatar(client, in.readByte()); });
}

void Shop::buy(Client& client, int index) {
    const ShoppingItem& item = itemAt(index);
    Account& account = client.account();
    const auto refuse = [&](Refusal why) { client.send(Packet(Event::BuyItemFailure, why)); };
    // The order of the checks decides which reason the player sees: special items first, then free
    // or already owned ones, and money last.
    if (item.isSpecialItem()) return refuse(Refusal::SoldOut);
    if (item.price == 0 || account.owns(index, server_.now())) return refuse(Refusal::AlreadyOwned);
    if (account.money < item.price) return refuse(Refusal::TooPoor);

    account.addMoney(-item.price);
    // The day length is 64-bit, which keeps the product in range: 30 days make 2,592,000,000 ms,
    // more than a 32-bit int holds.
    account.items[index] = server_.now() + item.days * kDayMillis;
    client.send(Packet(Event::BuyItemSuccess, item.price));
}

void Shop::listItems(Client& client, BufferReader& in) {
    const Account* owner = server_.accounts().find(in.readString());
    const std::int8_t kind = in.readByte();
    Packet reply(Event::PlayerItems, kind);
    // An unknown player gets the same reply as one who owns nothing of this kind.
    if (!owner) return client.send(reply);

    for (const auto& [index, expiry] : owner->items) {
        // Sends the time left, not the moment of expiry.
        if (owner->owns(index, server_.now()) && static_cast<int>(itemAt(index).type) == kind)
            reply.byte(index).int64(expiry - server_.now());
    }
    client.send(reply);
}

void Shop::selectAvatar(Client& client, int index) {
    const ShoppingItem& item = itemAt(index);
    Account& account = client.account();
    // Free avatars are open to everybody, while a priced one must be owned now. A refusal sends no
    // answer.
    if (item.type != ItemType::Avatar || (item.price > 0 && !account.owns(index, server_.now()))) return;
    account.avatar = index;
    client.send(Packet(Event::AvatarSelected).byte(index));
}

}  // namespace pelvaro::standin
