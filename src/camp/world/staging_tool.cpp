/*
 * Snaps a hand-placed object to the camp grid by mapping its position to grid coordinates,
 * rounding each axis and mapping back.
 */
#include "camp/world/staging_tool.h"

REGISTER_COMPONENT(StagingTool_CenterOnGridScript);

void StagingTool_CenterOnGridScript::Describe(Fields& fields) {
    fields.Add("m_tilesWide", m_tilesWide);
    fields.Add("m_tilesDeep", m_tilesDeep);
}

Vector2 StagingTool_CenterOnGridScript::MapWorldToGrid(Vector2 worldCoords) {
    // The inverse of MapGridToWorld, by the determinant of the same four coefficients; change them
    // and AD_minus_BC must follow.
    return {(worldCoords.x * D - worldCoords.y * B) / AD_minus_BC,
            (worldCoords.y * A - worldCoords.x * C) / AD_minus_BC};
}

Vector2 StagingTool_CenterOnGridScript::MapGridToWorld(Vector2 gridCoords) {
    return {gridCoords.x * A + gridCoords.y * B, gridCoords.x * C + gridCoords.y * D};
}

// Whole parts are taken towards zero, so a negative coordinate snaps by its own fraction, as a positive one does.
float StagingTool_CenterOnGridScript::SnapAlong(float gridCoord, int tiles) {
    const float whole = std::trunc(gridCoord);
    const float fraction = gridCoord - whole;
    // An odd side goes to the middle of its cell: 2.7 becomes 2.5, and -2.7 becomes -2.5.
    if (tiles % 2 != 0) {
        return whole + (fraction < 0 ? -0.5f : 0.5f);
    }
    // An even side goes to the nearest corner: 2.7 becomes 3 and 2.4 becomes 2. An exact half
    // stays at the whole part, so 2.5 gives 2.
    return whole + (fraction < -0.5f ? -1.0f : fraction > 0.5f ? 1.0f : 0.0f);
}

void StagingTool_CenterOnGridScript::SnapToGameGrid() {
    const Vector2 grid = MapWorldToGrid({X(), Y()});
    const Vector2 snapped = MapGridToWorld({SnapAlong(grid.x, m_tilesWide), SnapAlong(grid.y, m_tilesDeep)});
    Object()->SetPosition({snapped, Z()});
}
