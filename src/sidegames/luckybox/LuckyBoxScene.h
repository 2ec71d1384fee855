#pragma once

#include "ui/screen/EventScene.h"

namespace pelvaro {

class Label;
class Menu;

/// The daily reward: five closed boxes, of which the player opens one. Whether this device is rewarded today,
/// and with how much, is the server's to say.
class LuckyBoxScene : public EventScene {
public:
    static constexpr int kBoxes = 5;

    LuckyBoxScene();
    static Ref<Scene> scene();

    std::string screenName() const override { return "LuckyBoxScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    /// The centre of box `index` (0..4).
    static float getStartX(int index);
    static float getStartY();

    void firstBoxCallback() { requestLuckyNumber(1); }
    void secondBoxCallback() { requestLuckyNumber(2); }
    void thirdBoxCallback() { requestLuckyNumber(3); }
    void fourthBoxCallback() { requestLuckyNumber(4); }
    void fifthBoxCallback() { requestLuckyNumber(5); }

protected:
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    void requestLuckyNumber(std::int8_t box);
    void onLuckyBoxResult(BufferReader& in);

    float boxWidth_;
    std::int8_t chosenBox_ = 0;
    Ref<Menu> menu_;
    Ref<Label> message_;
};

}  // namespace pelvaro
