#pragma once

#include <vector>

#include "core/session/PlayerInfo.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class EditBox;
class Label;
class FriendTableCell;
class TabHeader;
class TableView;

/// The friends screen: the friend list with the requests received, and a search by name. It keeps its tab
/// and its last search in the session while the player visits a profile or writes a mail.
class FriendScene : public EventScene {
public:
    enum Tab { kList = 0, kSearch = 1 };

    FriendScene();
    static Ref<Scene> scene() { return make<FriendScene>(); }

    std::string screenName() const override { return "FriendScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void addSearchRow();
    void onTab(int tab);
    void showList();
    void showSearch();
    void search();
    void showStatus(const std::string& text);

    void onListReturn(BufferReader& in);
    void onAccepted(const std::string& name);
    void onRemoved(const std::string& name);
    void removeFirstRow(const std::string& name);
    void reload();
    void rowTouched(int index);

    std::vector<FriendInfo> records_;
    /// In display order; each is tagged with its record's index.
    std::vector<Ref<FriendTableCell>> rows_;
    Ref<TabHeader> tabs_;
    int tab_ = -1;
    Ref<Node> searchRow_;
    Ref<EditBox> searchBox_;
    Ref<Label> status_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
