#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;
class Element;
class ElementTrainCarriage;

// Runs one carriage along a path of track cells: it speeds up, cruises and brakes, or keeps speeding up into the
// station. Lengths are cells. The head shrinks the pieces in its way, and the tail lets them grow back behind it.
class CarriageMoveController {
public:
    // One cell of a path.
    struct Node {
        Node(const Ref<CellModel>& cell, float beginLength);

        Ref<CellModel> cell;
        float beginLength; // How far along the path the cell's centre lies.
        Vector2 pos;
        Vector2 inDirection;
        Vector2 outDirection;
        Vector2 curDirection; // Diagonal in a corner.
        Ref<Element> nextElementOnTrack;
        bool halfPassed = false;
    };

    static constexpr float a = 6; // The acceleration.
    inline static float MaxSpeed = 2;

    explicit CarriageMoveController(Ref<ElementTrainCarriage> carriage) : m_carriage(std::move(carriage)) {}

    // The path must have a node. The speed of a winning run carries over.
    void Init(std::vector<Node> path);
    void Start() { m_isMoving = true; }
    void UpdateMoving(float deltaTime);

    bool IsOver() const { return !m_isMoving; }
    const Node& CurNode() const { return m_nodes.at(m_curNode); }

    // As a share of its own size.
    static void ScalePiece(const Ref<Element>& piece, float share);

private:
    // The longest path that is run without cruising.
    static float JustEaseMaxLength() { return MaxSpeed * MaxSpeed / a; }

    bool HasNextNode() const { return m_curNode + 1 < m_nodes.size(); }
    float WinningLength(float deltaTime);
    float PlannedLength() const;
    void RefreshCurNode();
    void ShowPassing(float progress);
    void ShowEnteringStation(float progress);

    Ref<ElementTrainCarriage> m_carriage;
    std::vector<Node> m_nodes;
    size_t m_curNode = 0;
    float m_length = 0;
    float m_curLength = 0;
    float m_easeTime = 0; // Speeding up and braking together.
    float m_totalTime = 0;
    float m_passTime = 0;
    float m_lastSpeedWin = 0;
    bool m_isMoving = false;
};

} // namespace match3
