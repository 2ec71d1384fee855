#pragma once

#include <filesystem>
#include <optional>

#include "standin/SavedState.h"
#include "standin/Server.h"
#include "standin/TcpFrontEnd.h"
#include "standin/WebFrontEnd.h"

namespace pelvaro::standin {

/// A whole stand-in: the core with all its features, listening on loopback.
class Host {
public:
    struct Options {
        Server::Options server;
        /// 0 picks a free port.
        int port = 0;
        int webPort = 0;
        /// Where the accounts are kept between runs; nowhere when empty.
        std::filesystem::path dataFolder;
    };

    explicit Host(const Options& options);

    /// False when a port could not be had.
    bool isListening() const { return tcp_.port() != 0 && web_.port() != 0; }
    Server& server() { return server_; }
    TcpFrontEnd& tcp() { return tcp_; }
    void advanceTo(std::int64_t millis);
    /// Writes the accounts if they changed; false when that failed.
    bool save();

private:
    Server server_;
    std::optional<SavedState> saved_;
    TcpFrontEnd tcp_;
    WebFrontEnd web_;
};

}  // namespace pelvaro::standin
