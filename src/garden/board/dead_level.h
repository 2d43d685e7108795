#pragma once

#include "engine/prelude.h"

#include <vector>

namespace engine {
class Material;
class Renderer;
} // namespace engine

// One depth of dead land: the healing that it needs, how it looks, and the points for reviving it.
class DeadLevel {
public:
    static inline int s_MaxDeadLevel = 0;

    DeadLevel(int level, int deadHP, float saturation, float brightness, int revivalScore);

    const int Level;
    const int HP;
    const float DeadSaturation;
    const float DeadBrightness;
    const int RevivalScore;
};

// Paints the pictures of an object as dead, and remembers how they looked alive.
class DeadLook {
public:
    // A softened tint is pulled towards white, and never darker than 0.8.
    enum class Tint { Plain, Softened };

    // Takes in the sprites and rigs below `root` that it does not have yet.
    void Collect(const Ref<SceneObject>& root);
    void Paint(const DeadLevel& level, Tint tint) const;
    void Restore() const;
    // Restores one renderer and forgets it.
    void Release(const Ref<engine::Renderer>& renderer);

    // Paints over whatever look the renderer has now.
    static void PaintOnce(engine::Renderer& renderer, const DeadLevel& level, Tint tint);

private:
    struct AliveLook {
        Ref<engine::Renderer> renderer;
        Color color;
        Shared<engine::Material> material;

        void Restore() const;
    };

    std::vector<AliveLook> m_parts;
};
