#pragma once

namespace pelvaro::standin {

class Client;
class Server;

/// How a player came to be connected.
enum class Arrival {
    /// From the login screen. Whatever is sent now reaches the client before the login reply, which leads to
    /// the table if the client is still at one, and to the main screen otherwise.
    Login,
    /// `Request::ReconnectSession`: the table screen heard nothing for too long.
    Reconnect,
    /// `Request::MakeNewConnection`: a request went unanswered. The client is then told to send its last
    /// request again.
    NewConnection,
};

/// One service of the server. It registers its requests and web paths in its constructor:
///
///     Mail::Mail(Server& server) : Feature(server) {
///         server.on(Request::SendMail, [this](Client& client, BufferReader& in) { deliver(client, in); });
///     }
class Feature {
public:
    explicit Feature(Server& server) : server_(server) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

    virtual void onArrived(Client&, Arrival) {}
    /// The client keeps its place, and may be back.
    virtual void onDisconnected(Client&) {}

protected:
    Server& server_;
};

/// Adds every feature; the list is in Features.cpp.
void addFeatures(Server& server);

}  // namespace pelvaro::standin
