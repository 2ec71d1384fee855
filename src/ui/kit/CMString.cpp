#include "ui/kit/CMString.h"

namespace pelvaro::HMQCommon {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr int kLetters = 26;

}  // namespace

CMString CMString::substr(std::size_t position, std::size_t count) const {
    return position < text_.size() ? CMString(text_.substr(position, count)) : CMString();
}

CMString CMString::ltrim() const {
    return substr(text_.find_first_not_of(kBlanks), std::string::npos);
}

CMString CMString::rtrim() const {
    const auto last = text_.find_last_not_of(kBlanks);
    return last == std::string::npos ? CMString() : substr(0, last + 1);
}

int CMString::indexOf(std::string_view text) const {
    const auto position = text_.find(text);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

bool CMString::isEquals(std::string_view text, bool ignoreCase) const {
    return ignoreCase ? toLowerCase().isEquals(CMString(std::string(text)).toLowerCase()) : text_ == text;
}

CMString CMString::withLetters(char fromAlphabet, char toAlphabet) const {
    CMString result = *this;
    for (char& byte : result.text_)
        if (byte >= fromAlphabet && byte < fromAlphabet + kLetters) byte += toAlphabet - fromAlphabet;
    return result;
}

}  // namespace pelvaro::HMQCommon
