/*
 * Declares the mailbox scene, which is also the view that its mail dialogs report to. One list and
 * a few flags describe what is on the screen, and the server's replies replace that list whole.
 */
#pragma once

#include <vector>

#include "social/mail/DefaultMail.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class Label;
class TableView;

/// The mailbox: mail received from players, mail from the administrators, and mail sent, each opened in a
/// dialog from which it is answered, passed on or deleted.
class MailboxScene : public EventScene, public IMailboxView {
public:
    MailboxScene();
    static Ref<Scene> scene() { return make<MailboxScene>(); }

    std::string screenName() const override { return "MailboxScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    void sendMail(const std::string& to, const std::string& title, const std::string& content) override;
    void deleteMail(const std::string& id) override;
    void onSelectedForward(const DefaultMail& mail) override;
    void onSelectedReply(const DefaultMail& mail) override;

    // The footer table, which lies outside the class, takes pointers to these four, so they have
    // to stay public.
    void inboxCallback();
    void adminCallback();
    void outboxCallback();
    void composeMailCallback();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void initFooterButton();
    void onInboxMailsReturn(BufferReader& in);
    void onOutboxMailsReturn(BufferReader& in);
    void onMailDetailReturn(BufferReader& in);
    void openMailCallback(int index);
    void showComposeMailDialog(const std::string& to, const std::string& title, const std::string& content);
    void reload();
    Ref<Node> makeRow(const DefaultMail& mail) const;

    // The mails of the shown tab, in row order.
    std::vector<DefaultMail> mails_;
    // Which kind of list the last reply brought; it changes with the reply, not with the touch on
    // a tab.
    bool showingReceived_ = true;
    bool adminTab_ = false;
    // Id of the mail last asked for, kept because the reply with its content does not repeat it.
    std::string openedId_;
    Ref<TableView> list_;
    Ref<Node> tabMark_;
    Ref<Label> emptyLabel_;
};

}  // namespace pelvaro
