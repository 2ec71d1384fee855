#pragma once

#include "ui/screen/BaseScene.h"

namespace pelvaro {

/// A part of the room lobby. Being a screen, it answers the time-outs of a busy indicator shown over it; the
/// back key and the entry work it leaves to the lobby.
class LobbyPane : public BaseScene {
protected:
    LobbyPane() { setKeyEnabled(false); }
    void onEnterTransitionDidFinish() override {}
};

}  // namespace pelvaro
