#include "settings/audio/garden_music.h"

#include "platform/audio/audio_service.h"
#include "platform/time/timer_system.h"

using Qelm::Audio::AudioModel, Qelm::Audio::AudioService;

namespace {

constexpr float kFadeOutSeconds = 5;
constexpr float kFadeInSeconds = 7;

} // namespace

void GardenMusic::ChangeTo(const std::string& track) {
    // No track may count as playing while music is off, or switching it on would find nothing to start.
    if (!m_isAtHome() || !AudioModel::IsMusicActive)
        return Stop();
    if (toMusic == track)
        return;

    toMusic = track;
    CancelSwitch();
    if (lastMusic.empty())
        return StartTarget();
    AudioService::StopMusic(kFadeOutSeconds);
    timer_CountDown = TimerSystem::AddTimer(kFadeOutSeconds, Bind(this, &GardenMusic::StartTarget));
}

void GardenMusic::Stop() {
    if (!lastMusic.empty())
        StopAnyMusic(kFadeOutSeconds);
}

void GardenMusic::StopAnyMusic(float fadeOutSeconds) {
    AudioService::StopMusic(fadeOutSeconds);
    lastMusic.clear();
    toMusic.clear();
    CancelSwitch();
}

void GardenMusic::CancelSwitch() {
    TimerSystem::RemoveTimer(std::exchange(timer_CountDown, nullptr));
}

void GardenMusic::StartTarget() {
    timer_CountDown = nullptr;
    if (m_isAtHome())
        AudioService::PlayMusic(toMusic, kFadeInSeconds);
    else
        toMusic.clear(); // so that coming home starts it afresh
    lastMusic = toMusic;
}
