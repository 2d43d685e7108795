/*
 * Starts sound effects on player objects and passes requests for garden music to `m_gardenMusic`.
 * The `Play` and `PlayAt` overloads all end in the `PlayAt` that takes both a source and a
 * location, which checks the sound switch and the limiter before it asks for a player. Loops take
 * their own way through `LoopAt` and skip the limiter. Running players are listed in
 * `m_playingAudio` or, by loop id, in `m_loopedSounds`, until `AudioStopped` removes them.
 */
#include "settings/audio/audio_manager.h"

#include "economy/currency_id.h"
#include "engine/render/camera.h"
#include "fx/audio/component_playing_audio.h"
#include "game/game.h"
#include "game/qz_player.h"
#include "garden/creatures/monster.h"
#include "match3/level/level_controller.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/assets/asset_loader_service.h"

using Qelm::Addressable::AssetFetchSystem, Qelm::Addressable::PreloadedSceneObjectPool;

REGISTER_COMPONENT(AudioManager);

namespace {

constexpr char kPlayerTemplate[] = "AudioPlayer3D";

// The main camera, or in a scene that has none the first that draws.
Ref<engine::Camera> Listener() {
    if (const Ref<engine::Camera> main = engine::Camera::Main())
        return main;
    const std::vector<Ref<engine::Camera>> cameras = engine::Camera::All();
    return cameras.empty() ? nullptr : cameras.front();
}

StartLimiter::Situation CurrentSituation() {
    if (!Game::InMatch3Area())
        return StartLimiter::Situation::Elsewhere;
    const Ref<match3::LevelController> level = match3::LevelController::Current();
    // Without a current level the situation is plain `Match3`.
    const bool isFinale = level && level->PlayStep == match3::LevelPlayStep::JammingTime;
    return isFinale ? StartLimiter::Situation::LevelFinale : StartLimiter::Situation::Match3;
}

} // namespace

// Passed as a function, so the area can be asked for when it matters and is not fixed at
// construction.
AudioManager::AudioManager() : m_gardenMusic([] { return Game::InAHomeArea(); }) {}

Ref<AudioManager> AudioManager::Instance() {
    // `OnCreated` sets `s_instance`, so it has to run within this call for the return below to
    // give the new manager.
    if (!s_instance)
        Instantiate("AudioManager");
    return s_instance;
}

bool AudioManager::Exists() {
    return static_cast<bool>(s_instance);
}

void AudioManager::OnCreated() {
    // A second manager removes its own object and leaves `s_instance` with the first.
    if (s_instance)
        return Destroy(Object());
    s_instance = this;
    Object()->KeepAcrossScenes();
}

void AudioManager::OnStarted() {
    // These four currencies share one sound; others get no entry here.
    for (const auto currency : {CurrencyID::Emblems, CurrencyID::Stone, CurrencyID::Premium, CurrencyID::Energy})
        CurrencyHitUI_SFX[currency] = SFX_EmblemHitsUI;
    // Not awaited: effects asked for in the meantime load their player one by one in `WithPlayer`.
    PreloadAudioPlayerAsync();
}

Task<> AudioManager::PreloadAudioPlayerAsync() {
    co_await PreloadedSceneObjectPool::PreloadAsync(kPlayerTemplate);
    // Set only after the wait, so that `WithPlayer` does not turn to the pool before it is filled.
    m_audioPlayerPreloaded = true;
}

Task<> AudioManager::WithPlayer(PlayerSetup setUp) {
    // A pool that gives nothing is treated like one that is not ready, and the player is loaded
    // instead.
    Ref<SceneObject> player = m_audioPlayerPreloaded ? PreloadedSceneObjectPool::Get(kPlayerTemplate) : nullptr;
    if (!player)
        player = co_await AssetFetchSystem::Instance().InstantiateAsync(kPlayerTemplate, nullptr);
    // With no player from either way, `setUp` is not called and the sound is dropped.
    if (!player)
        co_return;
    player->SetName(kPlayerTemplate);
    setUp(player->GetComponent<Component_PlayingAudio>());
}

Shared<AudioClip> AudioManager::GetClipByVariableName(std::string_view variableName) const {
    return ClipSlot{variableName}.Clip();
}

const AudioClips& AudioManager::GetBundleByVariableName(std::string_view variableName) const {
    return ClipSetSlot{variableName}.Clips();
}

void AudioManager::Play(const Shared<AudioClip>& clip, float percentOfBaselineVolume) {
    if (const Ref<engine::Camera> camera = Listener())
        PlayAt(clip, Vector2(camera->Object()->Position()), percentOfBaselineVolume);
}

void AudioManager::Play(const AudioClips& bundle, BundlePlayTypeID bundlePlayType) {
    Play(AudioBundle::GetClip(bundle, bundlePlayType));
}

void AudioManager::PlayAt(const Shared<AudioClip>& clip, Vector2 location, float percentOfBaselineVolume) {
    PlayAt(clip, nullptr, location, percentOfBaselineVolume);
}

void AudioManager::PlayAt(const Shared<AudioClip>& clip, const Ref<SceneObject>& sourceObject, Vector2 location,
                          float percentOfBaselineVolume) {
    // The order matters: `CanPlayAudio` counts a start, so it must not be asked while sound is
    // off.
    if (!IsSoundOn || !CanPlayAudio(clip))
        return;
    // The arguments are captured by value because the player may arrive after this call has
    // returned.
    WithPlayer(Guard(this, [=, this](const Ref<Component_PlayingAudio>& player) {
        // With a source object the location is ignored.
        m_playingAudio.push_back(sourceObject ? player->Init(clip, sourceObject, percentOfBaselineVolume)
                                              : player->Init(clip, Vector3(location, 0), percentOfBaselineVolume));
    }));
}

void AudioManager::PlayAt(const AudioClips& bundle, BundlePlayTypeID bundlePlayType, Vector2 location,
                          float percentOfBaselineVolume) {
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType), location, percentOfBaselineVolume);
}

void AudioManager::PlayAt(const AudioClips& bundle, BundlePlayTypeID bundlePlayType,
                          const Ref<SceneObject>& sourceObject, float percentOfBaselineVolume) {
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType), sourceObject, {}, percentOfBaselineVolume);
}

void AudioManager::PlayAt_ItemLevelBased(const AudioClips& bundle, BundlePlayTypeID bundlePlayType, Vector2 location,
                                         int itemLevel, float percentOfBaselineVolume) {
    // The level affects the choice only for `BasedOnItemLevel`; the other play types ignore it.
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType, itemLevel), location, percentOfBaselineVolume);
}

void AudioManager::PlayAt_ItemLevelBased(const AudioClips& bundle, BundlePlayTypeID bundlePlayType,
                                         const Ref<SceneObject>& sourceObject, int itemLevel,
                                         float percentOfBaselineVolume) {
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType, itemLevel), sourceObject, {}, percentOfBaselineVolume);
}

bool AudioManager::CanPlayAudio(const Shared<AudioClip>& audioClip) {
    // A null clip is refused before the limiter sees it. Starts are counted by clip name, so clips
    // with the same name share a limit.
    return audioClip && m_limiter.TryStart(audioClip->name, CurrentSituation());
}

int AudioManager::LoopAt(const Shared<AudioClip>& clip, const Ref<SceneObject>& sourceObject, bool, Vector2 location) {
    if (!IsSoundOn)
        return Component_PlayingAudio::k_NONE;
    // Raised before use, so the first loop gets id 2, and each later one the next number.
    const int loopID = ++m_currentLoopClipGuid;
    // The id is still handed out, and `StopLoop` finds no entry for it and does nothing.
    if (!clip)
        return loopID;

    const Vector3 position(sourceObject ? Vector2() : location, 0);
    WithPlayer(Guard(this, [=, this](const Ref<Component_PlayingAudio>& player) {
        m_loopedSounds[loopID] = player->InitLoop(clip, sourceObject, position, loopID, true);
        // `WasSet` tells a source that has died from one that was never given, so a loop at a
        // plain location keeps running. The entry must be stored first, since `StopLoop` looks it
        // up.
        if (sourceObject.WasSet() && !sourceObject)
            StopLoop(loopID); // the source died while the player was loading
    }));
    return loopID;
}

void AudioManager::StopLoop(int loopedClipID) {
    // Works on a copy of the reference, because the ending player calls `AudioStopped`, which
    // erases the map entry.
    if (const auto loop = m_loopedSounds.find(loopedClipID); loop != m_loopedSounds.end())
        Ref(loop->second)->KillAudioManually();
}

void AudioManager::AudioStopped(const Ref<Component_PlayingAudio>& playingAudioComponent) {
    // The player must still know its loop state and id when it calls this, as they decide which
    // list it leaves.
    if (playingAudioComponent->IsLooped())
        m_loopedSounds.erase(playingAudioComponent->LoopID());
    else
        std::erase(m_playingAudio, playingAudioComponent);
}

void AudioManager::ChangeGardenMusic(bool stop) {
    stop ? m_gardenMusic.Stop() : m_gardenMusic.ChangeTo(GetGardenBackgroundMusic());
}

void AudioManager::StopBackgroundMusic(float fadeOutSeconds) {
    m_gardenMusic.StopAnyMusic(fadeOutSeconds);
}

std::string AudioManager::GetGardenBackgroundMusic() {
    // Two or more active monsters give the first track; one or none gives the second.
    return Monster::ActiveMonsters.size() > 1 ? "Background_Garden" : "Background_Garden2";
}
