#include "engine/Audio.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sdl.h"

namespace pelvaro {
namespace {

constexpr int kChannels = 16;

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

struct Audio::Device {
    ~Device() {
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::map<std::string, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    sdl::Owned<Mix_Music, Mix_FreeMusic> music;
    /// Channels are reused, so a handle names a playing, not a channel.
    std::array<int, kChannels> handles{};
    int lastHandle = 0;
};

Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::info("No sound: {}", SDL_GetError());
        return;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kChannels);
    setEffectsVolume(effectsVolume_);
    setBackgroundMusicVolume(musicVolume_);
}

std::string Audio::locate(const std::string& name) {
    if (observer_) observer_(name);
    const std::filesystem::path path = files::soundPath(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) files::noteMissing(name);
    return path.string();
}

int Audio::playEffect(const std::string& name, bool loop) {
    const std::string path = locate(name);
    if (!device_) return 0;
    auto& effect = device_->effects[path];
    if (!effect) effect.reset(Mix_LoadWAV(path.c_str()));
    const int channel = effect ? Mix_PlayChannel(-1, effect.get(), loop ? -1 : 0) : -1;
    return channel < 0 ? 0 : device_->handles[channel] = ++device_->lastHandle;
}

void Audio::stopEffect(int handle) {
    for (int channel = 0; device_ && channel < kChannels; ++channel) {
        if (device_->handles[channel] == handle) Mix_HaltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(-1);
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
    const std::string path = locate(name);
    musicPlaying_ = true;
    if (!device_) return;
    device_->music.reset(Mix_LoadMUS(path.c_str()));
    if (device_->music) Mix_PlayMusic(device_->music.get(), loop ? -1 : 1);
}

void Audio::stopBackgroundMusic() {
    musicPlaying_ = false;
    if (device_) device_->music.reset();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setPaused(bool paused) {
    if (!device_) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace pelvaro
