#pragma once

#include <string>
#include <string_view>

namespace pelvaro::standin {

class Server;

/// A whole HTML page in the portal's colours.
std::string webPage(std::string_view title, std::string_view body);
void servePage(Server& server, const std::string& path, std::string_view title, std::string_view body);
/// The rules of every game, and their index.
void serveRules(Server& server);

}  // namespace pelvaro::standin
