#pragma once

#include "engine/prelude.h"
#include "garden/objects/drawn_object.h"

// A board object that moves and acts by itself.
class Being : public DrawnObject {
public:
    const Ref<DrawnObject>& ActionTarget() const { return m_actionTarget; }

    AutonomyLevelID AutonomyLevel = AutonomyLevelID::Autonomous;
    Ref<DrawnObject> m_actionTarget;
};
