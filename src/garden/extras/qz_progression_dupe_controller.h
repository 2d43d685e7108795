#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Offers a second copy of what a merge has made.
class QzProgressionDupeController {
public:
    static void CreateCase(const Ref<DrawnObject>& mainNewObject);
};
