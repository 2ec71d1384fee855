/*
 * Pays the one-time rewards for installed apps, a rating and a referral, and publishes the list
 * and pages of the promoted apps. The constructor sets two configuration values and registers the
 * handlers. The rewards pass through claim(), which records them in the account's numbers, so
 * asking again earns nothing. kApps is the source both for the rewards and for what serveApps()
 * shows.
 */
#include "standin/lobby/Promotions.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "standin/Pictures.h"
#include "standin/account/Configuration.h"
#include "standin/lobby/Pages.h"

namespace pelvaro::standin {
namespace {

// The numbers go to the client, so they must not be renumbered; 3 is not used.
enum class Referral : std::int8_t {
    Rewarded = 0,
    SameDevice = 1,
    AlreadyNamed = 2,
    Unknown = 4,
    Oneself = 5
};
// Sent as a number at the end of an app's line, so the order counts: 0, 1, 2.
enum Mode { kStorePage, kPromotionForm, kWebPage };

struct App {
    std::string_view id;
    const char* name;
    const char* description;
    int reward;
    Mode mode;
};

constexpr App kApps[] = {
    {"vn.pelvaro.baucua", "Bầu cua Pelvaro", "Lắc bầu cua ngày Tết cùng bạn bè.", 30'000, kPromotionForm},
    {"vn.pelvaro.caro", "Cờ caro Pelvaro", "Năm quân thẳng hàng là chiến thắng.", 10'000, kStorePage},
    {"vn.pelvaro.lichviet", "Lịch Việt", "Xem ngày âm lịch và giờ hoàng đạo.", 0, kWebPage},
};

/// True the first time for each account.
bool claim(Account& account, const std::string& what) {
    // Tests and marks in one step. App ids share the prefix with "rated" and "referred", so no app
    // may have one of those as its id.
    return std::exchange(account.numbers["promotions." + what], 1) == 0;
}

void rewardInstall(Client& client, Event answer, const std::string& appId) {
    const App* app = std::ranges::find(kApps, appId, &App::id);
    // The app is looked up first, so an unknown id leaves no mark on the account. Both install
    // requests claim under the same app id, and an app therefore pays once, whichever request
    // comes first. An unknown or already claimed app is answered with 0.
    const int reward = app != std::end(kApps) && claim(client.account(), appId) ? app->reward : 0;
    client.account().addMoney(reward);
    client.send(Packet(answer, appId, reward));
}

}  // namespace

Promotions::Promotions(Server& server) : Feature(server) {
    auto& configuration = server.find<Configuration>();
    configuration.set("appinvitemode", 1);
    configuration.set("newgamebonus", kRatingReward);

    server.on(Request::GetInstalledNewGameBonus, [](Client& client, BufferReader& in) {
        // Its value is not needed, but it must be read to reach the app id behind it.
        in.readString();  // the platform
        rewardInstall(client, Event::InstallReward, in.readString());
    });
    server.on(Request::GetRecommendedAppBonus, [](Client& client, BufferReader& in) {
        rewardInstall(client, Event::RecommendedAppReward, in.readString());
    });
    // At a table the same id declares a Sâm.
    server.onIf(
        Request::GetAppPromotionInfo, [](const Client& client) { return !client.isAtTable(); },
        [](Client& client, BufferReader& in) {
            client.send(Packet(Event::AppPromotion, in.readString(), "Game rất hay", "Chơi vui mỗi ngày"));
        });
    server.on(Request::RateApp, [](Client& client, BufferReader&) {
        if (!claim(client.account(), "rated")) return client.send(Packet(Event::DeviceAlreadyRewarded));
        client.account().addMoney(kRatingReward);
        client.send(Packet(Event::RateAppReward, kRatingReward));
    });
    server.on(Request::SendRecommendFriend,
              [this](Client& client, BufferReader& in) { rewardReferrer(client, in.readString()); });
    serveApps();
}

void Promotions::rewardReferrer(Client& client, const std::string& name) {
    const auto refuse = [&client](Referral why) { client.send(Packet(Event::ReferralResult, why)); };
    Account& account = client.account();
    Account* referrer = server_.accounts().find(name);
    if (!referrer) return refuse(Referral::Unknown);
    if (referrer == &account) return refuse(Referral::Oneself);
    // Without the test for an empty device, two accounts with no device recorded would count as
    // sharing one.
    if (!account.device.empty() && referrer->device == account.device) return refuse(Referral::SameDevice);
    // Claimed last, because the earlier refusals must not use up the account's single referral.
    // The money goes to the one named, not to the sender.
    if (!claim(account, "referred")) return refuse(Referral::AlreadyNamed);
    referrer->addMoney(kReferralReward);
    client.send(Packet(Event::ReferralResult, Referral::Rewarded, kReferralReward));
}

void Promotions::serveApps() {
    server_.onWeb("/WebCommon/PromoteAppSettings.jsp", [this](const WebRequest&) {
        std::string list;
        for (const App& app : kApps)
            list += fmt::format(
                "android:{0};{1};1;{2:d};{3};http://{4}/apps/{0}.html;http://{4}/apps/{0}.png;{5};{6}\n",
                app.id, app.name, app.reward > 0, app.reward, server_.webHost(), app.description,
                static_cast<int>(app.mode));
        return WebReply{list, "text/plain; charset=utf-8"};
    });
    for (const App& app : kApps) {
        // Each app's icon is drawn with the client's own, its dots turned to underscores.
        std::string icon = fmt::format("app_{}", app.id);
        // Done before the extension is added, so that its dot stays: app_vn_pelvaro_caro.png.
        std::ranges::replace(icon, '.', '_');
        icon += ".png";
        server_.onWeb(fmt::format("/apps/{}.png", app.id),
                      [icon](const WebRequest&) { return pictureReply(icon); });
        servePage(server_, fmt::format("/apps/{}.html", app.id), app.name,
                  fmt::format("<p>{}</p>", app.description));
    }
    servePage(server_, "/store.html", "Pelvaro", "<p>Cổng game bài và cờ của người Việt.</p>");
}

}  // namespace pelvaro::standin
