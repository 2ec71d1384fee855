#pragma once

#include "ui/screen/EventScene.h"

namespace pelvaro {

class BitmapToast;
class MachineControl;
class MachineScreen;

/// The fruit machine, played against the server alone. It is drawn a quarter turn round, for a phone held
/// upright, and the window turns with it; whatever opens over it stands upright in the same frame.
class XengBitmapTable : public EventScene {
public:
    XengBitmapTable();
    static Ref<Scene> scene();

    std::string screenName() const override { return "XengBitmapScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    MachineScreen& getFace() const { return *face_; }
    MachineControl& getControl() const { return *control_; }

protected:
    void onExit() override;

private:
    void onSpinResult(BufferReader& in);
    void onLeft();

    Ref<MachineScreen> face_;
    Ref<MachineControl> control_;
    Ref<BitmapToast> toast_;
};

}  // namespace pelvaro
