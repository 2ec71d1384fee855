/*
 * Analytics events are passed to Java by overloads that end in a plain name, a name with a number,
 * or a name with pairs whose count selects the Java signature.
 */
#include "core/platform/FacebookLog.h"

#include "core/platform/JavaMethods.h"

namespace pelvaro {

void FacebookLog::logEvent(const std::string& name) {
    java::call(java::kLogEvent, {name});
}

void FacebookLog::logEvent(const std::string& name, const std::string& key, const std::string& value) {
    logEvent(name, {Parameter(key, value)});
}

void FacebookLog::logEvent(const std::string& name, double number, const std::string& key,
                           const std::string& value) {
    // The number precedes the name because the Java signature starts with the double.
    java::call(java::kLogEventWithNumber, {number, name, key, value});
}

void FacebookLog::logEvent(const std::string& name, std::initializer_list<Parameter> parameters) {
    JavaArgs args = {name};
    for (const auto& [key, value] : parameters) args.insert(args.end(), {key, value});
    java::call(java::logEventWithPairs(static_cast<int>(parameters.size())), args);
}

void FacebookLog::logPurchase(double amount, const std::string& currency) {
    constexpr double kLargestPrice = 1000;
    // 15000 becomes 15 and 1000000 becomes 1000, still accepted; a negative, larger or NaN price
    // is logged as an error event instead.
    const double price = amount / 1000;
    if (price >= 0 && price <= kLargestPrice)
        java::call(java::kLogPurchase, {price, currency});
    else
        logEvent("eventerror", "eventType", "purchase");
}

}  // namespace pelvaro
