#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// Sells the catalogue at its own prices, tells what a player owns, and changes avatars.
class Shop : public Feature {
public:
    explicit Shop(Server& server);

private:
    void buy(Client& client, int index);
    void listItems(Client& client, BufferReader& in);
    void selectAvatar(Client& client, int index);
};

}  // namespace pelvaro::standin
