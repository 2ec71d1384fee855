#include "sidegames/xeng/XengBitmapTable.h"

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/Audio.h"
#include "sidegames/xeng/MachineControl.h"
#include "sidegames/xeng/MachineScreen.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

constexpr float kTurned = -90;

}  // namespace

// The screen is turned for the phone held upright, so that whatever opens over it (its notices, the busy
// indicator, the server's alerts) stands upright in its frame. The machine is drawn in the screen's first
// coordinates, each of its pictures turned on its own, and so it lies in a holder turned back.
XengBitmapTable::XengBitmapTable() {
    turnToPortrait();
    SessionManager::getInstance().noticeBoardHeight = ui::frame().maxY();
    auto machine = add(Layer::create()).rotate(-kTurned).get();
    const float h = ui::height();
    ui::picture(*machine, "background.png").stretch(ui::width(), h).at(ui::center()).z(zorder::kBackdrop);
    if (ui::width() < 1.4f * h) {
        machine->setPositionX(-0.05f * ui::width());
        machine->setScale(0.88f);
    }
    toast_ = machine->add(BitmapToast::create(colors::kWhite, colors::kClear))
                 .rotate(kTurned)
                 .at(ui::point(0.6f, 0.5f))
                 .z(10);
    face_ = machine->add(MachineScreen::create()).at(0.07f * h, 0.075f * h);
    control_ = machine->add(MachineControl::create(*this, *toast_)).at(1.01f * h, 0);
    control_->setView(face_.get());
    Audio::getInstance().playBackgroundMusic("xeng_music.mp3", true);
}

Ref<Scene> XengBitmapTable::scene() {
    return make<XengBitmapTable>();
}

int XengBitmapTable::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::FruitMachineResult: onSpinResult(in); break;
        case Event::LeaveTableSuccess: onLeft(); break;
        default: break;
    }
    return 1;
}

void XengBitmapTable::onSpinResult(BufferReader& in) {
    closeBusy();
    FacebookLog::logEvent("joingame", "gameId", "7");
    const int result = in.readByte();
    const int second = in.readByte();
    // A cell that is not on the ring spins nothing and moves no money.
    if (result < 0 || result >= 24 || second >= 24) {
        SessionManager::getInstance().fruitMachineState = SessionState::FruitMachineState::Idle;
        return;
    }
    face_->animateRotate(result, second < 0 ? -1 : second);
}

void XengBitmapTable::backCallback() {
    showBusy();
    SessionManager::getInstance().leaveTable(false);
}

void XengBitmapTable::onLeft() {
    closeBusy();
    stopReceivingEvents();
    if (ServerSettings::current()->hideMainItem) {
        SessionManager::getInstance().closeConnection();
        return SwitchScene::switchBackToLoginScreen(0);
    }
    SwitchScene::switchBackToMainScreen(0);
}

void XengBitmapTable::onExit() {
    EventScene::onExit();
    Audio::getInstance().stopBackgroundMusic();
}

}  // namespace pelvaro
