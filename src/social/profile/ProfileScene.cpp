/*
 * Runs the three profile tabs and routes the server's replies to them. Information and
 * achievements are requested first, and their layers are built when the reply comes, so the old
 * content stays until then. The assets layer is put up at once and asks for its items itself; the
 * scene only passes the reply on, through the weak assets_.
 */
#include "social/profile/ProfileScene.h"

#include "core/net/requests/SocialRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SwitchScene.h"
#include "social/profile/ProfileReplies.h"
#include "social/profile/TaisanLayer.h"
#include "social/profile/ThanhtichLayer.h"
#include "social/profile/ThongtinLayer.h"
#include "ui/Ui.h"
#include "ui/screen/HeaderBar.h"

namespace pelvaro {

ProfileScene::ProfileScene(std::string playerName) : playerName_(std::move(playerName)) {
    ui::backdrop(*this);
    tabs_ = add(make<TabHeader>(
        std::vector<std::string>{"Thông tin", "Tài sản", "Thành tích"}, [this] { backCallback(); },
        [this](int tab) { onTab(tab); }));
    tabs_->setZOrder(1);
    // No tab has this number, so the first onTab(kInformation) is not taken for a repeat and sends
    // its request.
    tab_ = -1;
    FacebookLog::logEvent("switchscreen", "screenName", "profile");
}

void ProfileScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    onTab(kInformation);
}

void ProfileScene::onTab(int tab) {
    tabs_->selectTab(tab);
    // Choosing the current tab again sends no second request and keeps its content.
    if (tab == tab_) return;
    tab_ = tab;
    switch (tab) {
        case kInformation:
            showBusy();
            send<GetAllProfileCommand>(playerName_);
            break;
        case kAchievements:
            showBusy();
            send<GetPlayerAchievementCommand>(playerName_);
            break;
        case kAssets: {
            auto assets = make<TaisanLayer>(playerName_);
            // Stored before the move below, which leaves the local reference empty. The busy sign
            // is missing here because the layer shows it itself when it enters.
            assets_ = assets;
            showContent(std::move(assets));
            break;
        }
        default: break;
    }
}

// The old content goes first, so that one child at most carries the tag and the next removal finds
// the right one.
void ProfileScene::showContent(Ref<Node> content) {
    removeChildByTag(kContentTag);
    addChild(std::move(content), 0, kContentTag);
}

int ProfileScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::ProfileUpdated: showToast("Cập nhật thành công!", 1, 5); break;
        case Event::Profile: onProfileReturn(in); break;
        case Event::Achievements: onAchievementsReturn(in); break;
        case Event::PlayerItems: onItemsReturn(in); break;
        default: break;
    }
    return 1;
}

void ProfileScene::onProfileReturn(BufferReader& in) {
    closeBusy();
    // The assets layer is about to be replaced. From here on an items reply finds no target and is
    // dropped in onItemsReturn.
    assets_.reset();
    const ProfileInfo profile = readProfile(in);
    auto layer = make<ThongtinLayer>(*this, playerName_, profile);
    if (profile.mayRename) layer->showRenameForm(*profile.mayRename);
    if (profile.mayLink) layer->showFBLinkButton(*profile.mayLink);
    showContent(std::move(layer));
}

void ProfileScene::onAchievementsReturn(BufferReader& in) {
    closeBusy();
    assets_.reset();
    showContent(make<ThanhtichLayer>(readAchievements(in)));
}

void ProfileScene::onItemsReturn(BufferReader& in) {
    closeBusy();
    // The busy sign is closed even when the layer is gone and the reply has nowhere to go.
    if (!assets_) return;
    // This byte has to be taken off here, as readOwnedItems expects to start right after it.
    in.readByte();  // the kind, which the tab remembers itself
    assets_->reload(readOwnedItems(in));
}

void ProfileScene::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchToPreviousScreen();
}

}  // namespace pelvaro
