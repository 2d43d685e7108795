#pragma once

#include <string>
#include <string_view>

// Between the game's effect ids and the sound names of the framework's audio service.
class AudioServiceExtension {
public:
    // The projectile launcher's hook. It plays nothing.
    static void PlaySound(std::string_view /*sfxName*/) {}
    // An id that the table lacks comes back unchanged.
    static std::string ConvertSFXAudioName(std::string_view sfxName);
};
