#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class EditBox;

/// A dialog that asks for a player's name, with the buttons "Đồng ý" and "Thôi".
class NamePrompt : public BaseDialog {
public:
    virtual void okCallback() = 0;

protected:
    NamePrompt(const std::string& prompt, Size size);
    EditBox& getNameBox() const { return *nameBox_; }

private:
    EditBox* nameBox_;
};

}  // namespace pelvaro
