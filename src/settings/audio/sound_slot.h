#pragma once

#include "engine/audio/audio_clip.h"

#include <string_view>
#include <vector>

using engine::AudioClip;
using AudioClips = std::vector<engine::Shared<AudioClip>>;

// One of the `AudioManager`'s named sounds. It stands wherever a clip is wanted.
struct ClipSlot {
    // Empty when there is no such slot.
    engine::Shared<AudioClip> Clip() const;
    operator engine::Shared<AudioClip>() const { return Clip(); }

    std::string_view name;
};

// One of the `AudioManager`'s named sets of clips. It stands wherever a list of clips is wanted.
struct ClipSetSlot {
    // Always the same list for one name, and an empty one when there is no such slot.
    const AudioClips& Clips() const;
    operator const AudioClips&() const { return Clips(); }

    int Count() const { return static_cast<int>(Clips().size()); }
    const engine::Shared<AudioClip>& operator[](int index) const { return Clips().at(index); }

    std::string_view name;
};
