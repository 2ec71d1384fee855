/*
 * Lays out one mail in a dialog: the other party, the title, a scrollable text and two buttons.
 * The dialog sends nothing itself. Each button closes it and then hands a copy of the mail to the
 * IMailboxView given through setView, which does the work. The flag received picks both the
 * caption of the first line and whether the left button replies or forwards.
 */
#include "social/mail/DetailMailDialog.h"

#include "engine/ScrollView.h"
#include "ui/Ui.h"

namespace pelvaro {

DetailMailDialog::DetailMailDialog(DefaultMail mail, bool received) : mail_(std::move(mail)) {
    const float h = ui::height();
    initWithBackground(kStandardPanel, 1.2f * h, 0.9f * h);
    setCloseOnOutsideTouch(false);
    const Rect panel = getPanel();
    const float font = 0.048f * h;
    const float left = panel.x + 0.04f * panel.width;
    // The value starts 0.2 font sizes after its caption and may reach to 1.8 font sizes before the
    // panel's right edge, so a wider caption leaves less room for the value.
    const auto addLine = [&](const char* caption, const std::string& value, float y) {
        auto label =
            ui::label(*this, caption, font, Face::Bold).color(palette::kYellow).anchor(0, 0.5f).at(left, y);
        ui::label(*this, value, font)
            .anchor(0, 0.5f)
            .at(label->getBoundingBox().maxX() + 0.2f * font, y)
            .maxWidth(panel.maxX() - label->getBoundingBox().maxX() - 2 * font);
    };
    float y = panel.maxY() - 1.3f * font;
    addLine(received ? "Người gửi: " : "Người nhận: ", received ? mail_.sender : mail_.receiver, y);
    y -= 1.4f * font;
    addLine("Tiêu đề: ", mail_.title, y);

    const Size frame{0.96f * panel.width, 0.5f * h};
    const float frameTop = y - 0.9f * font;
    auto border = Scale9Sprite::create("avatar_border.png", frame);
    border->setCapInsets({10, 10, 60, 60});
    add(border).at(panel.center().x, frameTop - frame.height / 2);

    // The view is smaller than its frame by 0.75 font sizes at the left and right and by half a
    // font size at the top and bottom, so the text keeps clear of the border.
    const Size view{frame.width - 1.5f * font, frame.height - font};
    auto scroll = add(ScrollView::create(view))
                      .at(panel.center().x - view.width / 2, frameTop - frame.height / 2 - view.height / 2);
    auto content = Label::create(mail_.content,
                                 {.size = font, .dimensions = {0.95f * view.width, 0}, .align = Align::Left});
    content->setColor({200, 205, 215});
    // The container is at least as high as the view, so that a short text still hangs from the
    // top. With a view of 300, a text of 500 gives a container of 500 and an offset of -200, which
    // shows its beginning; a text of 100 gives 300 and an offset of 0.
    const float contentHeight = std::max(view.height, content->getContentSize().height);
    scroll->setContainerSize({view.width, contentHeight});
    scroll->getContainer().add(content).anchor(0, 1).at(0, contentHeight);
    scroll->setContentOffset({0, view.height - contentHeight});

    // Wraps a report into a button action. The view and the mail are copied to locals first,
    // because removing the dialog from its parent may release it together with mail_ and view_.
    // The report comes last, so a compose dialog that it opens does not meet this one still on the
    // screen.
    const auto close = [this](auto report) {
        return [this, report] {
            IMailboxView* target = view_.get();
            const DefaultMail mail = mail_;
            removeFromParent();
            if (target) report(*target, mail);
        };
    };
    const float buttonY = panel.y + 0.09f * h;
    if (received)
        addButton("Trả lời", -0.7f,
                  close([](IMailboxView& v, const DefaultMail& m) { v.onSelectedReply(m); }))
            ->setPositionY(buttonY);
    else
        addButton("Chuyển tiếp", -0.7f,
                  close([](IMailboxView& v, const DefaultMail& m) { v.onSelectedForward(m); }))
            ->setPositionY(buttonY);
    addButton("Xóa", 0.7f, close([](IMailboxView& v, const DefaultMail& m) { v.deleteMail(m.id); }))
        ->setPositionY(buttonY);
}

}  // namespace pelvaro
