#include "platform/audio/audio_service.h"

#include "platform/assets/asset_loader_service.h"
#include "platform/audio/audio_controller.h"

namespace Qelm::Audio {
namespace {

constexpr float AdjustSeconds = 3;

} // namespace

Promise<> AudioService::Initialize() {
    AudioModel::IsMusicActive = true;
    AudioModel::IsSoundActive = true;
    SetMusicVolume(AudioController::DefaultMusicVolume);
    SetSoundVolume(AudioController::DefaultSoundVolume);

    const Promise<> ready;
    ready.Resolve();
    return ready;
}

void AudioService::SetMusicVolume(float volume) {
    Controller().SetMusicVolume(volume);
}

void AudioService::SetSoundVolume(float volume) {
    Controller().SetSoundVolume(volume);
}

void AudioService::AdjustMusicVolume(float factor) {
    Controller().AdjustMusicVolume(factor, AdjustSeconds);
}

void AudioService::PlayMusic(std::string_view musicName, float fadeIn) {
    if (!musicName.empty())
        AudioModel::CurentMusicName = musicName;
    if (AudioModel::IsMusicActive)
        LoadMusic(fadeIn);
}

void AudioService::LoadMusic(float fadeIn) {
    if (AudioModel::CurentMusicName.empty())
        return;
    AssetLoaderService::GetAudioClipAsync(AudioModel::CurentMusicName).Then([fadeIn](const auto& clip) {
        AudioModel::MusicClip = clip;
        StartMusic(fadeIn);
    });
}

void AudioService::StartMusic(float fadeIn) {
    if (AudioModel::MusicClip)
        Controller().StartNextMusic(AudioModel::MusicClip, fadeIn);
}

void AudioService::StopMusic(float fadeOut) {
    Controller().StopMusic(fadeOut);
}

void AudioService::PauseMusic() {
    Controller().PauseMusic();
}

void AudioService::ResumeMusic() {
    Controller().ResumeMusic();
}

void AudioService::PlaySound(const std::string& soundName) {
    if (!AudioModel::IsSoundActive)
        return;
    if (AudioModel::audioSoundConfigCollection)
        Controller().PlaySound(soundName);
    else
        LoadSounds();
}

void AudioService::LoadSounds() {
    AssetLoaderService::GetScriptObjectAsync<AudioSoundConfigScriptable>("AudioSoundConfigScriptable")
        .Then([](const Shared<AudioSoundConfigScriptable>& configuration) {
            Controller().SetConfiguration(*configuration);
            AudioModel::audioSoundConfigCollection = configuration;
        });
}

AudioController& AudioService::Controller() {
    return *AudioController::GetInstance();
}

} // namespace Qelm::Audio
