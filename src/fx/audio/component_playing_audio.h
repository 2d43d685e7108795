#pragma once

#include "core/time/timer.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

enum class AudioStateID { NotStarted, PlayingNormally, Paused, FadingIn, FadingOut, Finished };

// One sound effect of the `AudioManager` while it plays, once or in a loop. It destroys its object when it is done.
class Component_PlayingAudio : public Component {
public:
    static constexpr int k_NONE = -1;
    static inline float k_MASTER_BASELINE_VOLUME = 1;
    // The colour bomb's charge sounds. One leaves a frame after it ends, so the list can be walked to stop them all.
    static inline std::vector<Ref<Component_PlayingAudio>> colorBombAudioList;

    void Describe(Fields& fields) override;

    // Starting
    Ref<Component_PlayingAudio> Init(const Shared<engine::AudioClip>& clip, const Ref<SceneObject>& sourceObject,
                                     float percentOfBaselineVolume);
    Ref<Component_PlayingAudio> Init(const Shared<engine::AudioClip>& clip, Vector3 position,
                                     float percentOfBaselineVolume);
    Ref<Component_PlayingAudio> InitLoop(const Shared<engine::AudioClip>& clip, const Ref<SceneObject>& sourceObject,
                                         Vector3 position, int loopID, bool autoKillIfParentDies);
    void SharedInit(const Shared<engine::AudioClip>& clip, float percentOfBaselineVolume);

    bool IsLooped() const { return m_clipLoopID != k_NONE; }
    int LoopID() const { return m_clipLoopID; }

    // Fades are measured against the baseline, which is 0 until it is set.
    void SetCurrentVolume(float volume, bool makeBaseline);
    void SetBaseVolume(float volume) { m_baselineVolume = std::max(volume, 0.0f); }
    void ResetVolume() { m_source->SetVolume(m_baselineVolume); }
    void FadeIn(float seconds, bool forceToSilenceFirst);
    void FadeOut(float seconds, float percentOfBaseline, bool pauseAfterwards);
    void FadeToSoft(float seconds) { FadeOut(seconds, 0.25f, false); }
    void Pause(bool fadeOut);
    void UnPause(bool fadeIn);

    // Ending
    Task<> KillAudioManually();
    Task<> Invokable_AudioDone();

    // Evens out clips that are louder than their place in the mix.
    static float GetChangeVolumn(std::string_view clipName);

    AudioStateID AudioState = AudioStateID::NotStarted;

private:
    void Update() override;
    void OnDestroyed() override;

    void AttachTo(const Ref<SceneObject>& sourceObject);
    Task<> ReleaseAfter(float seconds);
    void SetFadeTimer(float seconds);
    void AdvanceFade();
    void FadeComplete();

    Ref<engine::AudioSource> m_source;
    int m_clipLoopID = k_NONE;
    Ref<SceneObject> m_attachedTo;
    bool m_autoKillIfParentDies = false;
    Timer m_fadeTimer;
    float m_baselineVolume = 0;
    float m_fadeFromVolume = 0;
    float m_fadeToVolume = 0;
    bool m_fadeToPause = false;
};
