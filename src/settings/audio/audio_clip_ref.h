#pragma once

#include "engine/prelude.h"
#include "settings/audio/sound_slot.h"

// A sound that a data row names: a slot of the `AudioManager` or, when addressable, an asset. Hold it by `Shared`.
class AudioClipRef : public engine::SharedObject {
public:
    AudioClipRef(std::string clipName, bool addressable) : _clipName(std::move(clipName)), _addressable(addressable) {}

    // Empty while there is no manager, and until an addressable clip has loaded.
    Shared<engine::AudioClip> AudioClip();
    void LoadAndPlay(Vector2 location);

    const std::string _clipName;
    const bool _addressable;

private:
    Shared<engine::AudioClip> _audioClip;
};

// A slot that a data row names: a set of clips when the name contains "Bundle", and otherwise a single clip.
class AudioClipBundleRef {
public:
    explicit AudioClipBundleRef(std::string clipName = {}) : _clipName(std::move(clipName)) {}

    // The one that does not suit the name is empty, as both are while there is no manager.
    Shared<engine::AudioClip> AudioClip() const;
    const AudioClips& AudioBundleClip() const;

    std::string _clipName;

private:
    bool NamesBundle() const;
};
