#pragma once

#include "engine/prelude.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace match3 {

class GridCamera;
class GridViewport;

// Keeps pieces from showing outside the board's cells, as when they fall in. It marks the camera's window in the
// stencil buffer, unmarks the holes in it, and gives masked objects a material that draws only where the mark is.
class GridMask : public Component {
public:
    // Stencil values that effects use
    static constexpr int MASK_FLAG = 2;
    static constexpr int MASK_REDCARPET_MASK = 3;
    static constexpr int MASK_FOAM = 14;
    static constexpr int MASK_FOAM_PLUS = 15;
    static constexpr int MASK_COLOR_LINE_OVER = 17;
    static constexpr int MASK_COLOR_LINE_UNDER = 18;

    // Columns x1 to x2 - 1 and rows y1 to y2 - 1.
    struct Hole {
        int x1, y1, x2, y2;

        bool operator==(const Hole&) const = default;
    };

    void Describe(Fields& fields) override;

    Ref<GridCamera> gridCamera;

    // To be called once the camera is set up, which it follows from then on.
    void Init();

    // These take in the sprites and rigs below the object too.
    static void Mask(const Ref<SceneObject>& object) { SetMasked(object, true); }
    static void Unmask(const Ref<SceneObject>& object) { SetMasked(object, false); }
    static void SetMasked(const Ref<SceneObject>& object, bool masked);
    // The one sprite or rig alone, for a new object that has nothing else to mask, such as a board's tile.
    static void Mask(engine::Renderer& renderer);
    // A material that writes that stencil value or, without `mask`, draws only where it stands.
    static Shared<engine::Material> CreateSpriteMask(bool mask, int stencilRef);

    void UpdateMain();
    void UpdateHoles();
    // Covers the cells of the window that are not part of the board.
    static std::vector<Hole> FindHoleRects(const GridViewport& window);

private:
    // The holes follow the camera while it moves and once it stops; its start needs nothing.
    void OnGridMoveStart(Vector3 /*cameraPosition*/) {}
    void OnGridMoving(Vector3 cameraPosition);
    Ref<SceneObject> CreateMaskObject(std::string name, const Shared<engine::Material>& material);

    Shared<engine::Material> m_maskHoleMaterial;
    Ref<SceneObject> m_maskMain;
    std::vector<Ref<SceneObject>> m_maskHoles;
};

} // namespace match3
