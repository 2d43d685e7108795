#pragma once

#include "engine/prelude.h"

namespace QelmCore {

// One step of a tutorial.
class UI_TutorAtomBaseData : public engine::SharedObject {};

// These wait for a board object to be tapped, merged or harvested.
class UI_TutorMergeClick : public UI_TutorAtomBaseData {};
class UI_TutorMergeTarget : public UI_TutorAtomBaseData {};
class UI_TutorMergeHarvest : public UI_TutorAtomBaseData {};
// Waits for a tap on an area of fog.
class UI_TutorClickFogArea : public UI_TutorAtomBaseData {};

} // namespace QelmCore

using QelmCore::UI_TutorClickFogArea, QelmCore::UI_TutorMergeClick, QelmCore::UI_TutorMergeHarvest,
    QelmCore::UI_TutorMergeTarget;
