/*
 * Shows three mail lists in one table and opens single mails in a dialog. A tab callback moves the
 * mark and sends a request; the reply arrives in onCustomEvent, refills mails_ and rebuilds the
 * rows through reload. List entries have no content, so touching a row asks the server for the
 * whole mail, and that reply opens a DetailMailDialog which reports back through IMailboxView. Row
 * i stands for mails_[i], so code that adds, drops or reorders entries has to call reload
 * afterwards.
 */
#include "social/mail/MailboxScene.h"

#include "core/net/requests/SocialRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/Dates.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Text.h"
#include "engine/TableView.h"
#include "lobby/Rows.h"
#include "lobby/rooms/ComposeMailDialog.h"
#include "social/mail/DetailMailDialog.h"
#include "ui/Ui.h"

namespace pelvaro {
namespace {

constexpr int kIconTag = 2;
constexpr int kShownTitleLength = 40;
constexpr char kNoMail[] = "Không có thư";

struct FooterButton {
    const char* caption;
    const char* picture;
    const char* pressedPicture;
    void (MailboxScene::*action)();
};

// Listed from left to right: initFooterButton places the entries in this order, and the tab
// callbacks rely on it for the position of the mark.
constexpr FooterButton kFooter[] = {
    {"Thư đến", "footer_left_bg.png", "footer_left_bg_pressed.png", &MailboxScene::inboxCallback},
    {"Thư admin", "footer_center_bg.png", "footer_center_bg_pressed.png", &MailboxScene::adminCallback},
    {"Đã gửi", "footer_center_bg.png", "footer_center_bg_pressed.png", &MailboxScene::outboxCallback},
    {"Soạn thư", "footer_right_bg.png", "footer_right_bg_pressed.png", &MailboxScene::composeMailCallback},
};

Size rowSize() {
    return {ui::width(), ui::height() / 6};
}

// Decides between the inbox and the administrators' tab. Only these two spellings count; a sender
// called "ADMIN" is listed with the players.
bool isFromAdministrators(const std::string& sender) {
    return sender == "Admin" || sender == "admin";
}

// Cuts fractions off, so 1500 gives 1. Zero and negative times give 0; without the check a
// negative one would turn into a huge unsigned number.
std::uint64_t toSeconds(std::int64_t millis) {
    return millis > 0 ? static_cast<std::uint64_t>(millis) / 1000 : 0;
}

const char* iconOf(const DefaultMail& mail) {
    return mail.read ? "mail_read.png" : "mail_unread.png";
}

}  // namespace

MailboxScene::MailboxScene() {
    ui::backdrop(*this);
    addHeader("Thư tín");
    list_ = add(TableView::create({ui::width(), ui::height(0.75f)})).at(0, ui::height(0.125f));
    list_->setCellTouchedCallback([this](int index) { openMailCallback(index); });
    initFooterButton();
    getToast().setPosition(ui::point(0.5f, 0.8f));
    // Stays hidden until reload has a list to judge, so the scene does not claim that there is no
    // mail while the first request is under way.
    emptyLabel_ = ui::label(*this, kNoMail, ui::height(0.06f)).at(ui::center()).hidden();
    FacebookLog::logEvent("switchscreen", "screenName", "mailbox");
}

// The four buttons share the width, with centres at 1/8, 3/8, 5/8 and 7/8 of it. The tab callbacks
// repeat the first three as 0.125, 0.375 and 0.625 to place the mark, so a change in the number of
// buttons must reach them too. Composing opens a dialog over the current list and leaves the mark
// where it is.
void MailboxScene::initFooterButton() {
    const Size size{ui::width(0.25f), ui::height(0.125f)};
    float x = size.width / 2;
    for (const FooterButton& button : kFooter) {
        ui::button(*this, button.picture, button.pressedPicture,
                   [this, action = button.action] { (this->*action)(); })
            .stretch(size.width, size.height)
            .at(x, size.height / 2);
        ui::label(*this, button.caption, size.height / 3).maxWidth(0.9f * size.width).at(x, size.height / 2);
        // A divider stands on the left edge of each button but the first. The test compares
        // addresses, so the loop has to go over the table by reference.
        if (&button != kFooter)
            ui::bar(*this, {2, size.height}, colors::kBlack).at(x - size.width / 2, size.height / 2);
        x += size.width;
    }
    tabMark_ = ui::bar(*this, {0.5f * size.width, 0.05f * size.height}, {246, 196, 69})
                   .at(size.width / 2, 0.16f * size.height);
}

void MailboxScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    inboxCallback();
}

void MailboxScene::inboxCallback() {
    adminTab_ = false;
    tabMark_->setPositionX(ui::width(0.125f));
    showBusy();
    send<GetInboxMailsCommand>();
}

// Sends the same request as the inbox tab. The reply does not tell the two apart; adminTab_
// decides which of its mails are kept.
void MailboxScene::adminCallback() {
    adminTab_ = true;
    tabMark_->setPositionX(ui::width(0.375f));
    showBusy();
    send<GetInboxMailsCommand>();
}

void MailboxScene::outboxCallback() {
    // adminTab_ keeps its value here, as replies for sent mail are not filtered by it.
    tabMark_->setPositionX(ui::width(0.625f));
    showBusy();
    send<GetOutboxMailsCommand>();
}

void MailboxScene::composeMailCallback() {
    showComposeMailDialog({}, {}, {});
}

int MailboxScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::InboxMails: onInboxMailsReturn(in); break;
        case Event::OutboxMails: onOutboxMailsReturn(in); break;
        case Event::Mail: onMailDetailReturn(in); break;
        default: break;
    }
    return 1;
}

void MailboxScene::onInboxMailsReturn(BufferReader& in) {
    mails_.clear();
    // The reads follow the order of the fields on the wire and are separate statements, because
    // C++ does not fix the order in which function arguments are evaluated. Content and receiver
    // stay empty in this list.
    const auto readOne = [](BufferReader& reader) {
        std::string id = reader.readString();
        const std::uint64_t time = toSeconds(reader.readInt64());
        std::string sender = reader.readString();
        std::string title = reader.readString();
        const bool read = reader.readByte() != 0;
        return DefaultMail::create(std::move(id), time, std::move(title), {}, std::move(sender), {}, read);
    };
    // Keeps a mail when its origin matches the tab. On the inbox tab adminTab_ is false, so a mail
    // from "Admin" (true) is dropped and one from a player (false) is kept.
    for (DefaultMail& mail : readList(in, readOne))
        if (isFromAdministrators(mail.sender) == adminTab_) mails_.push_back(std::move(mail));
    // Set before reload, because makeRow reads it to choose between sender and receiver. It also
    // tells a detail dialog opened later whether to offer a reply or a forward.
    showingReceived_ = true;
    closeBusy();
    reload();
}

void MailboxScene::onOutboxMailsReturn(BufferReader& in) {
    const auto readOne = [](BufferReader& reader) {
        std::string id = reader.readString();
        const std::uint64_t time = toSeconds(reader.readInt64());
        std::string receiver = reader.readString();
        std::string title = reader.readString();
        // Sent mail has no read flag on the wire and counts as read, so its rows show the icon for
        // read mail.
        return DefaultMail::create(std::move(id), time, std::move(title), {}, {}, std::move(receiver), true);
    };
    mails_ = readList(in, readOne);
    showingReceived_ = false;
    closeBusy();
    reload();
}

// The reply holds no id, so the one that openMailCallback stored in openedId_ is put into the
// mail; the dialog's delete button needs it.
void MailboxScene::onMailDetailReturn(BufferReader& in) {
    const auto time = static_cast<std::uint64_t>(in.readInt64());
    std::string sender = in.readString();
    std::string receiver = in.readString();
    std::string title = in.readString();
    std::string content = in.readString();
    closeBusy();
    auto dialog =
        make<DetailMailDialog>(DefaultMail::create(openedId_, time, std::move(title), std::move(content),
                                                   std::move(sender), std::move(receiver), true),
                               showingReceived_);
    // The dialog holds the scene weakly, so it does not keep the mailbox alive.
    dialog->setView(this);
    addChild(dialog, zorder::kDialog);
}

void MailboxScene::reload() {
    std::vector<Ref<Node>> rows;
    for (const DefaultMail& mail : mails_) rows.push_back(makeRow(mail));
    list_->setCells(std::move(rows), rowSize());
    emptyLabel_->setVisible(mails_.empty());
}

Ref<Node> MailboxScene::makeRow(const DefaultMail& mail) const {
    auto row = Node::create();
    const auto [width, height] = rowSize();
    row->setContentSize({width, height});
    const float font = 0.3f * height;
    const float margin = 0.1f * width / 12;
    const auto addPair = [&](const char* caption, const std::string& value, float y) {
        auto label = ui::label(*row, caption, font).color(palette::kYellow).anchor(0, 0.5f).at(margin, y);
        ui::label(*row, value, font).anchor(0, 0.5f).at(label->getBoundingBox().maxX() + 0.3f * font, y);
    };
    // With a screen height of 600 the row is 100 high and the font 30: the upper line is centred
    // at 75 - 6 = 69, the lower one at 18, and the icon is 50 wide.
    const float upper = ui::height(0.125f) - 0.2f * font;
    addPair(showingReceived_ ? "Người gửi:" : "Người nhận:", showingReceived_ ? mail.sender : mail.receiver,
            upper);
    ui::label(*row, formatDate(static_cast<std::int64_t>(mail.time), "%d-%m-%y %H:%M"), 0.8f * font)
        .anchor(1, 0.5f)
        .at(width - margin, upper);
    const float lower = 0.6f * font;
    addPair("Tiêu đề:", shorten(mail.title, kShownTitleLength), lower);
    const float icon = 0.5f * height;
    ui::picture(*row, iconOf(mail)).fitWidth(icon).anchor(1, 0.5f).at(width - margin, lower).tag(kIconTag);
    lobby::addSeparator(*row, width);
    return row;
}

// Marks the mail as read on the spot, without waiting for the server, and then asks for its
// content. An index outside mails_ is ignored.
void MailboxScene::openMailCallback(int index) {
    if (index < 0 || index >= std::ssize(mails_)) return;
    DefaultMail& mail = mails_[static_cast<std::size_t>(index)];
    // The record is marked too, so that the mail still shows as read when the rows are made again.
    mail.read = true;
    // The table may have no node for this index; then the icon is left alone and the record alone
    // carries the change. Otherwise the new picture takes over the place, scale and tag of the old
    // one, so that a later touch finds it by the same tag.
    if (Node* row = list_->cellAtIndex(index)) {
        if (Node* icon = row->getChildByTag(kIconTag)) {
            const Vec2 place = icon->getPosition();
            const float scale = icon->getScale();
            icon->removeFromParent();
            ui::picture(*row, iconOf(mail)).scale(scale).anchor(1, 0.5f).at(place).tag(kIconTag);
        }
    }
    openedId_ = mail.id;
    showBusy();
    send<GetMailCommand>(mail.id);
}

void MailboxScene::sendMail(const std::string& to, const std::string& title, const std::string& content) {
    FacebookLog::logEvent("buttonpress", "buttonName", "guimail");
    showBusy();
    // The command takes the title first and the recipient last, unlike this method. All three are
    // strings, so the compiler would not notice a mix-up.
    send<SendMailCommand>(title, content, to);
}

// The server does not answer a deletion, so the mail leaves the list at once.
void MailboxScene::deleteMail(const std::string& id) {
    send<DeleteMailCommand>(id);
    // An id that is no longer in the list erases nothing, for instance when another tab has been
    // loaded since; the request has been sent all the same.
    const auto found = std::ranges::find(mails_, id, &DefaultMail::id);
    if (found != mails_.end()) mails_.erase(found);
    reload();
}

// A forward keeps the text and leaves the recipient open, while a reply fills in the sender and
// starts with an empty text. Both take over the title unchanged.
void MailboxScene::onSelectedForward(const DefaultMail& mail) {
    showComposeMailDialog({}, mail.title, mail.content);
}

void MailboxScene::onSelectedReply(const DefaultMail& mail) {
    showComposeMailDialog(mail.sender, mail.title, {});
}

void MailboxScene::showComposeMailDialog(const std::string& to, const std::string& title,
                                         const std::string& content) {
    addChild(ComposeMailDialog::create(to, title, content), zorder::kDialog);
}

void MailboxScene::backCallback() {
    // Events are stopped before the switch, so that a late reply does not open a dialog or refill
    // the list on a scene that is being left.
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen(SwitchScene::kGamesPanel);
}

}  // namespace pelvaro
