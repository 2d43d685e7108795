#pragma once

#include "engine/core/shared.h"

#include <string>
#include <string_view>

namespace engine {

// A baked sound or piece of music; docs/sound.md says where they come from. Clips of different names may share a file.
struct AudioClip {
    // The same object for the same name. Empty when there is none.
    static Shared<AudioClip> Find(std::string_view name);

    std::string name;
    std::string path; // within the content
    float length = 0; // seconds
};

// Lets a template name a clip.
void ParseField(std::string_view text, Shared<AudioClip>& clip);

} // namespace engine
