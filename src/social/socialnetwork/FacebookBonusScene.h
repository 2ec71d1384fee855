#pragma once

#include <memory>
#include <vector>

#include "core/platform/FacebookService.h"
#include "engine/Layer.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class TableView;

/// The rows of the social bonus screen: like the fan page, invite friends, and log in or out.
class FacebookLayer : public Layer, public FacebookEventListener {
public:
    static constexpr int kCaptionTag = 1;

    FacebookLayer();

    void onFBLogin(SocialStatus status, const std::string& token, const std::string& socialId,
                   const std::string& name) override;
    void setLikeFanpageDone(bool done);
    bool verifyLikeFanpageDone();

private:
    void initIconList();
    Ref<Node> makeRow(int index, const std::string& icon, const std::string& caption);
    void tableCellTouched(int index);
    void like();
    void invite();
    /// An invitation report without invitations, sent while the check byte is still unknown.
    void sendFBPrivateKey();
    void logInOrOut();
    void setLoginCaption(bool loggedIn);
    void alert(const std::string& text);

    std::unique_ptr<FacebookService> social_;
    std::vector<Ref<Node>> rows_;
    Ref<Node> check_;
    Ref<TableView> list_;
};

/// "Thưởng Facebook": the rewards for liking the fan page and inviting friends through the social network.
class FacebookBonusScene : public EventScene {
public:
    FacebookBonusScene();
    static Ref<Scene> scene() { return make<FacebookBonusScene>(); }

    std::string screenName() const override { return "FacebookScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    Ref<FacebookLayer> panel_;
};

}  // namespace pelvaro
