#pragma once

#include "ui/screen/EventScene.h"

namespace pelvaro {

class TabHeader;

/// The falling-letters event: a tab for each of its three weeks, and one for the latest drops.
class DropWordScreen : public EventScene {
public:
    enum Tab { kWeek1, kWeek2, kWeek3, kLog };

    DropWordScreen();
    static Ref<Scene> scene();

    std::string screenName() const override { return "DropWordScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    void week1Callback() { select(kWeek1); }
    void week2Callback() { select(kWeek2); }
    void week3Callback() { select(kWeek3); }
    void logCallback() { select(kLog); }

protected:
    void onEnterTransitionDidFinish() override;

private:
    void initHeaderButton();
    void select(int tab);
    void getDataOfWeek(std::int8_t week);
    void processDropWordInHand(BufferReader& in);
    void processLog(BufferReader& in);
    void showContent(Ref<Node> content);

    Ref<TabHeader> header_;
    int selected_ = -1;
};

}  // namespace pelvaro
