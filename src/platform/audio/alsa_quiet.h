#pragma once
// ALSA's library prints its own complaints on stderr when it finds no sound card (eight
// lines before SDL gives up on it), where the game says it in one line of its own.

namespace audio::internal {

// Gives ALSA's library a handler that drops its messages, when the library is on this
// machine at all; called before SDL opens its audio. The failure still reaches the game
// through SDL's error.
void quietAlsaMessages();

}  // namespace audio::internal
