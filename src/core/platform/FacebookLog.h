#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace pelvaro {

/// Analytics events.
struct FacebookLog {
    using Parameter = std::pair<std::string, std::string>;

    static void logEvent(const std::string& name);
    static void logEvent(const std::string& name, const std::string& key, const std::string& value);
    static void logEvent(const std::string& name, double number, const std::string& key,
                         const std::string& value);
    /// One to four pairs of key and value.
    static void logEvent(const std::string& name, std::initializer_list<Parameter> parameters);
    /// `amount` is in thousandths of the currency.
    static void logPurchase(double amount, const std::string& currency);
};

}  // namespace pelvaro
