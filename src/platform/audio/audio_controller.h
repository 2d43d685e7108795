#pragma once

#include "engine/audio/audio_source.h"
#include "platform/audio/sound_config.h"
#include "platform/common/singleton.h"

namespace Qelm::Audio {

// Plays music on two channels that fade into each other, and sounds on three. Until the channels are set up, a few
// frames after it is made, it only remembers volumes and the pause.
class AudioController : public Singleton<AudioController> {
public:
    using Clip = Shared<engine::AudioClip>;

    static constexpr float DefaultMusicVolume = 0.28f;
    static constexpr float DefaultSoundVolume = 0.2f;

    bool IsInitSuccess() const { return !musicChannels.empty(); }
    void SetConfiguration(const AudioSoundConfigScriptable& configuration);

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void AdjustMusicVolume(float factor, float seconds);

    void PlayMusic(const Clip& clip, float fadeIn) { StartNextMusic(clip, fadeIn); }
    void StartNextMusic(const Clip& clip, float fadeIn);
    void StopMusic(float fadeOut);
    void PauseMusic();
    void ResumeMusic();

    void PlaySound(const std::string& soundName);
    void PlayOneShotSound(const Clip& clip);
    void StopSound();
    // One-shot sounds do not count.
    bool IsPlaying(std::string_view soundName) const;

protected:
    void OnStarted() override { StartRoutine(SetUpChannels()); }
    void OnDisabled() override;

private:
    using Channel = Ref<engine::AudioSource>;

    Routine SetUpChannels();
    void Retire(const Channel& channel, const std::string& nextClipName);

    bool isMusicPausing = false;
    std::vector<Channel> musicChannels;
    float musicVolume = DefaultMusicVolume;
    std::vector<Channel> soundChannels;
    AudioSoundSerializableDictionary soundsDictionary;
    float soundVolume = DefaultSoundVolume;
    std::size_t usedMusicChannelIndex = 0;
    float currentAdjust = 1;
};

} // namespace Qelm::Audio
