#pragma once

#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/CMController.h"

namespace pelvaro::HMQCommon {

inline constexpr const char* kDateFormat = "dd/MM/yyyy";

/// The platform's own date picker, which it draws over the game.
struct CMDatePickerImpl {
    static std::string getDate(const std::string& format);
    static void setDate(const std::string& date, const std::string& format);
    static void setVisible(bool visible);
    /// `box` is in the scene's coordinates.
    static void setViewRect(const Rect& box);
};

/// Holds the place of the platform's picker, which follows it and shows whenever it does.
class CMDatePicker : public CMController {
public:
    explicit CMDatePicker(Size size);
    static Ref<CMDatePicker> create(Size size) { return make<CMDatePicker>(size); }

    std::string getDate(const std::string& format = kDateFormat) const;
    void setDate(const std::string& date, const std::string& format = kDateFormat);
    void adjustLayout();
    void update(float) override { adjustLayout(); }

protected:
    void onEnter() override { adjustLayout(); }
    void onExit() override { showAt({}); }

private:
    /// An empty box hides the platform's picker.
    void showAt(const Rect& box);

    Rect shownAt_;
};

/// A date picker above the buttons "Đồng ý" and "Thôi".
class CMDatePickerDialog : public ConfirmDialog {
public:
    static Ref<CMDatePickerDialog> createWithSize(float width, float height);
    void initWithSize(float width, float height) override;

    std::string getDate(const std::string& format = kDateFormat) const { return picker_->getDate(format); }
    void setDate(const std::string& date, const std::string& format = kDateFormat) {
        picker_->setDate(date, format);
    }

private:
    Ref<CMDatePicker> picker_;
};

}  // namespace pelvaro::HMQCommon
