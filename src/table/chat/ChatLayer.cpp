/*
 * Builds its controls once; after that it is only put on the table and taken off. mode_ picks
 * which of two prepared cell lists fills the grid, and a tapped cell's index is read against the
 * same list. A tapped cell, the button and the input's return all end in sendCallback, which sends
 * the input's text and closes. Opening hides the chat box's background and, if told to, pins the
 * box down; closing unpins it and brings the background back.
 */
#include "table/chat/ChatLayer.h"

#include "core/net/requests/TableRequests.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "table/chat/ChatPhrases.h"
#include "table/chat/ChatShowDialog.h"
#include "ui/Layout.h"
#include "ui/kit/CMCheckBox.h"
#include "ui/kit/CMEditBox.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

constexpr int kLayerZ = 969;
// ChatText shows at most 60 bytes of a message, so a long one can be sent whole and still be shown
// cut.
constexpr int kMaxMessageLength = 100;

Size emoticonCellSize() {
    return {ui::height(0.1f), ui::height(0.1f)};
}

/// Three to a row across the frame.
Size phraseCellSize() {
    return {ui::frame().width / 3, ui::height(0.14f)};
}

}  // namespace

// Laid out along the bottom of the frame, as wide as it is, in measures of the window's height; on a table
// held upright the frame is as wide as the window is high.
ChatLayer::ChatLayer(ChatShowDialog& box) : box_(&box) {
    const Rect frame = ui::frame();
    ui::backdrop(*this, "black.jpg").opacity(120);
    initInputRow(frame);
    initIconList();

    const Size panel{frame.width, ui::height(0.3f)};
    // The picture is placed by its middle and the grid by its lower left corner: both cover the
    // heights from 0.15 to 0.45 of the window, above the input row.
    ui::picture(*this, "auto_chat_bg.png")
        .stretch(panel.width, panel.height)
        .at(frame.center().x, frame.y + ui::height(0.3f))
        .opacity(240);
    grid_ = add(GXMultiColumnTableView::create(panel)).at(frame.x, frame.y + ui::height(0.15f));
    grid_->setCellTouchedCallback([this](int index) { onCellTouched(index); });

    setZOrder(kLayerZ);
    setReadsUpright(true);
    setTouchEnabled(true);
    setClosedByBackKey([this] { close(); });
}

void ChatLayer::initInputRow(const Rect& frame) {
    const float h = ui::height();
    const float y = frame.y + 0.07f * h;
    const auto button = CommonButton::create("Gửi", [this] { sendCallback(); });
    add(button).at(frame.maxX() - 0.6f * button->getWidth(), y);

    mode_ = add(HMQCommon::CMCheckBox::create("btn_smile.png", "btn_autochat.png"))
                .fitHeight(0.1f * h)
                .at(frame.x + 0.06f * h, y);
    mode_->setCallback([this] { reloadGrid(); });

    // With h 1000, a frame 1600 wide and a button 200 wide, the box is 1220 wide, from 130 to
    // 1350, and the button begins at 1380.
    const Size size{0.95f * frame.width - button->getWidth() - 0.1f * h, 0.1f * h};
    input_ = add(HMQCommon::CMEditBox::create(size, "editbox_bg.png", 0.05f * h))
                 .at(frame.x + 0.13f * h + size.width / 2, y);
    input_->setMaxLength(kMaxMessageLength);
    input_->setReturnCallback([this] { sendCallback(); });
}

void ChatLayer::initIconList() {
    // Cell i must show the emoticon whose code is at i, since only the index comes back from a
    // tap.
    for (int i = 0; i < chat::kEmoticonCount; ++i) {
        Node& cell = *emoticonCells_.emplace_back(Node::create());
        ui::picture(cell, getEmotionFileName(i)).fitHeight(ui::height(0.08f)).at(emoticonCellSize().center());
    }
    const Size size = phraseCellSize();
    for (int i = 0; i < chat::kPhraseCount; ++i) {
        Node& cell = *phraseCells_.emplace_back(Node::create());
        ui::paragraph(cell, getChatTextDefault(i), 0.3f * size.height, 0.9f * size.width)
            .color(colors::kBlack)
            .at(size.center());
    }
}

std::string ChatLayer::getChatTextDefault(int index) {
    return std::string(chat::phrase(index, SessionManager::getInstance().gameId));
}

void ChatLayer::reloadGrid() {
    if (mode_->isChecked())
        grid_->setCells(emoticonCells_, emoticonCellSize());
    else
        grid_->setCells(phraseCells_, phraseCellSize());
}

void ChatLayer::show(Node& table) {
    // Each opening starts with the emoticons, whatever was shown last.
    mode_->setChecked(true);
    reloadGrid();
    if (box_) {
        if (pinOnOpen_) box_->showChatDialog(true);
        box_->showBackground(false);
    }
    table.addChild(refOf(this));
}

void ChatLayer::close() {
    input_->setText({});
    if (box_) {
        box_->showChatDialog(false);
        box_->showBackground(true);
    }
    removeFromParent();
}

void ChatLayer::onCellTouched(int index) {
    // The choice replaces whatever was typed and goes out at once.
    input_->setText(mode_->isChecked() ? std::string(chat::emoticonCode(index)) : getChatTextDefault(index));
    sendCallback();
}

void ChatLayer::sendCallback() {
    FacebookLog::logEvent("buttonpress", "buttonName", "chat");
    send<ChatTableCommand>(input_->getText());
    // Closing empties the input, so the text has to be sent first.
    close();
}

}  // namespace pelvaro
