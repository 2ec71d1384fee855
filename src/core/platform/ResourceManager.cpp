#include "core/platform/ResourceManager.h"

#include "core/session/model/Text.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace pelvaro {

ResourceManager::ResourceManager() : ResourceManager(files::readRaw(kIndexName).value_or("")) {}

ResourceManager::ResourceManager(std::string_view maskedIndex) {
    const auto text = decrypt(maskedIndex);
    if (!text) return;
    std::vector<std::string> tokens = split(*text, ':');
    tokens.pop_back();  // only what a ":" ends is a token
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) index_[tokens[i]] = tokens[i + 1];
    log::debug("QZLZ ResourceManager initialized!!! size={}", index_.size());
}

void ResourceManager::install() {
    files::setHooks({
        .read = [](const std::string& name) { return getInstance().read(name); },
        .soundPath = [](const std::string& name) { return getInstance().createOrGetDecodedSound(name); },
    });
}

const std::string* ResourceManager::findStoredName(std::string_view name) const {
    constexpr std::string_view kFolder = "assets/";
    if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &found->second;
}

bool ResourceManager::isManagedResource(std::string_view name) const {
    return findStoredName(name) != nullptr;
}

std::string ResourceManager::getEncryptedFileName(std::string_view name) const {
    const std::string* stored = findStoredName(name);
    return stored ? *stored : std::string(name);
}

std::optional<std::string> ResourceManager::decrypt(std::string_view masked) {
    constexpr std::size_t kHeaderSize = 3;
    if (masked.size() < kHeaderSize) return std::nullopt;
    const char mask = masked[0];
    const auto threshold = static_cast<std::int8_t>(masked[1]);
    const auto modulus = static_cast<std::int8_t>(masked[2]);

    // Written through a pointer: this runs over every byte of every asset that the client loads.
    std::string plain(masked.size() - kHeaderSize, '\0');
    char* out = plain.data();
    for (std::size_t at = kHeaderSize; at < masked.size(); ++at) {
        const auto byte = static_cast<std::int8_t>(masked[at] ^ mask);
        *out++ = static_cast<char>(byte);
        const bool fillerFollows = byte >= 0 && byte < threshold;
        if (!fillerFollows) continue;
        if (modulus <= 0) return std::nullopt;
        at += byte % modulus + 1;
    }
    plain.resize(static_cast<std::size_t>(out - plain.data()));
    return plain;
}

std::optional<std::string> ResourceManager::read(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    if (isConfigurationFile(name) || !isManagedResource(name)) return files::readRaw(name);
    const auto masked = files::readRaw(getEncryptedFileName(name));
    return masked ? decrypt(*masked) : std::nullopt;
}

std::string ResourceManager::createOrGetDecodedSound(const std::string& name) const {
    if (!isManagedResource(name)) return name;
    const std::filesystem::path copy = files::writablePath() / name;
    std::error_code ignored;
    if (std::filesystem::exists(copy, ignored)) return copy;

    std::filesystem::create_directories(copy.parent_path(), ignored);
    const auto sound = read(name);
    if (!sound || !files::writeAtomically(copy, *sound)) log::warn("Cannot unpack the sound {}", name);
    return copy;
}

}  // namespace pelvaro
