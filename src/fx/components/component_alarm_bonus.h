#pragma once

#include "engine/prelude.h"

class SaveData_DrawnObject;

// A timed bonus object that is bound to one alarm clock.
class Component_AlarmBonus : public Component {
public:
    void InitFromSave(const Shared<SaveData_DrawnObject>& record);
    // The id of its clock; empty while it has none.
    std::string AlarmClockId() const;

    int64_t startingTime = 0;
};
