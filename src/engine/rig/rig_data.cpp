/*
 * Answers lookups by name in a rig's data. Bones and skins are searched one by one; clips go
 * through a cache under a lock, which SearchClips fills on a miss. Pictures are tried under the
 * rig's own prefix first, then by the plain name.
 */
#include "engine/rig/rig_data.h"

#include <ranges>

namespace engine {
namespace {

// A star also stands for no text: "idle*" on "idle" leaves "" to match "" at skip 4.
bool MatchesPattern(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return pattern == text;
    }
    if (!text.starts_with(pattern.substr(0, star))) {
        return false;
    }
    for (std::size_t skip = star; skip <= text.size(); ++skip) {
        if (MatchesPattern(pattern.substr(star + 1), text.substr(skip))) {
            return true;
        }
    }
    return false;
}

} // namespace

int RigData::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const RigData::Skin* RigData::FindSkin(std::string_view skinName) const {
    const auto found = std::ranges::find(skins, skinName, &Skin::name);
    return found == skins.end() ? nullptr : &*found;
}

const RigData::Clip* RigData::FindClip(std::string_view clipName) const {
    FoundClips& found = m_foundClips;
    const std::scoped_lock lock(found.mutex);
    // A changed address or count drops the cache, as its pointers lead into the vector; a clip
    // added without the vector moving shows in the count.
    if (found.first != clips.data() || found.count != clips.size()) {
        found.byName.clear();
        found.first = clips.data();
        found.count = clips.size();
    }
    if (const auto known = found.byName.find(clipName); known != found.byName.end()) {
        return known->second;
    }
    // A name that finds nothing is kept too, as null.
    return found.byName.emplace(clipName, SearchClips(clipName)).first->second;
}

// An exact name holds over a pattern, and a later clip over an earlier one.
const RigData::Clip* RigData::SearchClips(std::string_view clipName) const {
    const Clip* byPattern = nullptr;
    // A pattern's match does not end the walk, because an earlier clip may still bear the exact
    // name.
    for (const Clip& clip : clips | std::views::reverse) {
        for (const std::string& pattern : clip.names) {
            if (pattern == clipName) {
                return &clip;
            }
            if (!byPattern && MatchesPattern(pattern, clipName)) {
                byPattern = &clip;
            }
        }
    }
    return byPattern;
}

Shared<Picture> RigData::FindPicture(std::string_view pictureName) const {
    const Shared<Picture> own = Picture::Find(picturePrefix + std::string(pictureName));
    return own ? own : Picture::Find(pictureName);
}

void ParseField(std::string_view text, Shared<RigData>& data) {
    data = text.empty() ? nullptr : RigData::Get(text);
}

} // namespace engine
