/*
 * Resolves the sound names in data rows when they are first needed, since the manager or an asset
 * may not be there earlier. A single reference caches the clip it finds, while a bundle reference
 * asks the manager each time.
 */
#include "settings/audio/audio_clip_ref.h"

#include "engine/assets/assets.h"
#include "settings/audio/audio_manager.h"

using engine::AssetHandle, engine::Assets;

namespace {

// A row names one of the manager's slots or, when none has that name, a clip of its own.
Shared<AudioClip> SlotOrClip(std::string_view name) {
    if (Shared<AudioClip> slot = AudioManager::Instance()->GetClipByVariableName(name))
        return slot;
    return engine::AudioClip::Find(name);
}

} // namespace

Shared<AudioClip> AudioClipRef::AudioClip() {
    // `Exists` is asked first because `Instance` would create a manager.
    if (_audioClip || _clipName.empty() || !AudioManager::Exists())
        return _audioClip;
    if (!_addressable)
        return _audioClip = SlotOrClip(_clipName);

    // This call returns null; a call after the load has completed finds the cached clip. A failed
    // load falls back on the lookup by name.
    Assets::LoadAsync<engine::AudioClip>(_clipName).OnCompleted(Guard(this, [this](const AssetHandle& load) {
        _audioClip = load.Succeeded() ? load.Result<engine::AudioClip>() : SlotOrClip(_clipName);
    }));
    return nullptr;
}

void AudioClipRef::LoadAndPlay(Vector2 location) {
    // The sound starts when its asset arrives, at the location given now. If the load fails,
    // nothing plays.
    if (!_audioClip && _addressable) {
        Assets::LoadAsync<engine::AudioClip>(_clipName).OnCompleted(
            Guard(this, [this, location](const AssetHandle& load) {
                if (!load.Succeeded())
                    return;
                _audioClip = load.Result<engine::AudioClip>();
                AudioManager::Instance()->PlayAt(_audioClip, location);
            }));
        return;
    }
    if (!_audioClip)
        _audioClip = SlotOrClip(_clipName);
    AudioManager::Instance()->PlayAt(_audioClip, location);
}

Shared<AudioClip> AudioClipBundleRef::AudioClip() const {
    if (NamesBundle() || !AudioManager::Exists())
        return nullptr;
    return AudioManager::Instance()->GetClipByVariableName(_clipName);
}

const AudioClips& AudioClipBundleRef::AudioBundleClip() const {
    // Static, so that the returned reference stays valid after the call.
    static const AudioClips none;
    if (!NamesBundle() || !AudioManager::Exists())
        return none;
    return AudioManager::Instance()->GetBundleByVariableName(_clipName);
}

bool AudioClipBundleRef::NamesBundle() const {
    return engine::Contains(_clipName, "Bundle");
}
