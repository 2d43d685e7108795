#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Short flashes of colour over an object.
class Flasher {
public:
    static void FlashWhite(const Ref<DrawnObject>& target);
    static void NudgeHue(const Ref<DrawnObject>& target, bool flashAlso);
};
