#pragma once

#include "match3/engine/base_command.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CellModel;
class Element;
class ElementModel;
struct MatchInfo;

// An area blast: it hits at once a square of cells with its corners cut, `power` cells to each side of the piece.
// A plane then flies on, and hits one more cell.
class ElimSquareNoColorCmd : public BaseCommand {
public:
    static constexpr int EXTRA_LARGE_POWER = 3;

    // Without a piece it does nothing.
    ElimSquareNoColorCmd(Shared<ElementModel> element, int power)
        : ElimSquareNoColorCmd(std::move(element), power, true) {}

    std::string ToString() const override { return "ElimSquareNoColorCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

protected:
    ElimSquareNoColorCmd(Shared<ElementModel> element, int power, bool locksSwaps);

    virtual void Bomb();
    virtual void OnPlaneLanded(const Ref<CellModel>& target);

    Shared<ElementModel> m_element;
    int m_power;
    int m_cornerSize = 1;
    int m_planeCount = 1;
    bool m_playHitAudio = true;
    float m_timeCount = 0;

private:
    enum class Stage { Fused, Flying, Closing };

    void PlayEffect() const;
    void LaunchPlanes();

    Ref<Element> m_view;
    GridPosition m_centre;
    Vector3 m_elementWorldPos{0};
    bool m_locksSwaps;
    Stage m_stage = Stage::Fused;
};

// Two area bombs merge, and go off together at the first.
class ElimSquareSquareNoColorCmd : public ElimSquareNoColorCmd {
public:
    ElimSquareSquareNoColorCmd(const Shared<ElementModel>& element1, const Shared<ElementModel>& element2);

    std::string ToString() const override { return "ElimSquareSquareNoColorCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    Ref<Element> m_view2;
    bool m_isCombineDone = false;
};

// The blast of a match of magic mirrors: the cells round its special piece's place, beyond the match itself.
class ElimSquareMagicMirrorCmd : public BaseCommand {
public:
    explicit ElimSquareMagicMirrorCmd(Shared<MatchInfo> info) : m_info(std::move(info)) {}

    std::string ToString() const override { return "ElimSquareMagicMirrorCmd"; }
    void Update(float deltaTime) override;

private:
    Shared<MatchInfo> m_info;
};

} // namespace match3
