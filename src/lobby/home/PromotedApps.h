#pragma once

#include <string>
#include <vector>

namespace pelvaro {

class IConfirmDialogView;
class Node;
struct AppInfo;

/// The maker's other apps, which the lobby pays the player to install.
namespace promotedApps {

/// Values of `AppInfo::mode`; any other leads straight to the store.
inline constexpr int kPromotionForm = 1;
inline constexpr int kWebPage = 2;

/// The fields of each entry of "promoteschemaapps" that has an app id: id, link, name and mode.
std::vector<std::vector<std::string>> configured();
/// Whether the server is to be asked for the texts of the promotion form.
bool usesPromotionTexts();
/// On the web page screen or in the store, by the app's mode.
void openLink(const AppInfo& app);

}  // namespace promotedApps

/// The advice, given once a session, to install the first configured app that the device lacks.
class InstallSuggestion {
public:
    /// The code under which `view` hears the answer.
    static constexpr int kQuestion = 14;

    /// False when nothing was shown.
    bool suggestInstallNewApp(Node& parent, IConfirmDialogView& view);
    void accept() const;

private:
    std::string appId_;
};

}  // namespace pelvaro
