#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// Plays its clip, and any number of one-shots over it, at one volume. It falls silent when it is disabled. Whether it
// is playing goes by the frame clock, so the answer is the same with no sound device. To fade, tween the volume.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    const Shared<AudioClip>& Clip() const { return m_clip; }
    // Stops the clip that it had.
    void SetClip(Shared<AudioClip> clip);

    float Volume() const { return m_volume; }
    void SetVolume(float volume); // 0 to 1
    bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted);

    // Plays the clip from its beginning, or goes on after a pause.
    void Play();
    void PlayOneShot(const Shared<AudioClip>& clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    // False while paused.
    bool IsPlaying() const;

    // Raised for every clip that any source starts.
    static Event<const AudioClip&>& ClipStarted();

    bool loop = false; // read by `Play`
    bool playOnEnable = false;

private:
    struct Playing {
        Mixer::Voice voice;
        float volumeScale;
        double endsAt; // in real time
        bool isOneShot;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void Start(const AudioClip& clip, float volumeScale, bool isOneShot);
    void StopClip();
    void ApplyVolume();

    Shared<AudioClip> m_clip;
    float m_volume = 1;
    bool m_muted = false;
    std::optional<double> m_pausedAt;
    std::vector<Playing> m_playing;
};

} // namespace engine
