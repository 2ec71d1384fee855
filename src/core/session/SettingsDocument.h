#pragma once

#include <string>

namespace pelvaro {

struct Settings;

/// Applies a configuration document to `settings` and stores the hosts that it names for the next start.
/// False, with nothing changed, when the text is no JSON object.
bool applySettingsDocument(const std::string& text, Settings& settings);

}  // namespace pelvaro
