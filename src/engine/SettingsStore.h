#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Service.h"

namespace pelvaro {

/// The key-value store, "settings.json" in the data folder. Any thread may use it. Changes reach the disk at
/// `flush`, which the engine also calls after any frame that made one.
class SettingsStore {
public:
    static SettingsStore& getInstance() { return service<SettingsStore>(); }
    SettingsStore();
    ~SettingsStore();

    bool contains(const std::string& key) const { return find(key).has_value(); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInteger(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    void setString(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    void remove(const std::string& key);

    /// False, with a log line, when the file could not be replaced; the old one is then untouched.
    bool flush();
    /// Flushes if anything changed since the last attempt.
    void flushChanges();

private:
    std::optional<std::string> find(const std::string& key) const;

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    bool unsaved_ = false;
    bool changedSinceAttempt_ = false;
};

}  // namespace pelvaro
