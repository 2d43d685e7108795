#pragma once

#include "engine/prelude.h"
#include "settings/audio/audio_bundle.h"
#include "settings/audio/garden_music.h"
#include "settings/audio/start_limiter.h"

class Component_PlayingAudio;
enum class CurrencyID;

// Plays the game's sound effects and chooses the garden's music.
//
//     AudioManager::Instance()->PlayAt(AudioManager::SFX_Unlock, Object());
//
// A missing clip plays nothing. Each effect gets a short-lived player object; the music is the audio service's.
class AudioManager : public Component {
public:
    AudioManager();

    // The first that was made, which outlasts the scenes. Asking makes one if the start-up has not yet.
    static Ref<AudioManager> Instance();
    static bool Exists();

#define CLIP(name) static constexpr ClipSlot name{#name};
#define CLIP_SET(name) static constexpr ClipSetSlot name{#name};
#include "settings/audio/sound_slots.inl"
#undef CLIP
#undef CLIP_SET

    // Empty when no slot of that kind has the name.
    Shared<AudioClip> GetClipByVariableName(std::string_view variableName) const;
    const AudioClips& GetBundleByVariableName(std::string_view variableName) const;

    // At the main camera; nothing while there is none.
    void PLayButtonClicked() { Play(SFX_ButtonBasic); }
    void Play(const Shared<AudioClip>& clip, float percentOfBaselineVolume = 1);
    void Play(const AudioClips& bundle, BundlePlayTypeID bundlePlayType);

    // At a place, or following an object
    void PlayAt(const Shared<AudioClip>& clip, Vector2 location, float percentOfBaselineVolume = 1);
    void PlayAt(const Shared<AudioClip>& clip, const Ref<SceneObject>& sourceObject, Vector2 location = {},
                float percentOfBaselineVolume = 1);
    void PlayAt(const AudioClips& bundle, BundlePlayTypeID bundlePlayType, Vector2 location,
                float percentOfBaselineVolume = 1);
    void PlayAt(const AudioClips& bundle, BundlePlayTypeID bundlePlayType, const Ref<SceneObject>& sourceObject,
                float percentOfBaselineVolume = 1);
    void PlayAt_ItemLevelBased(const AudioClips& bundle, BundlePlayTypeID bundlePlayType, Vector2 location,
                               int itemLevel, float percentOfBaselineVolume = 1);
    void PlayAt_ItemLevelBased(const AudioClips& bundle, BundlePlayTypeID bundlePlayType,
                               const Ref<SceneObject>& sourceObject, int itemLevel, float percentOfBaselineVolume = 1);

    // Keeps one clip from starting too often in a burst. A true answer counts as a start.
    bool CanPlayAudio(const Shared<AudioClip>& audioClip);

    // Gives the id to stop the loop by, or -1 while sound is off. A loop always ends with its source, whatever the
    // flag.
    int LoopAt(const Shared<AudioClip>& clip, const Ref<SceneObject>& sourceObject, bool killSoundWhenSourceDies,
               Vector2 location = {});
    void StopLoop(int loopedClipID);
    // Called by a player as it ends.
    void AudioStopped(const Ref<Component_PlayingAudio>& playingAudioComponent);

    // Moves to the track that suits the garden now, or to silence with `stop` or away from home.
    void ChangeGardenMusic(bool stop = false);
    // Any music, and the garden's track is forgotten; a fade of 0 cuts it at once.
    void StopBackgroundMusic(float fadeOutSeconds = 5);
    static std::string GetGardenBackgroundMusic();

    void SoundToggled(bool isOn) { IsSoundOn = isOn; }
    bool IsSoundOff() const { return !IsSoundOn; }

    // Affects only the effects that start afterwards. Music has its own switch in the audio service.
    bool IsSoundOn = true;
    // What each currency's counter plays as it counts up.
    std::map<CurrencyID, Shared<AudioClip>> CurrencyHitUI_SFX;

private:
    using PlayerSetup = std::function<void(const Ref<Component_PlayingAudio>&)>;

    void OnCreated() override;
    void OnStarted() override;

    Task<> PreloadAudioPlayerAsync();
    // Hands a new player to `setUp`: at once if the template is preloaded, and otherwise when it has arrived.
    Task<> WithPlayer(PlayerSetup setUp);

    static inline Ref<AudioManager> s_instance;

    int m_currentLoopClipGuid = 1;
    std::map<int, Ref<Component_PlayingAudio>> m_loopedSounds;
    std::vector<Ref<Component_PlayingAudio>> m_playingAudio;
    bool m_audioPlayerPreloaded = false;
    StartLimiter m_limiter;
    GardenMusic m_gardenMusic;
};
