#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/session/model/GameId.h"
#include "engine/Service.h"
#include "engine/Tracked.h"

namespace pelvaro {

class Scene;

/// How each screen is built. The application fills this in, so that navigation knows no screen's class.
struct ScreenFactories {
    template <class... Args>
    using Factory = std::function<Ref<Scene>(Args...)>;

    static ScreenFactories& getInstance() { return service<ScreenFactories>(); }

    Factory<int /*reason*/> login;
    Factory<bool /*freshLogin*/, int /*panel*/> main;
    /// The main screen of a fresh login, on its game list, with `showBonusDialog` called.
    Factory<bool /*showBonusNews*/, std::int8_t /*bonusType*/> mainAfterLogin;
    Factory<int /*reason*/> roomLobby;
    Factory<> notices;
    Factory<const std::string& /*url*/> webPage;

    Factory<> friends;
    Factory<> mailbox;
    Factory<std::int8_t /*board*/> leaderBoard;
    Factory<const std::string& /*playerName*/> profile;
    Factory<bool /*fromMainScreen*/> dailyTasks;
    Factory<> socialBonus;
    Factory<> socialInvite;

    Factory<> topUp;
    Factory<> shop;
    Factory<bool /*firstRegistration*/, bool /*showBonusNews*/, std::int8_t /*bonusType*/> avatarChooser;

    Factory<> lode;
    Factory<> lodeStatistics;
    Factory<> lotteResult;
    Factory<> luckyBox;
    Factory<> soccer;
    Factory<> dropWord;
    Factory<> xeng;

    std::map<GameId, Factory<>> tables;
};

}  // namespace pelvaro
