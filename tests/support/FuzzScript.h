#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/model/GameId.h"

namespace pelvaro::fuzz {

/// A script for the client that the events fuzzer plays. Its first byte chooses where the player stands: a
/// byte with the top bit set is the table of the game whose id is in the low six bits, in a hand when
/// `kHandSelector` is set too, and any other byte a screen of `screens()`, both wrapping round. Steps follow,
/// each an operation byte and its operands, until the bytes run out; an operand cut short reads as zeros.
enum class Step : std::uint8_t {
    /// A packet from the server: its type byte, a 2-byte big-endian payload length and the payload.
    Push,
    /// A touch at (x, y), each a byte across the window.
    Tap,
    /// A touch on the middle of the shown item whose place, back to front, is the byte.
    TapItem,
    /// 1 + the byte frames.
    Wait,
    /// The server drops the connection.
    Cut,
    /// A length byte and that many bytes, onto the socket as they are.
    Raw,
    /// The back key.
    Back,
    Count,
};

inline constexpr std::uint8_t kTableSelector = 0x80;
inline constexpr std::uint8_t kHandSelector = 0x40;

/// A screen that the player can be sent to from the main screen.
struct Destination {
    /// As the screen reports it.
    std::string_view screenName;
    void (*open)();
};
std::span<const Destination> screens();
/// The selector of the screen with this name; none when there is no such destination.
int selectorOf(std::string_view screenName);

/// A script cut into its steps, so that a change to one step leaves the others whole.
struct Script {
    struct Part {
        /// As it stands in the script: its step is this modulo `Step::Count`.
        std::uint8_t operation = 0;
        /// A push's event type.
        std::uint8_t type = 0;
        /// The bytes after the operation byte; of a push, its payload alone.
        std::string operands;

        Step step() const { return static_cast<Step>(operation % static_cast<int>(Step::Count)); }
    };

    /// As the events fuzzer reads it: a step whose operands are cut short ends the script.
    static Script parse(std::string_view bytes);
    /// A push's length field, and a raw step's, say the length of what follows them.
    std::string bytes() const;

    std::uint8_t selector = 0;
    std::vector<Part> parts;
};

/// Writes a script, step by step.
class ScriptWriter {
public:
    explicit ScriptWriter(std::uint8_t selector) : bytes_(1, static_cast<char>(selector)) {}

    /// `packet` is a whole packet as it travels, length field first.
    void push(std::string_view packet);
    void wait(int frames);

    const std::string& bytes() const { return bytes_; }

private:
    void put(Step step) { bytes_ += static_cast<char>(step); }

    std::string bytes_;
};

}  // namespace pelvaro::fuzz
