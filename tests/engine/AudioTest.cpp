// Sound through the mixer, which the engine loads only when the device opens.

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace pelvaro {
namespace {

/// A tenth of a second of a quiet tone, 16-bit mono.
void writeWave(const std::filesystem::path& path) {
    // 22050 / 10 gives 2205 samples, at two bytes each 4410 bytes of sound.
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = kRate / 10;
    std::ofstream out(path, std::ios::binary);
    // Writes as many bytes as the type of the value has, so the types named below set the width of
    // each field. The bytes go out in the machine's own order, and the format wants the lowest
    // first.
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out << "RIFF";
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the head
    // of the data chunk, then the samples; 36 + 4410 = 4446.
    put(std::uint32_t{36 + kSamples * 2});
    out << "WAVEfmt ";
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{1});
    put(kRate);
    // Bytes per second: 22050 samples of two bytes.
    put(std::uint32_t{kRate * 2});
    put(std::uint16_t{2});
    put(std::uint16_t{16});
    out << "data";
    put(std::uint32_t{kSamples * 2});
    // A square wave of 50 samples a period, so 22050 / 50 = 441 Hz.
    for (std::uint32_t i = 0; i < kSamples; ++i) put(static_cast<std::int16_t>(i % 50 < 25 ? 800 : -800));
}

TEST(AudioTest, EffectsPlayOnceTheDeviceIsOpenAndAMissingFileIsSilent) {
    // Set before the device opens; SDL's dummy driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto folder =
        std::filesystem::temp_directory_path() / ("pelvaro-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto wave = folder / "tone.wav";
    writeWave(wave);
    {
        // The engine lives in a block of its own, so it is gone before its data folder is removed.
        Engine engine({.dataFolder = folder});
        Audio& audio = Audio::getInstance();
        EXPECT_EQ(audio.playEffect(wave.string()), 0) << "nothing is heard before the device opens";
        audio.openDevice();
        const int first = audio.playEffect(wave.string());
        const int second = audio.playEffect(wave.string(), true);
        EXPECT_GT(first, 0);
        EXPECT_GT(second, first);
        EXPECT_EQ(audio.playEffect((folder / "missing.wav").string()), 0);
        audio.stopEffect(second);
        audio.setPaused(true);
        audio.setPaused(false);
        audio.stopAllEffects();
    }
    std::filesystem::remove_all(folder);
}

TEST(AudioTest, WithoutASoundCardEffectsPlayInSilenceAndTheTerminalHearsOneLine) {
    // The sound library's own configuration, emptied, knows no card at all.
    const auto folder =
        std::filesystem::temp_directory_path() / ("pelvaro-no-card-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "asound.conf").flush();
    setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
    // Names the driver, so that SDL does not pick another one that works.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const auto wave = folder / "tone.wav";
    writeWave(wave);
    {
        Engine engine({.dataFolder = folder});
        // Begins after the engine is up, so that only what opening the device says is caught.
        testing::internal::CaptureStderr();
        Audio::getInstance().openDevice();
        const std::string said = testing::internal::GetCapturedStderr();
        // The first and last mention are the same one, or there is none: the library's own
        // complaints do not pile up.
        EXPECT_EQ(said.find("ALSA"), said.rfind("ALSA")) << said;
        // The pattern has to match the whole output, and its wildcards stop at a new line, so
        // exactly one line was written.
        EXPECT_THAT(said,
                    testing::MatchesRegex("[^\n]* info: No sound [^\n]*: the sounds play in silence\n"));
        // A number above zero, as with a working device: callers notice no difference.
        EXPECT_GT(Audio::getInstance().playEffect(wave.string()), 0);
    }
    unsetenv("ALSA_CONFIG_PATH");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pelvaro
