#pragma once

#include "standin/Server.h"

namespace pelvaro::standin {

/// The fruit machine: it takes the bets, picks where the ring stops, sometimes a second cell too, and pays.
class FruitMachine : public Feature {
public:
    explicit FruitMachine(Server& server);

private:
    void spin(Client& client, BufferReader& in);
};

}  // namespace pelvaro::standin
