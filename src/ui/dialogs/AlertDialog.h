#pragma once

#include <deque>

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class AlertQueue;

/// A message with one button. However it is closed, its view hears `cancelCallback(tag)`.
class AlertDialog : public BaseDialog {
public:
    explicit AlertDialog(const std::string& text);
    static Ref<AlertDialog> createWithText(const std::string& text) { return make<AlertDialog>(text); }
    /// Opens an alert on `parent`, or has it wait its turn there (see `AlertQueue`). Without a `view`, a
    /// parent that is one hears the answer.
    static void showAlertDialog(Node* parent, const std::string& text, int tag = 0,
                                IConfirmDialogView* view = nullptr);

    void setView(Weak<IConfirmDialogView> view, int tag);
    void cancelCallback() override;
    /// As it was told, without a count of repeats.
    const std::string& getText() const { return text_; }

protected:
    void onExit() override;

private:
    friend class AlertQueue;

    Weak<IConfirmDialogView> view_;
    int viewTag_ = 0;
    Weak<AlertQueue> queue_;
    std::string text_;
};

/// The alerts of one screen or dialog. However many arrive at once, a few are open at a time and the rest
/// wait their turn, each opening as one closes; an alert that no view hears and whose text is already open or
/// waiting is told once more with the count of its repeats, in place of a dialog for each.
class AlertQueue : public Node {
public:
    static constexpr std::size_t kMostOpen = 3;

    /// The queue of `parent`, made on first use.
    static AlertQueue& of(Node& parent);
    void add(std::string text, int tag, Weak<IConfirmDialogView> view);
    /// How many wait, repeats counted once.
    std::size_t waiting() const { return waiting_.size(); }

protected:
    void onEnter() override { openWaiting(); }

private:
    friend class AlertDialog;

    struct Waiting {
        std::string text;
        int tag = 0;
        Weak<IConfirmDialogView> view;
        /// What this one stands for; a text told n times shows its count.
        int count = 1;
    };

    /// Forgets those that have closed, however they were.
    std::size_t countOpen();
    bool isOpen(const std::string& text) const;
    void openWaiting();
    void open(const Waiting& alert);
    void onClosed();

    std::deque<Waiting> waiting_;
    std::vector<Weak<AlertDialog>> open_;
};

}  // namespace pelvaro
