/*
 * Plays sounds through SDL_mixer, whose functions are looked up at run time by way of Mixer.
 * openDevice creates the Device, and its presence is what the other methods test: without it the
 * volumes and the music flag are still kept and the observer is still told, but nothing plays.
 * Names become paths in locate, loaded effects stay cached in the Device, and music is held one
 * piece at a time.
 */
#include "engine/Audio.h"

#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sdl.h"

namespace pelvaro {
namespace {

// Both the number of channels the mixer allocates and the size of `handles`, so a channel number
// from the mixer can index the array.
constexpr int kChannels = 16;

// Expects 0 to 1, as the setters clamp it: 0.5 becomes 64 of 128.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// The mixer, with the dozens of decoder libraries that it brings, is loaded when sound starts, after the
/// first frame, rather than with the program.
struct Mixer {
    // The header serves for the types alone; a further mixer function needs a member here and a
    // line in load.
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;

    /// Null, and said in the log, when the library or one of its functions is missing.
    static const Mixer* get() {
        // Loaded once, on the first call; a failure is remembered too and is not tried again.
        static const std::unique_ptr<Mixer> mixer = load();
        return mixer.get();
    }

private:
    static std::unique_ptr<Mixer> load() {
        // Kept for the rest of the program: the mixer's threads may outlive any owner here.
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            log::info("No sound: {}", dlerror());
            return nullptr;
        }
        auto mixer = std::make_unique<Mixer>();
        bool complete = true;
        // Goes on after a missing function, so that the log names all of them at once.
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function) log::info("No sound: the mixer has no {}", name);
            complete = complete && function;
        };
        find(mixer->openAudio, "Mix_OpenAudio");
        find(mixer->closeAudio, "Mix_CloseAudio");
        find(mixer->quit, "Mix_Quit");
        find(mixer->allocateChannels, "Mix_AllocateChannels");
        find(mixer->loadWav, "Mix_LoadWAV");
        find(mixer->freeChunk, "Mix_FreeChunk");
        find(mixer->playChannel, "Mix_PlayChannel");
        find(mixer->haltChannel, "Mix_HaltChannel");
        find(mixer->loadMusic, "Mix_LoadMUS");
        find(mixer->freeMusic, "Mix_FreeMusic");
        find(mixer->playMusic, "Mix_PlayMusic");
        find(mixer->volume, "Mix_Volume");
        find(mixer->volumeMusic, "Mix_VolumeMusic");
        find(mixer->pause, "Mix_Pause");
        find(mixer->resume, "Mix_Resume");
        find(mixer->pauseMusic, "Mix_PauseMusic");
        find(mixer->resumeMusic, "Mix_ResumeMusic");
        // An incomplete table is never handed out, so callers need not test single functions.
        return complete ? std::move(mixer) : nullptr;
    }
};

/// The ALSA library writes its complaints straight to the terminal, a dozen lines on a machine without a
/// sound card; they go to the log's debug lines instead.
extern "C" __attribute__((format(printf, 5, 6))) void noteAlsaComplaint(const char* file, int line,
                                                                        const char*, int, const char* format,
                                                                        ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    log::debug("Sound library: {} ({}:{})", text.data(), file ? file : "", line);
}

void quietenAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) != "alsa") return;
    // SDL has loaded the library already, so this finds the copy it uses.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(noteAlsaComplaint);
    // Gives back only the reference taken above; the library stays loaded for SDL.
    dlclose(library);
}

bool openMixer(const Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // This comes after the subsystem starts, as no driver is chosen before, and ahead of opening
    // the device, so that complaints from the opening reach the log.
    quietenAlsa();
    if (mixer.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // Undoes the start, so that a second attempt chooses its driver afresh and heeds the hint set
    // by openDevice.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mixer::get()->freeChunk(chunk); }
};
struct FreeMusic {
    void operator()(Mix_Music* music) const { Mixer::get()->freeMusic(music); }
};

}  // namespace

struct Audio::Device {
    explicit Device(const Mixer& mixer) : mix(mixer) {}
    ~Device() {
        // Sounds must be freed while the mixer is open; left to the members' own destructors, they
        // would go after closeAudio.
        effects.clear();
        music.reset();
        mix.closeAudio();
        mix.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const Mixer& mix;
    // By path, kept until the device closes. A null entry is a failed load, which the next
    // playEffect tries again.
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> effects;
    std::unique_ptr<Mix_Music, FreeMusic> music;
    /// Channels are reused, so a handle names a playing, not a channel.
    std::array<int, kChannels> handles{};
    // The first playing gets 1, which leaves 0 to mean that nothing was played.
    int lastHandle = 0;
};

// Defined here rather than in the header, where Device is incomplete and unique_ptr could not
// delete it.
Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::openDevice() {
    const Mixer* mixer = Mixer::get();
    if (!mixer) return;
    if (!openMixer(*mixer)) {
        // Silence plays every sound for its length, as a sound card would.
        log::info("No sound ({}): the sounds play in silence", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openMixer(*mixer)) return;
    }
    device_ = std::make_unique<Device>(*mixer);
    mixer->allocateChannels(kChannels);
    // Volumes set before the device was open take effect now; this must follow the allocation, as
    // it reaches only channels that exist.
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
    if (!effect) effect.reset(device_->mix.loadWav(path.c_str()));
    // The first -1 asks for any free channel; if all 16 are busy the effect is dropped and 0 is
    // returned.
    const int channel = effect ? device_->mix.playChannel(-1, effect.get(), loop ? -1 : 0) : -1;
    return channel < 0 ? 0 : device_->handles[channel] = ++device_->lastHandle;
}

void Audio::stopEffect(int handle) {
    for (int channel = 0; device_ && channel < kChannels; ++channel) {
        // If handle 3 has ended and handle 7 now plays on its channel, stopping 3 finds nothing
        // and leaves 7 playing.
        if (device_->handles[channel] == handle) device_->mix.haltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    if (device_) device_->mix.haltChannel(-1);
}

void Audio::playBackgroundMusic(const std::string& name, bool loop) {
    const std::string path = locate(name);
    // Set even without a device, so it tells what was asked for, not what is heard.
    musicPlaying_ = true;
    if (!device_) return;
    // The new piece is loaded before the old one is freed, and freeing a piece also stops it.
    device_->music.reset(device_->mix.loadMusic(path.c_str()));
    // Unlike for effects, 1 rather than 0 means once.
    if (device_->music) device_->mix.playMusic(device_->music.get(), loop ? -1 : 1);
}

void Audio::stopBackgroundMusic() {
    musicPlaying_ = false;
    if (device_) device_->music.reset();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->mix.volume(-1, mixerVolume(effectsVolume_));
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->mix.volumeMusic(mixerVolume(musicVolume_));
}

void Audio::setPaused(bool paused) {
    if (!device_) return;
    paused ? device_->mix.pause(-1) : device_->mix.resume(-1);
    paused ? device_->mix.pauseMusic() : device_->mix.resumeMusic();
}

}  // namespace pelvaro
