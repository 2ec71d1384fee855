#pragma once

#include "table/dialogs/Invitee.h"
#include "ui/kit/CMController.h"

namespace pelvaro {

class Sprite;

/// A row of the invitation list. A tap anywhere on it toggles its tick.
class InvitedPlayerInfoSprite : public HMQCommon::CMController {
public:
    InvitedPlayerInfoSprite(const PlayerInfo& player, Size size);
    static Ref<InvitedPlayerInfoSprite> create(const PlayerInfo& player, Size size);

    const std::string& getName() const { return name_; }
    bool isTicked() const { return ticked_; }
    void setTicked(bool ticked);

private:
    std::string name_;
    Ref<Sprite> tickBox_;
    bool ticked_ = false;
};

}  // namespace pelvaro
