#pragma once

#include "ui/screen/EventScene.h"

namespace pelvaro {

class TabHeader;
class TaisanLayer;

/// One player's profile under three tabs: what they told about themselves, what they own, and how they play.
/// The shown tab's content is the child tagged `kContentTag`, replaced whole when the next one is ready.
class ProfileScene : public EventScene {
public:
    static constexpr int kContentTag = 999;
    enum Tab { kInformation = 0, kAssets = 1, kAchievements = 2 };

    explicit ProfileScene(std::string playerName);
    static Ref<Scene> scene(const std::string& playerName) { return make<ProfileScene>(playerName); }

    std::string screenName() const override { return "ProfileScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    /// After a rename, so that the next tab asks for the player by the name they now have.
    void setPlayerName(std::string name) { playerName_ = std::move(name); }

protected:
    void onEnterTransitionDidFinish() override;

private:
    void onTab(int tab);
    void showContent(Ref<Node> content);
    void onProfileReturn(BufferReader& in);
    void onAchievementsReturn(BufferReader& in);
    void onItemsReturn(BufferReader& in);

    std::string playerName_;
    Ref<TabHeader> tabs_;
    int tab_ = kInformation;
    /// While the assets tab is shown.
    Weak<TaisanLayer> assets_;
};

}  // namespace pelvaro
