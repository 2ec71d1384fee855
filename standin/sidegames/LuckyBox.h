#pragma once

#include <map>
#include <string>

#include "standin/Server.h"

namespace pelvaro::standin {

/// One reward a day for each device, whichever box it opens.
class LuckyBox : public Feature {
public:
    explicit LuckyBox(Server& server);

private:
    void open(Client& client, BufferReader& in);

    /// The day of each device's last reward, by client id.
    std::map<std::string, std::int64_t> rewardedOn_;
};

}  // namespace pelvaro::standin
