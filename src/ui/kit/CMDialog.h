#pragma once

#include <variant>

#include "ui/dialogs/ConfirmDialog.h"

namespace pelvaro::HMQCommon {

class CMDialog;

class CMDialogEventListener : public virtual Tracked {
public:
    virtual void onDialogClose(CMDialog& /*dialog*/) {}
};

enum class CMDialogType { Confirm, DatePicker };

/// Drives a question or a date picker, and hands the answer with the opener's own parameters to a listener,
/// once. After `showDialog` it lives as long as the dialog, so the opener need not keep it.
class CMDialog : public IConfirmDialogView, public std::enable_shared_from_this<CMDialog> {
public:
    using Params = std::vector<std::variant<int, std::string>>;

    CMDialog(CMDialogType type, Ref<ConfirmDialog> dialog);
    static Ref<CMDialog> createConfirmDialog(const std::string& text, Weak<CMDialogEventListener> listener,
                                             Params params = {});
    /// `date` is "dd/MM/yyyy", as is the picked one, which a confirmed dialog appends to its parameters.
    static Ref<CMDialog> createDatePicker(const std::string& date, Weak<CMDialogEventListener> listener,
                                          Params params = {});

    /// `zOrder` -1 is just above the parent's frontmost child.
    void showDialog(Node* parent, int zOrder = -1, int tag = Node::kNoTag);
    /// Removes the dialog, then tells the listener.
    void closeDialog();

    CMDialogType getType() const { return type_; }
    /// Whether the player agreed.
    bool getDialogResult() const { return result_; }
    ConfirmDialog* getRealDialog() const { return dialog_.get(); }
    const Params& getCallbackParams() const { return params_; }
    void setCallbackParams(Params params) { params_ = std::move(params); }
    void setEventListener(Weak<CMDialogEventListener> listener) { listener_ = std::move(listener); }

    void okCallback(int code) override;
    void cancelCallback(int code) override;

private:
    static Ref<CMDialog> drive(CMDialogType type, Ref<ConfirmDialog> dialog,
                               Weak<CMDialogEventListener> listener, Params params);

    CMDialogType type_;
    Weak<ConfirmDialog> dialog_;
    /// Owns the dialog until it is shown; from then on the dialog owns this object.
    Ref<ConfirmDialog> unshown_;
    Params params_;
    Weak<CMDialogEventListener> listener_;
    bool result_ = false;
};

}  // namespace pelvaro::HMQCommon
