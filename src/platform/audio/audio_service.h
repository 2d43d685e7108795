#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "platform/common/promise.h"

namespace Qelm::Audio {

class AudioController;
class AudioSoundConfigScriptable;

struct AudioModel {
    static inline bool IsMusicActive = false;
    static inline bool IsSoundActive = false;
    // The last music asked for, also while music is off.
    static inline std::string CurentMusicName;
    static inline Shared<engine::AudioClip> MusicClip;
    static inline Shared<AudioSoundConfigScriptable> audioSoundConfigCollection;
};

// Background music by address, and sounds by name. Times are seconds.
class AudioService {
public:
    // Switches music and sound on.
    static Promise<> Initialize();

    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);
    // Fades the music, and later tracks, to this fraction of its volume.
    static void AdjustMusicVolume(float factor);

    // An empty address means the music that was last asked for.
    static void PlayMusic(std::string_view musicName, float fadeIn = 0);
    static void LoadMusic(float fadeIn);
    static void StartMusic(float fadeIn);
    static void StopMusic(float fadeOut = 0);
    static void PauseMusic();
    static void ResumeMusic();

    // The first call only starts loading the table of sounds.
    static void PlaySound(const std::string& soundName);
    static void LoadSounds();

private:
    static AudioController& Controller();
};

} // namespace Qelm::Audio

using Qelm::Audio::AudioModel, Qelm::Audio::AudioService;
