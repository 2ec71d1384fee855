#include "standin/Server.h"
#include "standin/account/Configuration.h"
#include "standin/account/SignIn.h"

namespace pelvaro::standin {

// A feature's constructor can `find` those listed before it; its handlers can find them all.
void addFeatures(Server& server) {
    server.add<Configuration>();
    server.add<SignIn>();
}

}  // namespace pelvaro::standin
