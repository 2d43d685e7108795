#pragma once

#include "engine/prelude.h"

class Component_ProgressMeter;
class Component_ProgressMeterRider;
class DrawnObject;
class SaveData_DrawnObject;
struct QzAlarmClock;

// A bonus object that is bound to one alarm clock, and vanishes when that clock's time is up. The time is the device's,
// so it also runs while the game is closed.
class Component_AlarmBonus : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Shared<QzAlarmClock>& clock);
    void InitFromSave(const Shared<SaveData_DrawnObject>& record);
    // The id of its clock; empty while it has none.
    std::string AlarmClockId() const;
    float GetTimeRemaining() const;
    bool isOnCell() const;
    void UpdateMeterProgress(float secondsLeft) const;

    Shared<QzAlarmClock> alarmClock;
    int64_t startingTime = 0; // in ticks

private:
    void OnStarted() override;
    void Update() override;

    Ref<DrawnObject> drawnObject;
    Ref<Component_ProgressMeter> m_meter;
    Ref<Component_ProgressMeterRider> m_rider;
    float m_previousTimeRemaining = -1;
};

// What merged alarm bonuses become. Its arrival shortens the creatures' sleep for good.
class Component_AlarmBonus_Merged : public Component {
    void OnStarted() override;
};
