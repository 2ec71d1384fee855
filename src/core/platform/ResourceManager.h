#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Service.h"

namespace pelvaro {

/// The shipped assets, which are stored masked and under other names. Without an index every name is read
/// as it stands.
class ResourceManager {
public:
    static constexpr char kIndexName[] = "1";

    static ResourceManager& getInstance() { return service<ResourceManager>(); }
    /// Reads the index asset.
    ResourceManager();
    /// Takes the index from the masked bytes given.
    explicit ResourceManager(std::string_view maskedIndex);
    /// Has the engine load every file and sound through this class.
    static void install();

    static bool isConfigurationFile(std::string_view name) { return name == kIndexName; }
    bool isManagedResource(std::string_view name) const;
    /// The stored name; `name` itself when it is not managed.
    std::string getEncryptedFileName(std::string_view name) const;
    /// Nothing when the bytes are no masked file.
    static std::optional<std::string> decrypt(std::string_view masked);

    /// The bytes of an asset, unmasked if it is managed.
    std::optional<std::string> read(const std::string& name) const;
    /// The players need a real file: for a managed name, the path of an unmasked copy, made on first use.
    std::string createOrGetDecodedSound(const std::string& name) const;

private:
    const std::string* findStoredName(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> index_;
};

}  // namespace pelvaro
