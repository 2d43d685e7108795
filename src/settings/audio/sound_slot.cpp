/*
 * Resolves the named sound slots to clips. The first lookup builds one table from the names in
 * `sound_slots.inl` and the JSON in `data/sound_slots.json`, and both slot types search that table
 * by name from then on, so a later change to the JSON goes unseen until the next run.
 */
#include "settings/audio/sound_slot.h"

#include "engine/assets/content.h"
#include "engine/values/json.h"

namespace {

// Both macros yield just the name, so whether a slot holds a set depends on the JSON alone.
constexpr std::string_view kSlotNames[] = {
#define CLIP(name) #name,
#define CLIP_SET(name) #name,
#include "settings/audio/sound_slots.inl"
#undef CLIP
#undef CLIP_SET
};

// What each slot holds: the clip of its own name, unless the content says otherwise.
struct Slots {
    Slots() {
        const auto assigned = engine::Json::Parse(engine::content::ReadText("data/sound_slots.json").value_or("{}"));
        for (const std::string_view name : kSlotNames) {
            if (!assigned[name].IsArray())
                clips[name] = AudioClip::Find(assigned.GetString(name, name));
            for (const engine::Json& clip : assigned[name].Items())
                sets[name].push_back(AudioClip::Find(clip.AsString()));
        }
    }

    std::unordered_map<std::string_view, engine::Shared<AudioClip>> clips;
    std::unordered_map<std::string_view, AudioClips> sets;
};

const Slots& AllSlots() {
    static const Slots slots;
    return slots;
}

} // namespace

engine::Shared<AudioClip> ClipSlot::Clip() const {
    const auto found = AllSlots().clips.find(name);
    return found == AllSlots().clips.end() ? nullptr : found->second;
}

const AudioClips& ClipSetSlot::Clips() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const AudioClips none;
    const auto found = AllSlots().sets.find(name);
    return found == AllSlots().sets.end() ? none : found->second;
}
