#pragma once

namespace pelvaro {

/// Sets the music and the effects to the saved sound mode: full, or silent.
void applySoundMode();
/// Turns the saved sound mode over and applies it.
void toggleSoundMode();

}  // namespace pelvaro
