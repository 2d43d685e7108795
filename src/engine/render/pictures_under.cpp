#include "engine/render/pictures_under.h"

#include "engine/async/wait.h"
#include "engine/async/waits.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene_object.h"
#include "engine/system/clocks.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace engine {

void ForEachRigPicture(const RigData& data, std::span<const RigData::Skin* const> skins,
                       const std::function<void(const Shared<Picture>&)>& add) {
    for (const RigData::Skin* skin : skins) {
        for (const RigData::Look& look : skin->looks)
            add(look.picture);
    }
    for (const RigData::Clip& clip : data.clips) {
        for (const RigData::Clip::Swap& swap : clip.swaps)
            add(swap.picture);
    }
}

std::vector<Texture*> PicturesUnder(const SceneObject& root, bool inactiveToo) {
    std::vector<Texture*> textures;
    const auto add = [&](const Shared<Picture>& picture) {
        if (picture && picture->texture)
            textures.push_back(picture->texture.get());
    };
    for (const Ref<Image>& image : root.GetComponentsInChildren<Image>(inactiveToo))
        add(image->picture);
    for (const Ref<Sprite>& sprite : root.GetComponentsInChildren<Sprite>(inactiveToo))
        add(sprite->Picture());
    // A particle system draws its pictures from the frame that it is set off in, which comes when the game calls for
    // it, such as a panel's confetti waiting unseen for its prize to be claimed: its pictures, a few small ones, are
    // read with those shown.
    for (const Ref<ParticleSystem>& system : root.GetComponentsInChildren<ParticleSystem>(true)) {
        for (const Shared<Picture>& picture : system->pictures)
            add(picture);
    }
    for (const Ref<Rig>& rig : root.GetComponentsInChildren<Rig>(inactiveToo)) {
        const Shared<RigData>& data = rig->Data();
        if (!data || data->skins.empty())
            continue;
        const RigData::Skin* shown = data->FindSkin(rig->Skin());
        const RigData::Skin* first = &data->skins.front();
        ForEachRigPicture(*data, std::array{first, shown ? shown : first}, add);
    }
    return textures;
}

void ReadPicturesUnder(const SceneObject& root, bool inactiveToo) {
    for (Texture* texture : PicturesUnder(root, inactiveToo))
        Atlas::Instance().ReadAhead(*texture);
}

bool IsReadByNow(const Texture& texture) {
    return !texture.IsReadingAhead() || texture.IsReadAhead();
}

namespace {

// A reader that has stopped short leaves its picture to the frame that shows it: a wait for it ends after this long.
constexpr auto kMostAwaited = std::chrono::seconds(2);

} // namespace

// Each in turn, so that the waiting thread takes no processor time meanwhile.
void AwaitRead(std::vector<const Texture*> textures) {
    std::erase_if(textures, [](const Texture* texture) { return IsReadByNow(*texture); });
    if (textures.empty())
        return;
    const Waits::Timed timed("a panel's or an icon's pictures being read");
    const auto until = std::chrono::steady_clock::now() + kMostAwaited;
    for (const Texture* texture : textures) {
        if (!texture->AwaitReadAhead(until))
            return;
    }
}

Task<> WaitUntilPicturesRead(Ref<SceneObject> root, std::vector<std::shared_ptr<Texture>> others) {
    // What has come to show under it since its pictures were asked for, such as the hand of a first visit's tip that a
    // panel shows over itself as it fills, is read with the rest.
    if (root)
        ReadPicturesUnder(*root);
    if (Waits::AreLateResultsWaited()) {
        if (!root)
            co_return;
        const std::vector<Texture*> under = PicturesUnder(*root);
        std::vector<const Texture*> textures(under.begin(), under.end());
        for (const std::shared_ptr<Texture>& texture : others)
            textures.push_back(texture.get());
        AwaitRead(std::move(textures));
        co_return;
    }
    const auto areRead = [&] {
        const auto isRead = [](const auto* texture) { return IsReadByNow(*texture); };
        return std::ranges::all_of(PicturesUnder(*root), isRead) &&
               std::ranges::all_of(others, [](const auto& texture) { return IsReadByNow(*texture); });
    };
    for (const double until = WallMilliseconds() + kMostMillisecondsUnseen;
         root && !areRead() && WallMilliseconds() < until;)
        co_await WaitFrame();
}

} // namespace engine
