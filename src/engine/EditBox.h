#pragma once

#include "engine/Label.h"

namespace pelvaro {

/// A text field. A tap gives it the keyboard, and so does the opening of its panel (see `Input::settle`); a
/// touch elsewhere, Enter or the back key takes that away, and Tab passes it to the next field. A tap
/// elsewhere on its panel hands the keyboard on to the panel's first empty field.
class EditBox : public Node {
public:
    enum class InputMode { SingleLine, Numeric, MultiLine };

    /// `background` is stretched as a nine-slice; an empty name is none.
    EditBox(Size size, const std::string& background);
    static Ref<EditBox> create(Size size, const std::string& background = {});

    const std::string& getText() const { return text_; }
    /// Not held to the length limit or the input mode, and not reported as a change.
    void setText(std::string text);
    void setPlaceHolder(std::string text);
    void setFontSize(float size);
    void setFontColor(Color color);
    void setPlaceholderFontColor(Color color);
    void setInputMode(InputMode mode);
    void setPassword(bool masked);
    /// Sensitive text, such as a card's serial, is shown as typed but never copied out of the field.
    void setSensitive(bool sensitive) { sensitive_ = sensitive; }
    bool isSensitive() const { return sensitive_; }
    /// In characters; it limits typing and pasting only.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setChangedCallback(Callback callback) { changed_ = std::move(callback); }
    /// Enter was pressed in a one-line field.
    void setReturnCallback(Callback callback) { returned_ = std::move(callback); }
    void setEditingBeganCallback(Callback callback) { began_ = std::move(callback); }
    /// The field lost the keyboard, in whatever way.
    void setEditingEndedCallback(Callback callback) { ended_ = std::move(callback); }

    void focus();
    /// Takes the keyboard back after a tap that passed over the field took it away: the caret goes to the
    /// end, but the listeners are not told that editing began anew.
    void regainFocus();
    void unfocus();
    bool hasFocus() const;
    void onTextInput(const TextInput& input);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// False when it already had the keyboard or cannot take it.
    bool takeFocus();
    std::string shown(std::string_view text) const;
    Vec2 caretPoint(std::size_t offset) const;
    std::size_t offsetAt(Vec2 world) const;
    void replaceSelection(std::string_view text);
    void moveCaret(std::size_t offset, bool selecting);
    void copySelection() const;
    void refresh();
    void showSelection();

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    /// Byte offsets; the selection lies between the two.
    std::size_t caret_ = 0;
    std::size_t mark_ = 0;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::SingleLine;
    Color textColor_ = colors::kWhite;
    Color placeholderColor_ = colors::kGray;
    bool masked_ = false;
    bool sensitive_ = false;
    bool enabled_ = true;
    Callback changed_;
    Callback returned_;
    Callback began_;
    Callback ended_;
    Ref<Node> window_;
    Ref<Node> page_;
    Ref<Node> selection_;
    Ref<Label> label_;
    Ref<Node> caretBar_;
};

}  // namespace pelvaro
