#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Picture;
class Rig;
} // namespace engine

// Operations on an object together with what lies below it, mostly for the match-3 views. A missing object is
// left alone.
class CustomExtension {
public:
    template <class T>
    static void RandomShuffle(std::vector<T>& list) {
        engine::Random::Shared().Shuffle(list);
    }
    // Below a bound that grows by one with every call.
    static int GetRandomInt();

    // Of the first rig and the first sprite.
    static void SetSortingLayer(const Ref<SceneObject>& object, std::string_view name);
    static void SetSortingLayer(const Ref<Component>& component, std::string_view name);
    // Of the first rig only.
    static void SetSortingOrder(const Ref<SceneObject>& object, int order);
    static std::string GetSortingLayer(const Ref<SceneObject>& object);
    // The object layer, of the active descendants too.
    static void SetAllLayer(const Ref<SceneObject>& object, std::string_view name);

    // An empty skin or clip keeps the present one.
    static void InitSpineAnim(const Ref<SceneObject>& object, std::string_view skinName, std::string_view animName,
                              bool loop);
    // From the setup pose.
    static void ShowSpineAnim(const Ref<SceneObject>& object, std::string_view animName, bool loop = false,
                              float startTime = 0);

    static void PlayParticle(const Ref<SceneObject>& object);
    static void StopParticle(const Ref<SceneObject>& object);

    // Of rigs, sprites, world labels and the outermost canvas groups.
    static void SetAlpha(const Ref<SceneObject>& object, float alpha, bool ignoreCanvasGroup = false);
};

// A few assets that are made once and kept.
class AssetManager {
public:
    static Shared<engine::Material> SpritesDefaultMaterial();
    // 4 x 4 pixels of one colour.
    static Shared<engine::Picture> GetSmallTexture(Color c);
    static std::string GetFileURL(std::string_view filePath);
};

// Drives a set of rigs below it by index.
class Component_SpineChild : public Component {
public:
    void Describe(Fields& fields) override;

    void SetChildVisable(bool visable);
    // Does nothing when there is no such rig, or it has no such clip.
    void ShowAnim(int index, std::string_view animName, bool loop = false, float startTime = 0, bool setUpPose = true);

    std::vector<Ref<engine::Rig>> child;
};
