/*
 * Loads a JSON object into a map of strings, serves typed reads and writes from that map, and
 * writes the whole map back on `flush`. Numbers and booleans are stored as text and parsed on each
 * read. One mutex guards the map and two flags: `unsaved_` says the file lacks something,
 * `changedSinceAttempt_` that something changed since the last flush. After a failed write only
 * the first stays set, so `flushChanges` waits for another change while an explicit `flush` tries
 * again.
 */
#include "engine/SettingsStore.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace pelvaro {
namespace {

using nlohmann::json;

/// JSON holds only UTF-8; any other value is kept as {"base64": ...}.
json toJson(const std::string& value) {
    const json text = value;
    // One dump drops malformed bytes and the other puts a replacement character there, so they
    // agree only when there are none.
    const bool wellFormed = text.dump(-1, ' ', false, json::error_handler_t::ignore) ==
                            text.dump(-1, ' ', false, json::error_handler_t::replace);
    return wellFormed ? text : json{{"base64", base64::encode(value)}};
}

// Any other kind of value, such as a bare number, gives nullopt and is skipped by the loader.
std::optional<std::string> fromJson(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    const auto encoded = value.find("base64");
    return encoded != value.end() && encoded->is_string() ? base64::decode(encoded->get<std::string>())
                                                          : std::nullopt;
}

template <class Number>
Number parsed(const std::optional<std::string>& text, Number fallback) {
    // `from_chars` leaves `fallback` as it was when no number can be read or it does not fit. It
    // stops at the first character that does not belong, so "3.7" read as an int gives 3.
    if (text) std::from_chars(text->data(), text->data() + text->size(), fallback);
    return fallback;
}

}  // namespace

SettingsStore::SettingsStore() {
    // Without a data folder `file_` stays empty and the values live in memory only.
    if (files::writablePath().empty()) return;
    file_ = files::writablePath() / "settings.json";
    const auto bytes = files::readRaw(file_.string());
    std::error_code error;
    // One that is there and cannot be read is kept too, rather than replaced at the first flush.
    if (!bytes && !std::filesystem::exists(std::filesystem::symlink_status(file_, error))) return;
    // Parsing without exceptions gives a discarded value for damaged text; that and the null used
    // for unreadable bytes both fail the object test.
    const json document = bytes ? json::parse(*bytes, nullptr, false) : json();
    if (!document.is_object()) {
        const std::string aside = file_.string() + ".corrupt";
        std::filesystem::rename(file_, aside, error);
        log::error("The settings are {}; starting with defaults and keeping them as {}",
                   bytes ? "damaged" : "unreadable", aside);
        return;
    }
    for (const auto& [key, stored] : document.items()) {
        // Filled directly rather than through `setString`, so loading does not count as a change.
        if (auto value = fromJson(stored)) values_[key] = std::move(*value);
    }
}

SettingsStore::~SettingsStore() {
    flush();
}

// Returns a copy, which stays valid once the lock is released.
std::optional<std::string> SettingsStore::find(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    return find(key).value_or(fallback);
}

int SettingsStore::getInteger(const std::string& key, int fallback) const {
    return parsed(find(key), fallback);
}

double SettingsStore::getDouble(const std::string& key, double fallback) const {
    return parsed(find(key), fallback);
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    const auto text = find(key);
    // Any stored text but "true" is false, even "1"; the fallback serves only a missing key.
    return text ? *text == "true" : fallback;
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_);
    const auto [entry, added] = values_.try_emplace(key, value);
    // Storing an equal value marks nothing, so it causes no write.
    if (added || std::exchange(entry->second, value) != value) unsaved_ = changedSinceAttempt_ = true;
}

void SettingsStore::setInteger(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setDouble(const std::string& key, double value) {
    setString(key, fmt::to_string(value));
}

void SettingsStore::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void SettingsStore::remove(const std::string& key) {
    const std::lock_guard lock(mutex_);
    if (values_.erase(key) > 0) unsaved_ = changedSinceAttempt_ = true;
}

bool SettingsStore::flush() {
    const std::lock_guard lock(mutex_);
    changedSinceAttempt_ = false;
    if (!unsaved_ || file_.empty()) return !unsaved_;
    json document = json::object();
    for (const auto& [key, value] : values_) document[key] = toJson(value);
    // Keys have not been through `toJson`; the replace handler keeps a malformed one from throwing
    // here.
    unsaved_ = !files::writeAtomically(file_, document.dump(1, ' ', false, json::error_handler_t::replace));
    return !unsaved_;
}

void SettingsStore::flushChanges() {
    std::unique_lock lock(mutex_);
    if (!changedSinceAttempt_) return;
    // `flush` takes the same mutex, which is not recursive. If another thread flushes in between,
    // this flush finds nothing unsaved.
    lock.unlock();
    flush();
}

}  // namespace pelvaro
