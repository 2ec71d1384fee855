/*
 * Builds the client's settings as JSON from a map of values. The text is made anew for each web
 * request and each push at login, so a value changed through `set` shows the next time. The two
 * report paths only get an OK.
 */
#include "standin/account/Configuration.h"

#include <nlohmann/json.hpp>

#include "standin/Server.h"

namespace pelvaro::standin {
namespace {

constexpr int kPushConfiguration = 6;

std::string withWebHost(std::string text, const std::string& host) {
    constexpr std::string_view kMark = "{web}";
    for (auto at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at))
        text.replace(at, kMark.size(), host);
    return text;
}

}  // namespace

Configuration::Configuration(Server& server) : Feature(server) {
    values_ = {
        {"version", "0.9.21"},
        {"minversion", "0.0.0"},
        // The client hides payments and the side games until this differs from its built-in value.
        {"previewversion", "0.0.0"},
        {"serveripaddress", "127.0.0.1"},
        {"newsip", "{web}"},
        {"notificationurl", "http://{web}"},
        {"hasevent", 1},
    };
    server.onWeb("/WebCommon/", [this](const WebRequest&) {
        return WebReply{document(), "application/json"};
    });
    for (const char* report : {"/WebCommon/device/", "/WebCommon/notification/*"})
        server.onWeb(report, [](const WebRequest&) { return WebReply{"OK", "text/plain"}; });
}

std::string Configuration::document() const {
    // The port is asked of the server each time; an entry named "port" in `values_` would replace
    // it.
    nlohmann::json json = {{"port", server_.gamePort()}};
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value))
            json[key] = withWebHost(*text, server_.webHost());
        else
            json[key] = std::get<int>(value);
    }
    return json.dump();
}

// A first start registers at once, before the download can have arrived.
void Configuration::onArrived(Client& client, Arrival arrival) {
    if (arrival == Arrival::Login)
        client.send(Packet(Event::ServerSuggest).byte(kPushConfiguration).string(document()));
}

}  // namespace pelvaro::standin
