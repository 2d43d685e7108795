#pragma once

#include "engine/prelude.h"

class Being;
class DrawnObject;

// The small motions of a creature at work.
class MonsterAnim {
public:
    static constexpr float k_PlayGoInside_AnimTime = 0.5f;
    static constexpr auto k_BuildMonsterAnimName = "Build_MonsterAnim";

    static Task<> PlayBuild(Ref<Being> drawnObject);
    static void StopBuild(const Ref<Being>& drawnObject);
    static void PlayHarvest(const Ref<DrawnObject>& drawnObject);
    static void StopHarvest(const Ref<DrawnObject>& drawnObject);
    static void PlayGoInside(const Ref<DrawnObject>& monster, const Ref<DrawnObject>& home);
    // For one that is called back from the doorstep, half vanished.
    static void StopGoInside(const Ref<DrawnObject>& monster);
};
