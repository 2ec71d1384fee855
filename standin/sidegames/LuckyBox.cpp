#include "standin/sidegames/LuckyBox.h"

#include "core/net/wire/Packet.h"

namespace pelvaro::standin {
namespace {

constexpr std::int64_t kDayMillis = 24 * 60 * 60 * 1000;
/// Rewards come in steps of this, up to ten of them.
constexpr int kRewardStep = 1000;

}  // namespace

LuckyBox::LuckyBox(Server& server) : Feature(server) {
    server.on(Request::RequestLuckyBox, [this](Client& client, BufferReader& in) { open(client, in); });
}

void LuckyBox::open(Client& client, BufferReader& in) {
    in.readByte();  // the box: each holds whatever the day gives
    const std::string device = in.readString();
    const std::int64_t today = server_.now() / kDayMillis;
    const auto last = rewardedOn_.find(device);
    if (last != rewardedOn_.end() && last->second == today) {
        client.send(Packet(Event::LuckyBoxResult, std::int8_t{0}, 0));
        return;
    }
    rewardedOn_[device] = today;
    const int amount = kRewardStep * server_.between(1, 10);
    client.account().addMoney(amount);
    client.send(Packet(Event::LuckyBoxResult, std::int8_t{1}, amount));
}

}  // namespace pelvaro::standin
