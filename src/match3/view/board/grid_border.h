#pragma once

#include <array>

#include "engine/prelude.h"

namespace engine {
class Picture;
class Sprite;
} // namespace engine

namespace match3 {

class GridCamera;
class GridViewport;

// One piece of the board's outline. It sits on a corner between cells, and its id says which of them exist: 1 upper
// left, 2 upper right, 4 lower left, 8 lower right.
class GridBorderNode {
public:
    GridBorderNode(int assetId, Shared<engine::Picture> atlas);

    int AssetId;
    bool IsStable = false; // The camera has come to rest since it was drawn.

    Ref<SceneObject> Object() const;
    // The part that shows, as fractions of the piece.
    const Rect& ClipRect() const { return m_clipRect; }
    void SetClipRect(const Rect& clip);

private:
    Shared<engine::Picture> m_atlas;
    Ref<engine::Sprite> m_sprite;
    Rect m_clipRect;
};

// Draws the frame around the cells within a window, from pooled pieces.
class GridOutline : public Component {
public:
    const std::vector<GridBorderNode>& ActiveNodes() const { return m_activeNodes; }
    void DrawWindow(const GridViewport& window, const Shared<engine::Picture>& atlas);

protected:
    void MarkStable();

private:
    GridBorderNode GetNode(int id, const Shared<engine::Picture>& atlas);
    void PutNode(GridBorderNode node);

    std::vector<GridBorderNode> m_activeNodes;
    std::array<std::vector<GridBorderNode>, 16> m_pool; // By id.
};

// The outline of what the board camera shows, drawn again whenever that moves.
class GridBorder : public GridOutline {
public:
    void Describe(Fields& fields) override;

    Ref<GridCamera> gridCamera;
    Rect borderRange; // Around the world positions of the pieces.

    void Draw();

private:
    void OnCreated() override;
    void OnGridMoveDone(Vector3 cameraPosition);
    void RefreshBorderRange();
};

// The outline of the whole current board, drawn once.
class GridBorderFixed : public GridOutline {
public:
    void Describe(Fields& fields) override;

    Shared<engine::Picture> borderTexture;

    void Draw();

private:
    void OnStarted() override;
};

} // namespace match3
