/*
 * Checks the game's sound from the single effect to the garden's music, in terms of which clips
 * start, which players exist and how loud they are. SoundTest listens to the engine's announcement
 * of started clips and sets aside the players and sources that were there before. Effects and
 * loops go through AudioManager, which makes players for them; StartLimiter, the bundles and the
 * clip references are tested directly. GardenMusicTest adds the music on top and advances time to
 * see fades and track changes.
 */
#include "settings/audio/audio_manager.h"

#include "fx/audio/component_playing_audio.h"
#include "platform/audio/audio_service.h"
#include "platform/time/timer_system.h"
#include "settings/audio/audio_clip_ref.h"
#include "support/engine_test.h"

using Qelm::Audio::AudioModel, Qelm::Audio::AudioService;
using testing::ElementsAre, testing::IsEmpty;

namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        engine::AudioSource::ClipStarted().Subscribe(this,
                                                     [this](const AudioClip& clip) { m_heard.push_back(clip.name); });
    }

    // The sound is as the test found it for the tests that follow in this process, such as on for a game left up.
    ~SoundTest() override {
        // The manager may be gone by now or never have been made, in which case there is nothing
        // to restore.
        if (const Ref<AudioManager> audio = AudioManager::Instance())
            audio->SoundToggled(m_soundOn);
    }

    // Hands over the names heard since the last call and empties the list, so a test can check one
    // stage after another.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }
    // The players and sources but for those of a game that an earlier test in this process left up.
    size_t PlayerCount() const {
        return std::ranges::count_if(engine::World::FindComponents<Component_PlayingAudio>(),
                                     [this](const auto& player) { return !engine::Contains(m_playersBefore, player); });
    }
    std::vector<Ref<engine::AudioSource>> SourcesMadeHere() const {
        std::vector<Ref<engine::AudioSource>> made;
        for (const Ref<engine::AudioSource>& source : engine::World::FindComponents<engine::AudioSource>()) {
            if (!engine::Contains(m_sourcesBefore, source))
                made.push_back(source);
        }
        return made;
    }

private:
    std::vector<std::string> m_heard;
    // Read while the members are set up, before a test body can switch the sound. With no manager
    // yet, sound counts as on.
    const bool m_soundOn = !AudioManager::Instance() || AudioManager::Instance()->IsSoundOn;
    const std::vector<Ref<engine::AudioSource>> m_sourcesBefore = engine::World::FindComponents<engine::AudioSource>();
    const std::vector<Ref<Component_PlayingAudio>> m_playersBefore =
        engine::World::FindComponents<Component_PlayingAudio>();
};

TEST_F(SoundTest, EverySlotHasItsClips) {
// The included list calls these macros once for each slot it holds, so a slot added there is
// checked here without further code. The name in the message tells which slot failed.
#define CLIP(name) EXPECT_TRUE(AudioManager::name.Clip()) << #name;
#define CLIP_SET(name) EXPECT_THAT(AudioManager::name.Clips(), AllOf(Not(IsEmpty()), Each(testing::IsTrue()))) << #name;
#include "settings/audio/sound_slots.inl"
}

TEST_F(SoundTest, AnEffectPlaysOnceAndItsPlayerGoes) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->PlayAt(AudioManager::SFX_Unlock, Vector2()); // before the player's template is preloaded
    Tick(5);
    audio->PlayAt(AudioManager::bomb, SceneObject::Create());
    // An unknown slot name leads to silence, not a failure. With the request made after the sound
    // is switched off, two of the four requests stay unheard.
    audio->PlayAt(audio->GetClipByVariableName("no such slot"), Vector2());
    audio->SoundToggled(false);
    audio->PlayAt(AudioManager::SFX_Unlock, Vector2());

    EXPECT_THAT(Heard(), ElementsAre("SFX_Unlock", "match3_bomb"));
    EXPECT_EQ(PlayerCount(), 2u);
    // The players are gone once their clips have had time to end; one that stayed would add up
    // with every effect.
    RunFor(2);
    EXPECT_EQ(PlayerCount(), 0u);
}

TEST_F(SoundTest, ALoopRunsUntilItIsStoppedOrItsSourceDies) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    const Ref<SceneObject> source = SceneObject::Create();
    // One loop stands free and the other is tied to an object; both are stopped later by the
    // number returned here.
    const int free = audio->LoopAt(AudioManager::SFX_DragonFireballBurn_LOOP, nullptr, false);
    const int attached = audio->LoopAt(AudioManager::battle_double_five, source, false);
    EXPECT_EQ(free, 2);
    // Long enough to tell a loop from a clip that plays through once.
    RunFor(10);
    EXPECT_THAT(SourcesMadeHere(),
                AllOf(testing::SizeIs(2), Each(testing::Truly([](const auto& each) { return each->IsPlaying(); }))));
    // One of the two loops is entered in this list. The list is static, so an entry left behind
    // would outlast the test.
    EXPECT_EQ(Component_PlayingAudio::colorBombAudioList.size(), 1u);

    audio->StopLoop(free);
    Destroy(source);
    Tick(3);
    // The source's death has ended this loop already; stopping it again by its number must be
    // allowed.
    audio->StopLoop(attached);
    EXPECT_EQ(PlayerCount(), 0u);
    EXPECT_THAT(Component_PlayingAudio::colorBombAudioList, IsEmpty());
}

TEST_F(SoundTest, APlayerFadesIntoAPauseAndBack) {
    const auto player = Instantiate("AudioPlayer3D")->GetComponent<Component_PlayingAudio>();
    const auto source = player->GetComponent<engine::AudioSource>();
    player->InitLoop(AudioClip::Find("Harvest 3"), nullptr, {}, 2, false);
    EXPECT_FLOAT_EQ(source->Volume(), 0.1f);

    player->SetCurrentVolume(0.8f, true);
    player->Pause(true);
    RunFor(0.5);
    // Half a second into a fade of about one second, 0.8 has come down to half, 0.4. The tolerance
    // allows for frames that do not land exactly on the half second.
    EXPECT_NEAR(source->Volume(), 0.4f, 0.02f);
    RunFor(0.6);
    // The source stops only when the fade is through, and the volume set before the pause is what
    // it returns to.
    EXPECT_FALSE(source->IsPlaying());
    player->UnPause(true);
    RunFor(1.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
}

TEST_F(SoundTest, TheLimiterThinsOutBursts) {
    using enum StartLimiter::Situation;
    // Twenty requests 15 ms apart span 300 ms. Ten starts therefore mean one in 30 ms on average,
    // and three mean one in 100 ms. The same clip can have a tighter limit in one situation than
    // in another: battle_cross drops from 10 to 3.
    const std::tuple<const char*, StartLimiter::Situation, int> cases[] = {
        {"other", Elsewhere, 20},         {"other", Match3, 10},           {"battle_cross", Match3, 10},
        {"battle_cross", LevelFinale, 3}, {"match3_bomb", LevelFinale, 2}, {"SFX_Camp_CoinHitWallet3", Elsewhere, 3},
    };
    for (const auto& [clip, situation, expected] : cases) {
        // A new limiter for each case, so that starts of one clip do not count against the next.
        StartLimiter limiter;
        int starts = 0;
        for (int request = 0; request < 20; ++request) {
            starts += limiter.TryStart(clip, situation);
            engine::DeviceClock::Advance(engine::TimeSpan::FromMilliseconds(15));
        }
        EXPECT_EQ(starts, expected) << clip;

        // The last start now lies an hour ahead. A plain comparison of elapsed time would be
        // negative and refuse the clip until the clock caught up.
        engine::DeviceClock::Advance(engine::TimeSpan::FromHours(-1));
        EXPECT_TRUE(limiter.TryStart(clip, situation)) << "a clock that is set back must not silence " << clip;
    }
}

TEST_F(SoundTest, BundlesPickInOrderOrByLevel) {
    const AudioClips& clips = AudioManager::SFX_Bundle_ModularPointsBanked;
    // The set has three clips, so the fourth pick wraps to the first.
    for (const int index : {0, 1, 2, 0})
        EXPECT_EQ(AudioBundle::GetClip(clips, BundlePlayTypeID::Sequential), clips[index]);
    // The position is kept between calls, and without this reset the next pick would be clip 1.
    AudioBundle::ResetSequentialPlayIndicesForAllBundles();
    EXPECT_EQ(AudioBundle::GetClip(clips, BundlePlayTypeID::Sequential), clips[0]);
    // From level 1 on the index is the level less one, wrapped at three: level 5 gives 4, which
    // wraps to 1. Lower levels take the first clip.
    for (const auto& [level, index] : std::map<int, int>{{-4, 0}, {0, 0}, {1, 0}, {3, 2}, {5, 1}})
        EXPECT_EQ(AudioBundle::GetClip(clips, BundlePlayTypeID::BasedOnItemLevel, level), clips[index]) << level;
}

TEST_F(SoundTest, ReferencesResolveByKindAndFallBackFromAssetToSlot) {
    AudioManager::Instance();
    // The kinds do not mix: a bundle's name gives no single clip, and a single clip's name gives
    // an empty bundle.
    EXPECT_FALSE(AudioClipBundleRef("SFX_Bundle_HarvestSwoop").AudioClip());
    EXPECT_EQ(AudioClipBundleRef("SFX_Bundle_HarvestSwoop").AudioBundleClip().size(), 6u);
    EXPECT_THAT(AudioClipBundleRef("SFX_Unlock").AudioBundleClip(), IsEmpty());

    const auto slotOnly = MakeShared<AudioClipRef>("bomb", true);
    const auto asset = MakeShared<AudioClipRef>("Click", true);
    // The first request finds nothing yet. A few frames later the same reference gives
    // match3_bomb, the clip of the slot called bomb.
    EXPECT_FALSE(slotOnly->AudioClip());
    asset->LoadAndPlay({});
    Tick(5);
    EXPECT_EQ(slotOnly->AudioClip()->name, "match3_bomb");
    EXPECT_THAT(Heard(), ElementsAre("Click"));
}

class GardenMusicTest : public SoundTest {
protected:
    GardenMusicTest() {
        AudioService::Initialize();
        TimerSystem::Instance();
        RunFor(1);
    }

    // Returns just the tracks that began during this wait, or since the last reading; an empty
    // result means that nothing new started.
    std::vector<std::string> HeardAfterChangeTo(const std::string& track, double seconds) {
        music.ChangeTo(track);
        RunFor(seconds);
        return Tracks();
    }
    // The garden's tracks that began, but for the other sounds of a game that an earlier test in this process left up.
    std::vector<std::string> Tracks() {
        std::vector<std::string> tracks = Heard();
        std::erase_if(tracks, [](const std::string& clip) { return !clip.starts_with("Background_"); });
        return tracks;
    }

    static bool IsPlaying(std::string_view track) {
        // A source may have no clip, so that is tested before its name is read.
        return std::ranges::any_of(engine::World::FindComponents<engine::AudioSource>(), [&](const auto& source) {
            return source->Clip() && source->Clip()->name == track && source->IsPlaying();
        });
    }

    // Declared ahead of the music, which asks for it through the lambda, so it has its value by
    // the time the music is built. Tests change it to send the player away and back.
    bool atHome = true;
    GardenMusic music{[this] { return atHome; }};
};

TEST_F(GardenMusicTest, TheNextTrackWaitsForTheFadeAndForBeingHome) {
    EXPECT_THAT(HeardAfterChangeTo("Background_Garden2", 1), ElementsAre("Background_Garden2"));
    // The new track is silent at 4.5 seconds and heard by 5.5, when the old one has faded. Asking
    // for the same track again does not restart the wait.
    EXPECT_THAT(HeardAfterChangeTo("Background_Garden", 4.5), IsEmpty());
    EXPECT_THAT(HeardAfterChangeTo("Background_Garden", 1), ElementsAre("Background_Garden"));

    music.ChangeTo("Background_Garden2");
    atHome = false;
    // Longer than the fade, so it is being away from home that holds the track back.
    RunFor(6);
    EXPECT_THAT(Tracks(), IsEmpty());
    atHome = true;
    EXPECT_THAT(HeardAfterChangeTo("Background_Garden2", 1), ElementsAre("Background_Garden2"));
}

TEST_F(GardenMusicTest, StoppingFadesOutOrCutsAtOnceAndTheTrackStartsAgainAfterwards) {
    // With a fade of 5 the track still sounds after half a second and is gone 5 seconds later;
    // with 0 it is gone at the first look. The second round also shows that a stopped track can be
    // started again.
    for (const float fade : {5.0f, 0.0f}) {
        EXPECT_THAT(HeardAfterChangeTo("Background_Garden2", 1), ElementsAre("Background_Garden2")) << fade;
        music.StopAnyMusic(fade);
        RunFor(0.5);
        EXPECT_EQ(IsPlaying("Background_Garden2"), fade > 0) << fade;
        RunFor(fade);
        EXPECT_FALSE(IsPlaying("Background_Garden2")) << fade;
    }
}

TEST_F(GardenMusicTest, SwitchingMusicOnStartsTheTrackThatWasAskedForWhileItWasOff) {
    AudioModel::IsMusicActive = false;
    EXPECT_THAT(HeardAfterChangeTo("Background_Garden", 1), IsEmpty());
    AudioModel::IsMusicActive = true;
    // The track asked for while the music was off must not be taken as already playing.
    EXPECT_THAT(HeardAfterChangeTo("Background_Garden", 1), ElementsAre("Background_Garden"));
}

} // namespace
