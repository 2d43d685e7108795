#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
}

class DrawnObject;

// The strip that describes the selected board object.
class Component_ObjectInfoBar : public Component {
public:
    Task<> ShowFor(Ref<DrawnObject> selectedObject, bool isForceUpdate);
    void ObjectDeselected(const Ref<DrawnObject>& obj);

    Ref<engine::Button> btn_Sell;
};
