#pragma once

#include "match3/engine/base_command.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class Element;
class ElementModel;

// The square bomb of rule set 1, which goes off twice. Between its pulses it stays on the board and may fall, while
// the scheduler keeps the command parked until the board rests.
class ElimSquareCmd : public BaseCommand {
public:
    ElimSquareCmd(Shared<ElementModel> element, int power);

    int BombCount() const { return m_bombCount; }
    bool IsSecondBombStart() const { return m_isSecondBombStart; }
    // False before the first pulse.
    bool StartSecondBomb();

    std::string ToString() const override { return "ElimSquareCmd"; }
    void Update(float deltaTime) override;
    void Done() override;

protected:
    Shared<ElementModel> m_element;

private:
    void Bomb();
    void PlayEffect() const;
    void LeaveCell();
    void SetSecondBomb2NormalOutScreen();

    Ref<Element> m_view;
    Shared<ElementModel> m_delayBornElem;
    GridPosition m_lockSwapableGrid;
    int m_power;
    int m_bombCount = 0;
    bool m_isSecondBombStart = false;
    bool m_isNewElementShown = false;
    bool m_doneOutofScreen = false;
    float m_timeCount = 0;
};

// Two of them merge first.
class ElimSquareSquareCmd : public ElimSquareCmd {
public:
    ElimSquareSquareCmd(Shared<ElementModel> element1, const Shared<ElementModel>& element2);

    std::string ToString() const override { return "ElimSquareSquareCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    Ref<Element> m_view2;
    float m_combineTime = 0;
};

} // namespace match3
