#pragma once

#include <span>

#include "core/net/Command.h"
#include "core/session/model/Card.h"
#include "core/session/model/ChanCard.h"

namespace pelvaro {

// Shedding and melding games

struct DiscardCommand : NetworkCommand {
    DiscardCommand() : NetworkCommand(Request::Discard) {}
    explicit DiscardCommand(Card card) : NetworkCommand(Request::Discard, card) {}
    explicit DiscardCommand(ChanCard card) : NetworkCommand(Request::Discard, card) {}
    /// No cards at all is a pass.
    explicit DiscardCommand(std::span<const Card> cards) : NetworkCommand(Request::Discard, cards) {}
    /// The new Mậu binh's automatic arrangement; the flag only selects this form.
    DiscardCommand(std::span<const Card> cards, bool /*autoArranged*/)
        : NetworkCommand(Request::AutoArrange, cards) {}
};

struct PickCardCommand : NetworkCommand {
    PickCardCommand() : NetworkCommand(Request::PickCard) {}
};

struct TakeCardCommand : NetworkCommand {
    TakeCardCommand() : NetworkCommand(Request::TakeCard) {}
    explicit TakeCardCommand(ChanCard card) : NetworkCommand(Request::TakeCard, card) {}
};

/// Lays a card off on a meld of the player at `seat`.
struct SendCardCommand : NetworkCommand {
    SendCardCommand(Card card, std::int8_t seat, std::int8_t group)
        : NetworkCommand(Request::SendCard, card, seat, group) {}
};

/// Every card with its group.
struct ShowPhomCommand : NetworkCommand {
    explicit ShowPhomCommand(std::span<const Card> cards);
};

/// Only the cards that are in a group, each with it.
struct BaoUCommand : NetworkCommand {
    explicit BaoUCommand(std::span<const Card> cards);
};

struct BaoXamCommand : NetworkCommand {
    explicit BaoXamCommand(bool declares) : NetworkCommand(Request::BaoXam, declares) {}
};

struct ChiuCommand : NetworkCommand {
    explicit ChiuCommand(bool claims) : NetworkCommand(Request::Chiu, claims) {}
};

struct ShowUPushReturnCommand : NetworkCommand {
    explicit ShowUPushReturnCommand(bool declares) : NetworkCommand(Request::ShowUPushReturn, declares) {}
};

struct TraCuaCommand : NetworkCommand {
    explicit TraCuaCommand(ChanCard card) : NetworkCommand(Request::TraCua, card) {}
};

struct XuongCuocCommand : NetworkCommand {
    explicit XuongCuocCommand(std::span<const std::int8_t> combinations)
        : NetworkCommand(Packet(Request::XuongCuoc).byte(combinations.size()).put(combinations)) {}
};

/// The six choices of the Chắn settings dialog, in its order.
struct SetupChanTableCommand : NetworkCommand {
    SetupChanTableCommand(std::int8_t first, std::int8_t second, std::int8_t third, std::int8_t fourth,
                          std::int8_t fifth, std::int8_t sixth)
        : NetworkCommand(Request::SetupChanTable, first, second, third, fourth, fifth, sixth) {}
};

/// Fold, pass or stand, by game.
struct ForfeitCommand : NetworkCommand {
    ForfeitCommand() : NetworkCommand(Request::Forfeit) {}
};

// Comparison and betting games

struct BetBacayCommand : NetworkCommand {
    explicit BetBacayCommand(std::int32_t bet) : NetworkCommand(Request::BetBacay, bet) {}
};

struct CallCommand : NetworkCommand {
    CallCommand() : NetworkCommand(Request::Call) {}
};

struct RaiseCommand : NetworkCommand {
    static constexpr std::int32_t kAllIn = -1;

    explicit RaiseCommand(std::int32_t amount) : NetworkCommand(Request::Raise, amount) {}
};

struct XetBaiCommand : NetworkCommand {
    explicit XetBaiCommand(std::int8_t seat) : NetworkCommand(Request::XetBai, seat) {}
};

struct XetTatCommand : NetworkCommand {
    XetTatCommand() : NetworkCommand(Request::XetTat) {}
};

// Board games

struct MovePieceCommand : NetworkCommand {
    MovePieceCommand(std::int8_t fromColumn, std::int8_t fromRow, std::int8_t toColumn, std::int8_t toRow)
        : NetworkCommand(Request::MovePiece, fromColumn, fromRow, toColumn, toRow) {}
};

struct ChessOfferCommand : NetworkCommand {
    explicit ChessOfferCommand(ChessOffer offer) : NetworkCommand(Request::ChessOffer, offer) {}
};

struct SetupCoTableCommand : NetworkCommand {
    SetupCoTableCommand(std::int32_t stake, std::int8_t rule)
        : NetworkCommand(Request::SetupCoTable, stake, rule) {}
};

struct UpdateObserverStatusCommand : NetworkCommand {
    explicit UpdateObserverStatusCommand(bool watches)
        : NetworkCommand(Request::UpdateObserverStatus, watches) {}
};

}  // namespace pelvaro
