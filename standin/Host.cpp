/*
 * Runs the server together with its two listeners and its saved accounts, and takes the server's
 * mutex around each use of them.
 */
#include "standin/Host.h"

#include "standin/table/Records.h"

namespace pelvaro::standin {

Host::Host(const Options& options)
    : server_(options.server), tcp_(server_, options.port), web_(server_, options.webPort) {
    const std::scoped_lock lock(server_.mutex());
    // Asked of the listeners themselves, which are already built by now.
    server_.setPorts(tcp_.port(), web_.port());
    // Loading comes before the hands are recorded, so that these go to the kept accounts.
    if (!options.dataFolder.empty()) saved_.emplace(options.dataFolder).load(server_.accounts());
    // Computer players kept from before they had a past are given theirs.
    recordPastHands(server_.accounts(), options.server.seed);
    recordTodaysHands(server_.accounts(), options.server.seed, server_.now());
}

void Host::advanceTo(std::int64_t millis) {
    const std::scoped_lock lock(server_.mutex());
    server_.advanceTo(millis);
}

bool Host::save() {
    const std::scoped_lock lock(server_.mutex());
    // Without a data folder there is nothing to write, and that counts as success.
    return !saved_ || saved_->save(server_.accounts());
}

}  // namespace pelvaro::standin
