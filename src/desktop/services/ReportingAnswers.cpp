/*
 * Answers bridge methods by writing the method's name and its arguments to the debug log as one
 * line, and returns an empty value to the caller.
 */
#include "core/platform/JavaMethods.h"
#include "desktop/services/Services.h"
#include "engine/Log.h"

namespace pelvaro::desktop {
namespace {

std::string describe(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&value)) return fmt::to_string(*number);
    // Stands in for values of other types, such as lists, so the line still shows that an argument
    // was there.
    return "?";
}

void logCallsOf(const JavaMethod& method) {
    // The name is copied, because the method passed in may be a temporary that is gone when the
    // handler runs.
    JavaBridge::getInstance().registerMethod(method, [name = method.name](const JavaArgs& args) {
        std::string line = name;
        for (const JavaValue& arg : args) line += " " + describe(arg);
        log::debug("{}", line);
        return JavaValue();
    });
}

}  // namespace

void answerReportingCalls() {
    for (const auto& method : {java::kLogEvent, java::kLogEventWithNumber, java::kLogPurchase,
                               java::kShowNativeAd, java::kVibrate, java::kPostBaotriToServer})
        logCallsOf(method);
    // Events with different numbers of pairs are separate bridge methods, so they are registered
    // one by one.
    for (int pairs = 1; pairs <= java::kMaxEventPairs; ++pairs) logCallsOf(java::logEventWithPairs(pairs));
    for (const char* message : {"showAdMobDialog", "hideAdMobDialog"})
        logCallsOf(JavaBridge::message(message));
}

}  // namespace pelvaro::desktop
