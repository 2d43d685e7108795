#pragma once

#include "engine/prelude.h"

class DrawnObject;

// The save switches, and the rewards that wait to be brought home.
class SaveLoad {
public:
    static void ProcessRewardObjectForSave(const Ref<DrawnObject>& obj);
};
