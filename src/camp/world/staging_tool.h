#pragma once

#include "camp/world/qz_isometric.h"
#include "engine/prelude.h"

// Lines up an object that is being staged by hand on the camp's grid. Only the level editor keeps it: in the game it
// takes itself off at once, and the object stays where it was put.
class StagingTool_CenterOnGridScript : public Component {
public:
    static constexpr float A = QzIsometric::CampA;
    static constexpr float B = QzIsometric::CampB;
    static constexpr float C = QzIsometric::CampC;
    static constexpr float D = QzIsometric::CampD;
    static constexpr float AD_minus_BC = 0.8770068f;

    void Describe(Fields& fields) override;

    float X() const { return Object()->Position().x; }
    float Y() const { return Object()->Position().y; }
    float Z() const { return Object()->Position().z; }

    // Centres the object on a cell along a side of an odd number of tiles, and on a corner along an even one.
    void SnapToGameGrid();

    static Vector2 MapWorldToGrid(Vector2 worldCoords);
    static Vector2 MapGridToWorld(Vector2 gridCoords);
    // One axis of the snap, in grid coordinates.
    static float SnapAlong(float gridCoord, int tiles);

    int m_tilesWide = 1;
    int m_tilesDeep = 1;

private:
    void OnStarted() override { Destroy(this); }
};
