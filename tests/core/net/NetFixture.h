#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/wire/QZEvent.h"
#include "core/session/SessionManager.h"
#include "engine/Engine.h"

namespace pelvaro {

/// Bytes as the tests spell them: pairs of hexadecimal digits, and 'text' for a string field with its length.
std::string wireBytes(std::string_view notation);
/// A whole packet, from its type and the notation of its payload.
std::string packetBytes(int type, std::string_view payload = {});
/// Waits for what another thread is about to do; false when it takes unreasonably long.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// The far end of a connection: a bare socket on loopback, which sends whatever a test wants.
class RawServer {
public:
    RawServer();
    ~RawServer();

    int port() const { return port_; }
    /// Takes the next connection in place of the one before.
    void accept();
    void write(std::string_view bytes);
    /// Empty once the client has closed.
    std::string readPacket();
    /// Resets the connection.
    void drop();
    /// From now on a connect is refused.
    void stopListening();
    /// From now on a connect gets no answer at all.
    void stall();

private:
    std::string read(std::size_t size);

    int listener_ = -1;
    int port_ = 0;
    int client_ = -1;
    int stalling_ = -1;
};

/// A client without screens, on a data folder of its own and pointed at a `RawServer`.
class NetFixture : public testing::Test {
protected:
    NetFixture();
    ~NetFixture() override;

    static SessionManager& session() { return SessionManager::getInstance(); }
    /// Ends the client and starts another on the same data.
    void restart();
    /// Opens a connection with a login, which the server reads.
    void logIn();

    RawServer server_;
    std::filesystem::path folder_;
    std::optional<Engine> engine_;
};

}  // namespace pelvaro
