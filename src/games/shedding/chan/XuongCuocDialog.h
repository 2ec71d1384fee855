#pragma once

#include "engine/Layer.h"

namespace pelvaro {

/// Hears a row of the declaration panel being tapped.
class IXuongCuocDialogView : public virtual Tracked {
public:
    virtual void xuongCuocCallback(int /*id*/) {}
};

/// The winner's list of the twenty combinations, down the left of the table.
class XuongCuocDialog : public Layer {
public:
    static constexpr int kTag = 188;
    static constexpr int kZ = 951;
    /// Of the window's width.
    static constexpr float kWidth = 0.3f;

    explicit XuongCuocDialog(IXuongCuocDialogView* view);
    static Ref<XuongCuocDialog> create(IXuongCuocDialogView* view) { return make<XuongCuocDialog>(view); }

private:
    Weak<IXuongCuocDialogView> view_;
};

}  // namespace pelvaro
