// The device around the game: its clock, screen, language and sound, and the application's life.

#include "engine/audio/audio_source.h"
#include "engine/locale/locale.h"
#include "engine/system/application.h"
#include "host/host.h"
#include "playtest/driver.h"
#include "settings/text/language_manager.h"

#include <chrono>
#include <thread>

using engine::DeviceClock;

namespace playtest {
namespace {

constexpr size_t kSoundsRemembered = 16;

std::vector<std::string> recentSounds;

void RememberSound(const engine::AudioClip& clip) {
    if (recentSounds.size() == kSoundsRemembered)
        recentSounds.erase(recentSounds.begin());
    recentSounds.push_back(clip.name);
}

[[maybe_unused]] const bool kListening = (engine::AudioSource::ClipStarted().Subscribe(RememberSound), true);

double ReadLeap(Words& words) {
    if (!words.Accept("to"))
        return words.Duration();
    const auto date = engine::DateTimeOffset::TryParse(words.Text());
    if (!date)
        Fail("expected a date such as 2026-03-07T09:00:00Z");
    return (date->UtcDateTime() - DeviceClock::UtcNow()).TotalSeconds();
}

void SetClock(Driver& driver, Words& words) {
    if (words.Accept("device"))
        driver.MoveClock(ReadLeap(words));
    else
        driver.Skip(ReadLeap(words));
}

template <bool Killed>
void Restart(Driver& driver, Words& words) {
    const double secondsAway = words.Accept("after") ? words.Duration() : 1;
    if (!words.AtEnd())
        Fail("\"{}\" is left over", words.Text());
    // A kill comes between frames, once the frame before is on the disk, so that a script plays the same each time.
    if (Killed && host::Host::Current())
        host::Host::Current()->FinishWriting();
    driver.Restart(Killed, secondsAway);
}

const Command kCommands[] = {
    {"clock [device] TIME | to DATE", "Lets time pass at a stroke, or resets the device's clock alone", SetClock},
    {"pause TIME", "Puts the game in the background for that long",
     [](Driver& driver, Words& words) { driver.Pause(words.Duration()); }},
    {"restart [after TIME]", "Quits, and starts again on the same data", Restart<false>},
    {"kill [after TIME]", "The same, but gives the game no chance to save", Restart<true>},
    {"resize WxH | back", "Changes the size of the screen, or gives it back the size that the run began with",
     [](Driver& driver, Words& words) {
         driver.Resize(words.Accept("back") ? driver.StartingSize() : app::ScreenSize::Parse(words.Text()));
     }},
};

// As if the game were in that language already: a start in it has its texts read before the splash shows, where a
// choice made a moment after the start would have the first frame that wants them read them itself.
const Arrangement kLanguage("language CODE", "Switches the language", [](Driver& driver, Words& words) {
    const std::string code = words.Text();
    // As the settings that choose it do.
    engine::Locale::ReadOthersAhead();
    LanguageManager::PlayerSelectedNewLanguage(code);
    while (!engine::Locale::IsReady(code))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    driver.RunFrames(1);
});

const Arrangement kHeadless("headless",
                            "Runs on as a device without a screen, for good: no frame is drawn, and all that moves "
                            "counts as seen",
                            [](Driver& driver, Words&) { driver.GoHeadless(); });

const State kStates[] = {
    {"time", "frame, game and real seconds since the start; the clock, in UTC",
     [] {
         return Json::Object({{"frame", Time::Frame()},
                              {"game", Time::Now()},
                              {"real", Time::RealNow()},
                              {"clock", DeviceClock::UtcNow()}});
     }},
    {"language", "The selected language's code", [] { return Json(engine::Locale::Selected()); }},
    {"sounds", "The clips started last, the newest at the end", [] { return Json(recentSounds); }},
    {"quitting", "Whether the game has asked to quit; it runs no more frames then",
     [] { return Json(engine::Application::IsQuitRequested()); }},
};

} // namespace
} // namespace playtest
