#pragma once

#include "engine/prelude.h"

// The scenery around the home garden.
class HomeDecorations : public Component {
public:
    Ref<SceneObject> cloudTran;
};
