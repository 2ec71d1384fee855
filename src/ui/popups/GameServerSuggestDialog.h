#pragma once

#include "core/platform/FacebookService.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class BitmapToast;
class EditBox;

/// Stacks the children of `list`, the first one on top, and shows the top.
void updateListViewOrderByZOrder(ScrollView& list);

/// The server's suggestions after a login: a new name, a link to the social network, or both. A section goes
/// when it has succeeded, and the popup with the last one.
class GameServerSuggestDialog : public BaseDialog, public FacebookEventListener {
public:
    GameServerSuggestDialog(bool offerRename, bool offerLink);
    static Ref<GameServerSuggestDialog> create(bool offerRename, bool offerLink) {
        return make<GameServerSuggestDialog>(offerRename, offerLink);
    }

    void onFBLogin(SocialStatus status, const std::string& token, const std::string& socialId,
                   const std::string& name) override;

protected:
    void onExit() override;

private:
    struct Section {
        Ref<Node> node;
        Ref<MenuItem> button;
    };

    void addHeading();
    void initRename();
    void initLinkFB();
    Placed<Node> addSection();
    /// Tops a section off with its title strip, whose bottom is at `y`.
    void finishSection(Node& section, const std::string& title, float y);
    float textSize() const;

    void rename();
    void onRenameResult(BitmapToast& screenToast, int result);
    void link();
    void onLinkResult(BitmapToast& screenToast, int result);
    void complete(const Section& section, BitmapToast& screenToast, const std::string& text);
    void showMessage(const std::string& text);

    std::string oldName_;
    /// Of every picture in the sections.
    float pictureScale_ = 1;
    Ref<BitmapToast> noticeToast_;
    Ref<BitmapToast> messageToast_;
    Ref<ScrollView> list_;
    Section rename_;
    Section link_;
    Ref<EditBox> nameBox_;
    /// Only while a social login is awaited.
    std::unique_ptr<FacebookService> social_;
};

}  // namespace pelvaro
