#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

#include <optional>

class BuildMenu_ItemDefinition;
class Component_ProgressMeter;
class DrawnObject;
class MatchObjectDefinition;
class SaveData_Constructible;

// A building site. Its time runs only while creatures work on it, and only then does it show its bar.
class Component_Constructible : public Component {
public:
    void Init(const BuildMenu_ItemDefinition& item);
    void AddProgress(float seconds);
    // Replaces the site by its building.
    void FinishBuilding();

    // Gems cut the time left to one second.
    void Event_SpeedUpClicked();
    void Event_SpeedUpConfirmed();

    Shared<SaveData_Constructible> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Constructible>& data);

    Shared<MatchObjectDefinition> m_targetDefinition;
    std::optional<Timer> m_timeLeft;
    bool Done = false;

private:
    void OnCreated() override;
    void Update() override;
    void RemoveBar();

    Ref<DrawnObject> m_foundation;
    Ref<Component_ProgressMeter> m_progressMeter;
    int m_updatesSinceLastProgress = 0;
    bool m_spedUp = false;
    int m_speedUpCost = 99;
};
