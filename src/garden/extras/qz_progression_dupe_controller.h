#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Offers a second copy of what a merge has made.
class QzProgressionDupeController {
public:
    static void CreateCase(const Ref<DrawnObject>& mainNewObject);

    static Task<> OnProgressionDupeCaseCreation(Ref<DrawnObject> drawnObject);
    static void CustomCall_ProgressionDupeDialogOpen(const Ref<DrawnObject>& drawnObject);
    static void CustomCall_ProgressionDupePurchasedTap(const Ref<DrawnObject>& obj);
};
