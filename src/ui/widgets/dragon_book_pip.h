#pragma once

#include "engine/prelude.h"

class DrawnObject;

// The badge on the HUD's creature book, which counts the merges that the book can offer.
class DragonBookPip {
public:
    static bool ShouldDragonBookButtonBeVisible();
    // Also brings out the book's button when its time has come.
    static void TryUpdateDragonBookPIP(const Ref<DrawnObject>& thingCreatedOrDestroyed);
    static void ForceUpdatePIPCount();
};
