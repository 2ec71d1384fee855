#pragma once

#include <string>
#include <string_view>

namespace pelvaro::HMQCommon {

/// A text with the usual operations. They work on bytes, and case is that of ASCII letters only.
class CMString {
public:
    explicit CMString(std::string text = {}) : text_(std::move(text)) {}

    CMString& append(std::string_view text) { return text_.append(text), *this; }
    CMString& prepend(std::string_view text) { return text_.insert(0, text), *this; }

    /// At most `count` bytes; empty when `position` is past the end.
    CMString substr(std::size_t position, std::size_t count) const;
    CMString toUpperCase() const { return withLetters('a', 'A'); }
    CMString toLowerCase() const { return withLetters('A', 'a'); }
    CMString ltrim() const;
    CMString rtrim() const;
    CMString trim() const { return ltrim().rtrim(); }

    const std::string& toString() const { return text_; }
    operator std::string_view() const { return text_; }
    bool isEmpty() const { return text_.empty(); }
    /// -1 when absent.
    int indexOf(std::string_view text) const;
    bool contains(std::string_view text) const { return indexOf(text) != -1; }
    bool isEquals(std::string_view text, bool ignoreCase = false) const;
    int compare(std::string_view text) const { return text_.compare(text); }

private:
    CMString withLetters(char fromAlphabet, char toAlphabet) const;

    std::string text_;
};

}  // namespace pelvaro::HMQCommon
