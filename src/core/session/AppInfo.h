#pragma once

#include <memory>
#include <string>

namespace pelvaro {

class Texture;

/// A promoted app. There is one record for each app id, which lives as long as the client.
struct AppInfo {
    std::string appId;
    std::string name;
    /// Opened to install the app.
    std::string link;
    std::string logoUrl;
    std::string description;
    /// Offered for installing; 0 for none.
    int reward = 0;
    int mode = 0;
    /// Set when the logo has been downloaded, and cleared once a screen has shown it.
    bool logoLoaded = false;

    /// The record of `appId`, made empty on first use; null for an empty id.
    static AppInfo* create(const std::string& appId);
    /// Null when there is no such record.
    static AppInfo* getAppInfo(const std::string& appId);

    const std::string& getAppId() const { return appId; }
    bool isInstalled() const;
    bool isRewardReceived() const;
    void setRewardReceived(bool received) const;

    /// Where the downloaded logo is kept.
    std::string getImageFilePath() const;
    bool isImageLoaded() const;
    /// Null when the file is missing or unreadable.
    std::shared_ptr<Texture> getImage() const;
};

}  // namespace pelvaro
