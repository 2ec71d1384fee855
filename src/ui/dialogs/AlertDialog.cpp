/*
 * Shows messages on a screen without flooding it. showAlertDialog hands each message to a queue
 * that lives as a child of the parent; the queue merges repeats and opens dialogs while fewer than
 * three are up. A dialog that leaves the stage calls the queue back, which then opens the next
 * one.
 */
#include "ui/dialogs/AlertDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "ui/widgets/CommonButton.h"

namespace pelvaro {

AlertDialog::AlertDialog(const std::string& text) : text_(text) {
    // The message is added and measured first, because the panel's height follows from the wrapped
    // text.
    const Size size = panelSizeFor(addMessage(text, 0.6f));
    initWithBackground(kStandardPanel, size.width, size.height);
    // The button takes the same path as the back key and an outside touch, so the view has a
    // single answer to handle.
    addButton("Đồng ý", 0, [this] { cancelCallback(); });
}

void AlertDialog::showAlertDialog(Node* parent, const std::string& text, int tag, IConfirmDialogView* view) {
    if (!parent) return;
    // The cast gives null for a parent that is no such view; the alert then has no listener and
    // may be merged with its repeats.
    AlertQueue::of(*parent).add(text, tag, view ? view : dynamic_cast<IConfirmDialogView*>(parent));
}

void AlertDialog::setView(Weak<IConfirmDialogView> view, int tag) {
    view_ = std::move(view);
    viewTag_ = tag;
}

void AlertDialog::cancelCallback() {
    if (view_) view_->cancelCallback(viewTag_);
    BaseDialog::cancelCallback();
}

void AlertDialog::onExit() {
    BaseDialog::onExit();
    if (queue_) queue_->onClosed();
}

AlertQueue& AlertQueue::of(Node& parent) {
    for (const auto& child : parent.getChildren())
        if (auto* queue = dynamic_cast<AlertQueue*>(child.get())) return *queue;
    const auto queue = make<AlertQueue>();
    parent.addChild(queue);
    return *queue;
}

void AlertQueue::add(std::string text, int tag, Weak<IConfirmDialogView> view) {
    // Alerts with a view are not merged, since each owes an answer with its own tag. Told "X" four
    // times with no view, the first opens, the second waits, and the other two raise its count to
    // 3; it later opens as "X" with (×3) below.
    const auto repeat = std::ranges::find_if(
        waiting_, [&](const Waiting& waiting) { return !view && !waiting.view && waiting.text == text; });
    if (repeat != waiting_.end())
        ++repeat->count;
    else
        waiting_.push_back({std::move(text), tag, std::move(view)});
    openWaiting();
}

std::size_t AlertQueue::countOpen() {
    std::erase_if(open_, [&](const Weak<AlertDialog>& alert) {
        return !alert || alert->getParent() != getParent() || !alert->isRunning();
    });
    return open_.size();
}

bool AlertQueue::isOpen(const std::string& text) const {
    return std::ranges::any_of(open_,
                               [&](const Weak<AlertDialog>& alert) { return alert && alert->text_ == text; });
}

void AlertQueue::openWaiting() {
    // While the parent is off the stage alerts only collect; onEnter opens them.
    if (!isRunning() || !getParent()) return;
    while (countOpen() < kMostOpen) {
        // A repeat of an open alert waits for it to close.
        const auto next = std::ranges::find_if(
            waiting_, [&](const Waiting& waiting) { return waiting.view || !isOpen(waiting.text); });
        if (next == waiting_.end()) return;
        // Moved out and erased before opening, so the deque no longer holds the entry if opening
        // leads back to this queue.
        const Waiting alert = std::move(*next);
        waiting_.erase(next);
        open(alert);
    }
}

void AlertQueue::open(const Waiting& alert) {
    const std::string text = alert.count > 1 ? fmt::format("{}\n(×{})", alert.text, alert.count) : alert.text;
    const auto dialog = AlertDialog::createWithText(text);
    // The constructor stored the text with its count. The bare text is put back because isOpen
    // compares against it; otherwise a further repeat would open beside this one.
    dialog->text_ = alert.text;
    dialog->setView(alert.view, alert.tag);
    dialog->queue_ = this;
    open_.push_back(dialog);
    getParent()->addChild(dialog);
}

void AlertQueue::onClosed() {
    // A screen that leaves the stage closes its alerts with it; those waiting open when it is back.
    if (getParent() && getParent()->isRunning()) openWaiting();
}

}  // namespace pelvaro
