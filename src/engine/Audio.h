#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Service.h"

namespace pelvaro {

/// WAV and MP3 effects and music, by asset name. Silent when there is no sound device.
class Audio {
public:
    static Audio& getInstance() { return service<Audio>(); }
    Audio();
    ~Audio();

    /// Returns a handle for `stopEffect`.
    int playEffect(const std::string& name, bool loop = false);
    void stopEffect(int handle);
    void stopAllEffects();
    void playBackgroundMusic(const std::string& name, bool loop = false);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicPlaying_; }
    /// From 0 to 1.
    void setEffectsVolume(float volume);
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setPaused(bool paused);

    /// Opens the sound device; without this nothing is heard.
    void openDevice();
    /// Told the name of everything that is played.
    void setObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    struct Device;
    std::string locate(const std::string& name);

    std::unique_ptr<Device> device_;
    std::function<void(const std::string&)> observer_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool musicPlaying_ = false;
};

}  // namespace pelvaro
