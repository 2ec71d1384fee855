/*
 * Sets up the server's services by adding them one by one. As each registers its requests and web
 * paths in its constructor, a feature left out of this list answers none of them. The order
 * matters only where one constructor looks for another feature.
 */
#include "standin/Server.h"
#include "standin/account/AccountSetup.h"
#include "standin/account/Configuration.h"
#include "standin/account/SignIn.h"
#include "standin/account/Suggestions.h"
#include "standin/lobby/Home.h"
#include "standin/lobby/Promotions.h"
#include "standin/lobby/Rooms.h"
#include "standin/shop/Shop.h"
#include "standin/shop/TopUp.h"
#include "standin/sidegames/DropWords.h"
#include "standin/sidegames/FruitMachine.h"
#include "standin/sidegames/LotteryBets.h"
#include "standin/sidegames/LotteryDraws.h"
#include "standin/sidegames/LuckyBox.h"
#include "standin/sidegames/Soccer.h"
#include "standin/social/Boards.h"
#include "standin/social/DailyTasks.h"
#include "standin/social/Friends.h"
#include "standin/social/Mail.h"
#include "standin/social/Profiles.h"
#include "standin/social/SocialRewards.h"
#include "standin/table/TableTalk.h"

namespace pelvaro::standin {

// A feature's constructor can `find` those listed before it; its handlers can find them all.
void addFeatures(Server& server) {
    server.add<Configuration>();
    server.add<SignIn>();
    server.add<Home>();
    server.add<Promotions>();
    // This type has no include of its own name above; it comes in through another header.
    server.add<Tables>();
    server.add<Rooms>();
    server.add<TableTalk>();
    server.add<Suggestions>();
    server.add<Shop>();
    server.add<TopUp>();
    server.add<AccountSetup>();
    server.add<LuckyBox>();
    // Stands before `LotteryBets`, so the constructor of the bets can find the draws, but not the
    // other way round.
    server.add<LotteryDraws>();
    server.add<DropWords>();
    server.add<LotteryBets>();
    server.add<FruitMachine>();
    server.add<Profiles>();
    server.add<Friends>();
    server.add<Mail>();
    server.add<Boards>();
    server.add<DailyTasks>();
    server.add<SocialRewards>();
    // A new feature needs its header above and a line here, below whatever its constructor looks
    // for.
    server.add<Soccer>();
}

}  // namespace pelvaro::standin
