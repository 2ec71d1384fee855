#pragma once

#include "shop/topup/TopUpOptions.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class TabHeader;

/// Where the player adds money: by scratch card, by text message or in the platform's store. Without the
/// payments flag there is only the store.
class AddMoneyScreen : public EventScene, public INaptehcoaView {
public:
    AddMoneyScreen();
    static Ref<Scene> scene() { return make<AddMoneyScreen>(); }

    std::string screenName() const override { return "AddMoneyScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;
    void napteh(std::int8_t carrierCode, const std::string& code, const std::string& serial) override;

protected:
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    enum class Tab { Card, Message, Store };

    void initHeaderButton();
    void onTabTouched(Tab tab);
    void showPanel(Tab tab);
    Ref<Node> makePanel(Tab tab);
    void warnOfMessageOutages();
    void selecttninahn(int option);

    TopUpOptions options_;
    /// Null when there is only the store.
    Ref<TabHeader> tabs_;
    Tab shown_ = Tab::Card;
};

}  // namespace pelvaro
