#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class RigGraphic;
class Sprite;
} // namespace engine

// Replaces the world visuals of a board object by canvas visuals of the same size, so that it can stand in a panel.
// A canvas draws in hierarchy order, so the sprites' sorting becomes the order of the animated child's children.
class IconConversion {
public:
    // A nest is layered apart: its "Top" behind its eggs and its "Bottom" in front of them. The template's name
    // chooses the material of the canvas rigs.
    IconConversion(Ref<SceneObject> root, Ref<SceneObject> animatedChild, bool isNest, std::string templateName = {})
        : m_root(std::move(root)),
          m_animatedChild(std::move(animatedChild)),
          m_isNest(isNest),
          m_templateName(std::move(templateName)) {}

    void ConvertAll();
    void ConvertText() const;

    // What ConvertAll made; of the images, only those on show.
    std::vector<Ref<engine::Image>> images;
    std::vector<Ref<engine::RigGraphic>> rigs;

private:
    void ConvertRigs();
    void ConvertSprites();
    void AddImageFor(const engine::Sprite& sprite);
    bool MoveUnderAnimatedChild(const Ref<SceneObject>& object) const;

    Ref<SceneObject> m_root;
    Ref<SceneObject> m_animatedChild;
    bool m_isNest;
    std::string m_templateName;
};
