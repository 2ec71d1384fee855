#pragma once

#include <array>
#include <cstdint>

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class BitmapToast;
class BufferReader;

/// What the server tells about a player whose seat was tapped.
struct PlayerOverview {
    std::int8_t avatar = 0;
    int money = 0;
    int level = 0;
    int wins = 0;
    int losses = 0;
    int rank = 0;
    /// The wins that count towards each of the three badges of the current game.
    std::array<int, 3> badgeWins{};

    static PlayerOverview read(BufferReader& in);
};

/// The short profile of the player whom the session is viewing, with the buttons that the session allows.
class PlayerProfileDialog : public BaseDialog {
public:
    /// The seat of the player of that name, or a negative number when he is not at the table. It is asked at
    /// the moment of a kick, since seats change hands while the dialog is open.
    using SeatFinder = std::function<int(const std::string& name)>;

    PlayerProfileDialog(const PlayerOverview& overview, SeatFinder findSeat);
    static Ref<PlayerProfileDialog> create(const PlayerOverview& overview, SeatFinder findSeat);

private:
    void addFigures(const PlayerOverview& overview);
    void addBadges(const PlayerOverview& overview);
    void addButtons();
    void friendCallback();
    void kickCallback();

    std::string name_;
    SeatFinder findSeat_;
    Ref<BitmapToast> toast_;
};

}  // namespace pelvaro
