#include "platform/audio/audio_controller.h"

#include "engine/tween/tweens.h"
#include "platform/assets/asset_loader_service.h"

using engine::AudioSource;
using engine::Tweens;

namespace Qelm::Audio {
namespace {

constexpr std::size_t SoundChannelCount = 3;
constexpr std::size_t ChannelCount = SoundChannelCount + 2;
constexpr float CrossFadeOutSeconds = 0.25f;

engine::Tween Fade(const Ref<AudioSource>& channel, float volume, float seconds) {
    return Tweens::To(channel, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
}

void Silence(const Ref<AudioSource>& channel) {
    if (!channel)
        return;
    channel->Stop();
    channel->SetClip(nullptr);
}

} // namespace

void AudioController::SetConfiguration(const AudioSoundConfigScriptable& configuration) {
    soundsDictionary = configuration.SoundConfiguration();
}

void AudioController::SetMusicVolume(float volume) {
    musicVolume = volume;
    for (const Channel& channel : musicChannels)
        channel->SetVolume(volume);
}

void AudioController::SetSoundVolume(float volume) {
    soundVolume = volume;
    for (const Channel& channel : soundChannels)
        channel->SetVolume(volume);
}

void AudioController::AdjustMusicVolume(float factor, float seconds) {
    if (!IsInitSuccess())
        return;
    currentAdjust = factor;
    for (const Channel& channel : musicChannels)
        Fade(channel, musicVolume * factor, seconds);
}

void AudioController::StartNextMusic(const Clip& clip, float fadeIn) {
    if (!IsInitSuccess())
        return;
    const Channel outgoing = musicChannels[usedMusicChannelIndex];
    Fade(outgoing, 0, CrossFadeOutSeconds).OnComplete(Guard(this, [this, outgoing, name = clip->name] {
        Retire(outgoing, name);
    }));

    usedMusicChannelIndex = (usedMusicChannelIndex + 1) % musicChannels.size();
    const Channel incoming = musicChannels[usedMusicChannelIndex];
    incoming->SetClip(clip);
    incoming->loop = true;
    if (isMusicPausing)
        return;
    Tweens::KillOn(incoming);
    incoming->SetVolume(0);
    Fade(incoming, musicVolume * currentAdjust, fadeIn);
    incoming->Play();
}

void AudioController::StopMusic(float fadeOut) {
    for (const Channel& channel : musicChannels) {
        if (fadeOut > 0)
            Fade(channel, 0, fadeOut).OnComplete([channel] { Silence(channel); });
        else
            Silence(channel);
    }
}

void AudioController::PauseMusic() {
    if (std::exchange(isMusicPausing, true))
        return;
    for (const Channel& channel : musicChannels)
        channel->Pause();
}

void AudioController::ResumeMusic() {
    if (!std::exchange(isMusicPausing, false))
        return;
    for (const Channel& channel : musicChannels)
        channel->UnPause();
}

void AudioController::PlaySound(const std::string& soundName) {
    if (Clip clip; soundsDictionary.TryGetValue(soundName, clip) && clip)
        PlayOneShotSound(clip);
}

void AudioController::PlayOneShotSound(const Clip& clip) {
    if (soundChannels.empty())
        return;
    const auto busy = std::ranges::find_if(soundChannels, [](const Channel& channel) { return channel->IsPlaying(); });
    (busy != soundChannels.end() ? *busy : soundChannels.front())->PlayOneShot(clip);
}

void AudioController::StopSound() {
    for (const Channel& channel : soundChannels)
        Silence(channel);
}

bool AudioController::IsPlaying(std::string_view soundName) const {
    for (const Channel& channel : soundChannels) {
        if (channel->Clip() && channel->Clip()->name == soundName)
            return channel->IsPlaying();
    }
    return false;
}

void AudioController::OnDisabled() {
    StopSound();
    StopMusic(0);
}

Routine AudioController::SetUpChannels() {
    std::vector<Channel> sources = Object()->GetComponents<AudioSource>();
    while (sources.size() < ChannelCount) {
        sources.push_back(Object()->AddComponent<AudioSource>());
        co_await engine::WaitFixedStep();
    }
    soundChannels.assign(sources.begin(), sources.begin() + SoundChannelCount);
    musicChannels.assign(sources.begin() + SoundChannelCount, sources.begin() + ChannelCount);
    SetSoundVolume(soundVolume);
    SetMusicVolume(musicVolume);
}

void AudioController::Retire(const Channel& channel, const std::string& nextClipName) {
    const Clip lost = channel->Clip();
    Silence(channel);
    channel->SetVolume(currentAdjust * musicVolume);
    if (lost && lost->name != nextClipName)
        AssetLoaderService::ReleaseAsset(lost);
}

} // namespace Qelm::Audio
