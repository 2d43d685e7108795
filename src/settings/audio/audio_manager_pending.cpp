/*
 * Gives `AudioManager` methods that report to `engine::Pending` under one shared label and then
 * return an empty value where one is due. They read and change no state of the manager.
 * `audio_manager.cpp` defines the same methods, so a program can link only one of the two.
 */
#include "settings/audio/audio_manager.h"

#include "engine/core/pending.h"

Ref<AudioManager> AudioManager::Instance() {
    engine::Pending("settings: sound and device");
    // Makes no manager: the caller gets an empty reference and has to test it before use.
    return {};
}

bool AudioManager::Exists() {
    engine::Pending("settings: sound and device");
    // Comes out as false, so `AudioClipRef::AudioClip` returns before it looks up a name.
    return {};
}

Shared<AudioClip> AudioManager::GetClipByVariableName(std::string_view) const {
    engine::Pending("settings: sound and device");
    // A null clip, which `SlotOrClip` takes as no slot of that name and goes on to
    // `AudioClip::Find`.
    return {};
}

const AudioClips& AudioManager::GetBundleByVariableName(std::string_view) const {
    engine::Pending("settings: sound and device");
    // Static, because the caller receives a reference. `AudioBundle::GetClip` gives null for such
    // an empty set.
    static AudioClips neutral{};
    return neutral;
}

void AudioManager::Play(const Shared<AudioClip>&, float) {
    engine::Pending("settings: sound and device");
}

void AudioManager::Play(const AudioClips&, BundlePlayTypeID) {
    engine::Pending("settings: sound and device");
}

void AudioManager::PlayAt(const Shared<AudioClip>&, Vector2, float) {
    engine::Pending("settings: sound and device");
}

void AudioManager::PlayAt(const Shared<AudioClip>&, const Ref<SceneObject>&, Vector2, float) {
    engine::Pending("settings: sound and device");
}

void AudioManager::PlayAt(const AudioClips&, BundlePlayTypeID, Vector2, float) {
    engine::Pending("settings: sound and device");
}

void AudioManager::PlayAt(const AudioClips&, BundlePlayTypeID, const Ref<SceneObject>&, float) {
    engine::Pending("settings: sound and device");
}

void AudioManager::PlayAt_ItemLevelBased(const AudioClips&, BundlePlayTypeID, Vector2, int, float) {
    engine::Pending("settings: sound and device");
}

void AudioManager::PlayAt_ItemLevelBased(const AudioClips&, BundlePlayTypeID, const Ref<SceneObject>&, int, float) {
    engine::Pending("settings: sound and device");
}

bool AudioManager::CanPlayAudio(const Shared<AudioClip>&) {
    engine::Pending("settings: sound and device");
    // False means the clip may not start, and no start is counted.
    return {};
}

int AudioManager::LoopAt(const Shared<AudioClip>&, const Ref<SceneObject>&, bool, Vector2) {
    engine::Pending("settings: sound and device");
    // Comes out as 0, which differs from the -1 that `LoopAt` promises while sound is off.
    return {};
}

void AudioManager::StopLoop(int) {
    engine::Pending("settings: sound and device");
}

void AudioManager::AudioStopped(const Ref<Component_PlayingAudio>&) {
    engine::Pending("settings: sound and device");
}

void AudioManager::ChangeGardenMusic(bool) {
    engine::Pending("settings: sound and device");
}

void AudioManager::StopBackgroundMusic() {
    engine::Pending("settings: sound and device");
}

std::string AudioManager::GetGardenBackgroundMusic() {
    engine::Pending("settings: sound and device");
    return {};
}
