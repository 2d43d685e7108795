#include "garden/objects/drawn_object.h"

#include "engine/core/pending.h"

int DrawnObject::GetCampDragonPower() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::RestoreLocalPositionScaleRotation() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Tween_MoveTo_Root_OnCompleteCallback() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TweenRotateByOnCompleteCallback(const std::string&) {
    engine::Pending("garden: board objects");
}
