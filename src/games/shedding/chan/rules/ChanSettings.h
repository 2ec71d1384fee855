#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelvaro {

/// The rules that the owner of a Chắn table chooses.
struct ChanSettings {
    /// Which combinations are worth gà, each option 0 or 1.
    enum GaOption { kChiBachThu, kBachThuChi, kBachDinh, kTamDo };

    bool advanced = false;
    bool u411 = false;
    std::array<int, 4> ga{};

    /// The six bytes of the request and of the event alike: Ù 4-11, basic rules, the four options.
    std::array<std::int8_t, 6> toWire() const {
        return {static_cast<std::int8_t>(u411),  static_cast<std::int8_t>(!advanced),
                static_cast<std::int8_t>(ga[0]), static_cast<std::int8_t>(ga[1]),
                static_cast<std::int8_t>(ga[2]), static_cast<std::int8_t>(ga[3])};
    }
    /// Any byte that is not 0 chooses the option.
    static ChanSettings fromWire(const std::array<std::int8_t, 6>& bytes) {
        ChanSettings settings;
        settings.u411 = bytes[0] == 1;
        settings.advanced = bytes[1] != 1;
        for (std::size_t i = 0; i < settings.ga.size(); ++i) settings.ga[i] = bytes[i + 2] != 0 ? 1 : 0;
        return settings;
    }

    /// The rules label.
    std::string label() const {
        return std::string(advanced ? "Luật nâng cao" : "Luật cơ bản") + (u411 ? "\nÙ 4-11" : "");
    }

    /// The list shown while the gà button is held.
    std::string gaList() const {
        std::string text = "Ù bòn bạch thủ: 1 gà\nThập thành: 1 gà\nKính tứ chi: 1 gà\n";
        text += ga[kBachDinh] ? "Bạch định tôm: 1 gà\n" : "Bạch định: 1 gà\n";
        text += ga[kTamDo] ? "Tám đỏ lèo: 1 gà\n" : "Tám đỏ: 1 gà\n";
        if (ga[kBachThuChi] == 0) text += "Bạch thủ chi: 1 gà\n";
        text += ga[kChiBachThu] ? "Chì bạch thủ: 2 gà" : "Chì bạch thủ: 1 gà";
        return text;
    }

    bool operator==(const ChanSettings&) const = default;
};

}  // namespace pelvaro
