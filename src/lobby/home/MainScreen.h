#pragma once

#include "core/session/model/GameId.h"
#include "lobby/home/AppInviteLayer.h"
#include "lobby/home/PromotedApps.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class ConfigListView;
class FreeGoldListView;
class GameIconListView;
class MainFooter;
class MainHeader;

/// The portal's home: two bars, and between them one panel at a time. Its server events are handled in
/// MainScreenEvents.cpp.
class MainScreen : public EventScene, public IConfirmDialogView, public AppInviteChangeEventListener {
public:
    /// `panel` is one of `SwitchScene`'s.
    MainScreen(bool freshLogin, int panel);
    static Ref<MainScreen> scene(bool freshLogin, int panel) { return make<MainScreen>(freshLogin, panel); }
    static Ref<MainScreen> afterLogin(bool showBonusNews, std::int8_t bonusType);

    std::string screenName() const override { return "MainScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void update(float seconds) override;
    void updateMoneyUI() override;
    void backCallback() override { logoutCallback(); }
    void okCallback(int code) override;
    void cancelCallback(int code) override;
    void onChange(AppInviteLayer& panel) override;

    /// Announces a top-up bonus: on the top-up button and, with `show`, among the hot news.
    void showBonusDialog(bool show, std::int8_t bonusType);
    void showInviteAppNumber(int count);

    // The bars' buttons.
    void homeCallback();
    void cashCallback();
    void appInviteCallback();
    void freeGoldCallback();
    void logoutCallback();
    void friendCallback();
    void avatarCallback();
    void settingCallback();
    void mailCallback();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void showPanel(Ref<Node> panel);
    void setNhiemVuButton(bool taskMode);
    void greetFreshLogin();
    void showHotNewsDialog(const std::vector<std::string>& texts);

    void processBonusInstalledNewApp(const std::string& appId, int amount);
    void onJoinGameSuccess(GameId game);
    void onProfileInfoReturn(BufferReader& in);
    void onAccountConfigReturn(BufferReader& in);
    void onRenameResult(int result);
    void onLinkResult(int result, BufferReader& in);

    bool freshLogin_;
    bool showBonusNews_ = false;
    InstallSuggestion installSuggestion_;
    Ref<MainHeader> header_;
    Ref<MainFooter> footer_;
    Ref<GameIconListView> games_;
    Ref<FreeGoldListView> freeGold_;
    Ref<ConfigListView> settings_;
    /// Null while payments are hidden.
    Ref<AppInviteLayer> apps_;
};

}  // namespace pelvaro
