#pragma once

#include "core/session/model/Badge.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// What a badge means and how far the next level is.
class BadgeDetailDialog : public BaseDialog {
public:
    explicit BadgeDetailDialog(const Badge& badge);
};

}  // namespace pelvaro
