#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

// The sound device. While it is closed every call does nothing, and the game runs the same in silence.
// Game code plays through an `AudioSource`.
class Mixer {
public:
    // One playing of a clip. It goes stale, harmlessly, when the clip ends.
    using Voice = int64_t;

    // False when there is no device.
    static bool Open();
    static void Close();
    // Once a frame: starts the voices whose clips have been decoded, and forgets those that have ended.
    static void Update();
    // Holds all sound while the application is paused.
    static void SetSuspended(bool suspended);

    static Voice Start(const AudioClip& clip, bool loop, float volume);
    static void SetVolume(Voice voice, float volume);
    static void SetPaused(Voice voice, bool paused);
    static void Stop(Voice voice);
};

} // namespace engine
