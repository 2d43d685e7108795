// The jigsaw's kind of reward: its pieces.

#include "events/jigsaw/activity_system_jigsaw.h"
#include "ui/rewards/reward_kinds.h"

namespace {

[[maybe_unused]] const bool kKind =
    AddRewardKind({RewardNameType::Jigsaw, {"Jigsaw", "jigsaw"}, "JigsawIcon", [](int num) {
                       ActivitySystem_Jigsaw::Instance().TryAddJigsawCount(num);
                   }});

} // namespace
