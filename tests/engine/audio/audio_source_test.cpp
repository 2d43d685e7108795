/*
 * Plays clips through a source, first with no device, where the clip's length and the time run
 * decide when it ends, and then through SDL's dummy driver, where a hook on the mixed output tells
 * sound from silence.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_test.h"

#include <SDL_mixer.h>
#include <atomic>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    const Ref<AudioSource> source = SceneObject::Create()->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthWithNoDeviceAndPausesDoNotCount) {
    source->SetClip(AudioClip::Find("merge_1"));
    const float length = source->Clip()->length;
    source->Play();
    RunFor(length / 2);
    source->Pause();
    RunFor(length * 2);
    EXPECT_FALSE(source->IsPlaying());

    // Playing again goes on from the pause: 0.5 + 0.4 = 0.9 of the length is still playing, and
    // 0.2 more passes the end.
    source->Play();
    RunFor(length * 0.4);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(length * 0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunFor(length * 3);
    EXPECT_TRUE(source->IsPlaying());
    source->Object()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, EffectsAndMusicReachTheDeviceUntilStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::Open());
    // Static, because a lambda passed as a C callback can capture nothing, and atomic, because SDL
    // mixes on a thread of its own.
    static std::atomic<bool> audible;
    Mix_SetPostMix([](void*, Uint8* bytes, int count) { audible = std::any_of(bytes, bytes + count, std::identity()); },
                   nullptr);
    const auto becomes = [](bool wanted) {
        // Waits in real time, up to 3000 times 10 ms, as the mixing does not follow the world's
        // ticks.
        for (int tries = 0; tries < 3000 && audible != wanted; ++tries) {
            Mixer::Update();
            std::this_thread::sleep_for(10ms);
        }
        return audible == wanted;
    };

    // Looping keeps a clip from running out, so silence below comes from suspending or stopping
    // it.
    source->loop = true;
    for (const char* name : {"embers", "Background_Garden"}) {
        SCOPED_TRACE(name);
        source->SetClip(AudioClip::Find(name));
        source->Play();
        EXPECT_TRUE(becomes(true));
        Mixer::SetSuspended(true);
        EXPECT_TRUE(becomes(false));
        Mixer::SetSuspended(false);
        EXPECT_TRUE(becomes(true));
        source->Stop();
        EXPECT_TRUE(becomes(false));
    }
    Mixer::Close();
}

} // namespace
