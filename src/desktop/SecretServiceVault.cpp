/*
 * Keeps the keys of a data folder as a libsecret item that is found again by its folder attribute.
 * Loading and storing both try the session bus first and then block until libsecret answers.
 * Loading has three outcomes: nothing when the keyring could not be asked, an empty string when it
 * has no such item, and otherwise the stored text.
 */
#include "desktop/SecretServiceVault.h"

#include <libsecret/secret.h>

#include "engine/Log.h"

namespace pelvaro {
namespace {

constexpr auto kLabel = "Pelvaro: the key of the saved passwords";

const SecretSchema& schema() {
    static const SecretSchema schema = {
        "pelvaro.CredentialsKey",
        SECRET_SCHEMA_NONE,
        {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    };
    return schema;
}

/// True, after logging it, when the call failed.
bool failed(GError* error, const char* what) {
    // The error is freed here, so a caller must not touch it afterwards.
    if (!error) return false;
    log::info("The keyring cannot {}: {}", what, error->message);
    g_error_free(error);
    return true;
}

/// Whether there is a session bus. Its end must not end the client, as it would by default.
bool reachBus() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (failed(error, "be reached")) return false;
    // The connection is shared within the process, so the setting reaches its other users too.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    g_object_unref(bus);
    return true;
}

}  // namespace

std::optional<std::string> SecretServiceVault::load(const std::string& folder) {
    if (!reachBus()) return std::nullopt;
    GError* error = nullptr;
    gchar* keys = secret_password_lookup_sync(&schema(), nullptr, &error, "folder", folder.c_str(), nullptr);
    if (failed(error, "be read")) return std::nullopt;
    if (!keys) return std::string();
    std::string text(keys);
    // Copied first, because this call clears the memory before freeing it.
    secret_password_free(keys);
    return text;
}

bool SecretServiceVault::store(const std::string& folder, const std::string& keys) {
    if (!reachBus()) return false;
    GError* error = nullptr;
    const gboolean stored =
        secret_password_store_sync(&schema(), SECRET_COLLECTION_DEFAULT, kLabel, keys.c_str(), nullptr,
                                   &error, "folder", folder.c_str(), nullptr);
    // The error is looked at first, so that it is logged and freed whatever the result says.
    return !failed(error, "store the key") && stored;
}

}  // namespace pelvaro
