/*
 * Maps an index to the text that is sent for it, and an emoticon's text back to its index. The
 * tables hold views of string literals, so what is returned stays valid after phrasesOf's
 * temporary array is gone. Callers must keep to the ranges: 0 to 14 for phrases, 0 to 39 for
 * emoticons.
 */
#include "table/chat/ChatPhrases.h"

#include <algorithm>
#include <array>

namespace pelvaro::chat {
namespace {

constexpr int kCommonCount = 12;

constexpr std::array<std::string_view, kCommonCount> kCommonPhrases = {
    "Xin chào, rất vui được gặp mọi người",
    "Ê bồ tèo, chơi hay nghỉ đây",
    "Mạng lag quá, hix",
    "Tưởng chú thế nào",
    "Xin lỗi, mình vừa có điện thoại",
    "Sẵn sàng nhanh nào",
    "Xin lỗi, mình vừa ra ngoài một tí",
    "Cao thủ, kính phục",
    "Bình tĩnh, phải biết kiềm chế",
    "Lần sau chơi tiếp nhé",
    "Chơi nhỏ chán quá. To lên chút đi",
    "Chán thế, nay đen quá",
};

// The order is shared with the emoticon pictures and cells, which are found by the same index.
constexpr std::array<std::string_view, kEmoticonCount> kEmoticonCodes = {
    ":-y", "|-)", ":^o", "=P~", ":O)", ":)",  ":-h", ":x",  ":))", "=p~", "=))", ":D",  ":-t", ":((",
    "o-)", "~X(", ":-S", ":-B", "=;",  "/:)", ":-c", ":)]", ":-v", "8->", "I-)", "8-|", ":-u", ":-i",
    ":-p", ":-g", ":-f", ":-s", ":-w", ":-q", ":-r", ":-3", ":-x", ":-m", ":-n", ":-z",
};

std::array<std::string_view, kPhraseCount - kCommonCount> phrasesOf(GameId game) {
    switch (game) {
        case GameId::Phom: return {"Móm mất rồi", "Ăn chốt nào", "Ù nhanh nào"};
        case GameId::Bacay: return {"Đen thế, toàn 1 với 2", "Lại 10 rồi", "Nhà cái mà đen quá"};
        case GameId::Xito:
        case GameId::Poker:
        case GameId::Lieng: return {"Dám tố tất không", "Giỏi thì theo đi", "Dọa nhau à bồ tèo"};
        case GameId::Chan: return {"Chơi Ù 4-11 đi", "Luật nâng cao đi", "Cái món này nó nghiệt lắm"};
        default: return {"Mời thêm người đi", "Chia bài nào", "Cái món này nó nghiệt lắm!"};
    }
}

}  // namespace

std::string_view phrase(int index, GameId game) {
    // Index 3 gives the fourth common phrase; index 13, with Phom, gives entry 1 of phrasesOf, "Ăn
    // chốt nào".
    return index < kCommonCount ? kCommonPhrases[index] : phrasesOf(game)[index - kCommonCount];
}

std::string_view emoticonCode(int index) {
    return kEmoticonCodes[index];
}

std::optional<int> findEmoticon(std::string_view message) {
    // A typed message that equals a code counts too: ":)" gives 5, while the same code with a
    // space after it gives nothing.
    const auto found = std::find(kEmoticonCodes.begin(), kEmoticonCodes.end(), message);
    if (found == kEmoticonCodes.end()) return std::nullopt;
    return static_cast<int>(found - kEmoticonCodes.begin());
}

}  // namespace pelvaro::chat
