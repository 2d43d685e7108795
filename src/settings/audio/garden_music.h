#pragma once

#include "engine/prelude.h"

namespace Qelm::Timer {
class Timer_CountDown;
}

// Moves between the garden's tracks: the old one fades right out before the new one fades in.
class GardenMusic : public engine::Tracked {
public:
    explicit GardenMusic(std::function<bool()> isAtHome) : m_isAtHome(std::move(isAtHome)) {}

    // Away from home, or with music switched off, it comes to silence instead.
    void ChangeTo(const std::string& track);
    // Leaves alone any music that is not the garden's.
    void Stop();
    // Also music that is not the garden's; with a fade of 0 it stops at once.
    void StopAnyMusic(float fadeOutSeconds);

private:
    void CancelSwitch();
    void StartTarget();

    std::function<bool()> m_isAtHome;
    std::string lastMusic; // playing, or fading out during a switch
    std::string toMusic;
    Shared<Qelm::Timer::Timer_CountDown> timer_CountDown;
};
