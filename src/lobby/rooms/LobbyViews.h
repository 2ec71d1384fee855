#pragma once

#include <cstdint>
#include <string>

#include "core/session/model/GameId.h"
#include "engine/Tracked.h"

namespace pelvaro {

/// Another player's invitation. The two bytes name the table and go back to the server as they came.
struct Invitation {
    std::string inviter;
    GameId game = GameId::None;
    std::int8_t first = 0;
    std::int8_t second = 0;
    int stake = 0;
};

class IInvitationToPlayView : public virtual Tracked {
public:
    virtual void onAgreeOffer(const Invitation&) {}
    virtual void onDeclineOffer() {}
};

class IPopupMenuView : public virtual Tracked {
public:
    virtual void logoutCallback() {}
};

class IGameSceneView : public virtual Tracked {
public:
    virtual void playerListCallback() {}
};

class IPasswordToJoinTableView : public virtual Tracked {
public:
    virtual void onEnteredPassword(std::int8_t /*tableId*/, const std::string& /*password*/) {}
};

class ChooseBetMoneyEventListener : public virtual Tracked {
public:
    virtual void selectBetMoney(int amount) = 0;
};

}  // namespace pelvaro
