#pragma once

#include "engine/prelude.h"

class SaveData_Constructible;

// A building site that creatures finish.
class Component_Constructible : public Component {
public:
    void AddProgress(float seconds);
    bool Done = false;

    Shared<SaveData_Constructible> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Constructible>& data);
};
