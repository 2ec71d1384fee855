#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/net/wire/BufferWriter.h"

namespace pelvaro {

/// A number or a named value.
template <class T>
concept WireNumber = std::is_integral_v<T> || std::is_enum_v<T>;

/// A packet being written, in one expression. Either name each field's width,
///
///     Packet(Event::PlayerMoneyChanged).string(name).int32(amount)
///
/// or let the fields' types say it: `Packet(Request::JoinTable, tableId, password)`.
class Packet {
public:
    template <WireNumber Type, class... Fields>
    explicit Packet(Type type, const Fields&... fields) : type_(static_cast<std::int8_t>(type)) {
        (put(fields), ...);
    }

    /// The low 8 bits of `value`.
    template <WireNumber T>
    Packet& byte(T value) {
        writer_.writeByte(static_cast<std::int8_t>(value));
        return *this;
    }
    template <WireNumber... T>
    Packet& bytes(T... values) {
        (byte(values), ...);
        return *this;
    }
    Packet& int32(std::int32_t value) {
        writer_.writeInt32(value);
        return *this;
    }
    Packet& int64(std::int64_t value) {
        writer_.writeInt64(value);
        return *this;
    }
    Packet& string(std::string_view text) {
        writer_.writeBytes(text);
        return *this;
    }
    /// One code per card, without a count.
    template <class Cards>
    Packet& cards(const Cards& list) {
        for (const auto& card : list) byte(card.encode());
        return *this;
    }
    /// Calls `write(packet, item)` for each of `items`.
    template <class Items, class Write>
    Packet& each(const Items& items, Write write) {
        for (const auto& item : items) write(*this, item);
        return *this;
    }

    /// Writes a number at the width of its type, a text as a string, a card as its code, and a list as its
    /// items without a count.
    template <class T>
    Packet& put(const T& field) {
        if constexpr (WireNumber<T>) {
            static_assert(sizeof(T) != 2, "the protocol has no 16-bit field");
            if constexpr (sizeof(T) == 1) byte(field);
            if constexpr (sizeof(T) == 4) int32(static_cast<std::int32_t>(field));
            if constexpr (sizeof(T) == 8) int64(static_cast<std::int64_t>(field));
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            string(field);
        } else if constexpr (requires { field.encode(); }) {
            byte(field.encode());
        } else {
            for (const auto& item : field) put(item);
        }
        return *this;
    }

    std::int8_t getType() const { return type_; }
    QZEvent toEvent() const { return QZEvent(writer_.getDataPackage(type_)); }
    operator QZEvent() const { return toEvent(); }

private:
    std::int8_t type_;
    BufferWriter writer_;
};

}  // namespace pelvaro
