#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/picture.h"
#include "engine/rig/keys.h"

namespace engine {

// A cut-out figure and its clips, as read from content/rigs; docs/art.md explains the format. Lengths are design
// pixels.
class RigData {
public:
    // What a clip can change about a bone. Moves and turns add to its setup; scales and colours multiply it.
    enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kRed, kGreen, kBlue, kAlpha, kFlash, kChannelCount };
    using Channels = std::array<float, kChannelCount>;
    static constexpr Channels kUnchanged{0, 0, 0, 1, 1, 1, 1, 1, 1, 0};

    // How a bone looks. A skin may give it another look.
    struct Look {
        Shared<Picture> picture;
        Color tint; // of this picture alone
    };

    // A joint, and the slot for the picture that moves with it. Parents come before their children.
    struct Bone {
        std::string name;
        int parent = -1;
        Vector2 position{0};
        float rotation = 0;
        Vector2 scale{1};
        float alpha = 1;   // passed down to its children; a clip's alpha replaces it
        Vector2 offset{0}; // of the picture's pivot
        int order = 0;
        bool additive = false;
    };

    struct Skin {
        std::string name;
        std::vector<Look> looks; // by bone
    };

    struct Clip {
        struct Motion {
            int bone;
            Channel channel;
            Keys keys;
        };
        struct Swap {
            int bone;
            float at;
            Shared<Picture> picture;
        };
        struct Signal {
            float at;
            std::string name;
        };

        std::vector<std::string> names; // "*" stands for any text
        float length = 1;
        std::vector<Motion> motions;
        std::vector<Swap> swaps;
        std::vector<Signal> signals;
    };

    std::string name;
    std::string picturePrefix;
    float mix = 0; // seconds over which one clip fades into the next
    std::vector<Bone> bones;
    std::vector<int> drawOrder;
    std::vector<Skin> skins; // the first is "default"
    std::vector<Clip> clips;
    float reach = 0; // how far clips move any bone

    // By a rig's name, which parameters may follow: "flier; kind=owl". Throws, naming file and line, if it is missing
    // or wrong.
    static Shared<RigData> Get(std::string_view description);
    // Whether the rig that a description names, as `Get` finds it, is known: any text may be asked about.
    static bool Exists(std::string_view description);
    // Adds the rigs of one file's text.
    static void AddText(const std::string& name, std::string xml);
    static std::vector<std::string> Names();

    // -1 or null when there is none.
    int FindBone(std::string_view boneName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Clip* FindClip(std::string_view clipName) const;
    Shared<Picture> FindPicture(std::string_view pictureName) const;

private:
    // What `FindClip` found for each name asked for, while the clips stand as they stood then: it walks every clip's
    // names and patterns, and a match-3 board's pieces ask it a hundred times as they come. A copy starts afresh.
    struct FoundClips {
        struct Hash {
            using is_transparent = void;
            size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
        };

        FoundClips() = default;
        FoundClips(const FoundClips&) {}
        FoundClips& operator=(const FoundClips&) {
            const std::scoped_lock lock(mutex);
            byName.clear();
            return *this;
        }

        std::mutex mutex;
        const Clip* first = nullptr; // of the clips, and how many there were
        size_t count = 0;
        std::unordered_map<std::string, const Clip*, Hash, std::equal_to<>> byName;
    };

    const Clip* SearchClips(std::string_view clipName) const;

    mutable FoundClips m_foundClips;
};

void ParseField(std::string_view text, Shared<RigData>& data);

} // namespace engine
