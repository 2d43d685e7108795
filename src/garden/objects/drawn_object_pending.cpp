#include "garden/objects/drawn_object.h"

#include "engine/core/pending.h"

int DrawnObject::GetCampDragonPower() {
    engine::Pending("garden: board objects");
    return {};
}
