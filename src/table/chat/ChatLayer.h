#pragma once

#include "engine/Layer.h"

namespace pelvaro {

class ChatShowDialog;
class EditBox;
class TableView;
namespace HMQCommon {
class CMCheckBox;
}

/// Where the player writes a message or picks an emoticon or a phrase. The table keeps one, which is on
/// stage only between `show` and `close`; it is laid out for the table's frame, whichever way that stands.
class ChatLayer : public Layer {
public:
    explicit ChatLayer(ChatShowDialog& box);
    static Ref<ChatLayer> create(ChatShowDialog& box) { return make<ChatLayer>(box); }

    /// Whether the chat box stays down while the layer is open. On at first.
    void setPinOnOpen(bool pin) { pinOnOpen_ = pin; }
    void show(Node& table);
    void close();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { close(); }

private:
    static std::string getChatTextDefault(int index);
    void initInputRow(const Rect& frame);
    void initIconList();
    void reloadGrid();
    void onCellTouched(int index);
    void sendCallback();

    Weak<ChatShowDialog> box_;
    bool pinOnOpen_ = true;
    /// Checked while the emoticons are shown.
    Ref<HMQCommon::CMCheckBox> mode_;
    Ref<EditBox> input_;
    Ref<TableView> grid_;
    std::vector<Ref<Node>> emoticonCells_;
    std::vector<Ref<Node>> phraseCells_;
};

}  // namespace pelvaro
