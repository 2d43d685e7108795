#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

class Cell;
class DrawnObject;

enum class NeighborHealStateID { NotStarted, CountDownBeforeVFX, PlayVFX, CountDownToHeal, Done };

// A board object that, once alive, pulses, brings the four cells beside it back to life and is used up.
class Component_NeighborHealer : public Component {
public:
    void Init();
    bool IsSelfHealed() const;
    void NeighborWasHealed();
    // Skips the wait.
    void Tapped();

private:
    void OnStarted() override;
    void Update() override;

    // Its cell, when it stands on exactly one.
    Ref<Cell> SingleCell() const;
    void CheckNeighbors();
    void WakeUp();
    void Pulse();
    void HealNeighbors();

    Ref<DrawnObject> m_drawnObject;
    NeighborHealStateID m_state = NeighborHealStateID::NotStarted;
    bool m_initialized = false;
    Timer m_delayTimer{10.0f};
    Timer m_neighborCheckTime{2.0f};
    int m_neighborDeadObjNum = 0;
};
