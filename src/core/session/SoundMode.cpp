#include "core/session/SoundMode.h"

#include "core/session/SharedPreferences.h"
#include "engine/Audio.h"

namespace pelvaro {

void applySoundMode() {
    const float volume = SharedPreferences::isSoundMode() ? 1 : 0;
    Audio::getInstance().setBackgroundMusicVolume(volume);
    Audio::getInstance().setEffectsVolume(volume);
}

void toggleSoundMode() {
    SharedPreferences::turnSoundMode(!SharedPreferences::isSoundMode());
    applySoundMode();
}

}  // namespace pelvaro
