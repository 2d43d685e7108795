// The cycle-pack panel named "jigsaw" shows the jigsaw's packs.

#include "events/event_shop/panels/ui_panel_cycle_pack_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"

namespace {

using Jigsaw = ActivitySystem_Jigsaw;

// Each function asks the jigsaw afresh when it is called, so nothing is captured here. The
// config's return type is spelled out as a reference, because the lambda would otherwise deduce a
// value and return a copy.
[[maybe_unused]] const bool kOwner = AddCyclePackOwner(
    "jigsaw", {[]() -> const ActivityConfig_JigsawCyclePack& { return Jigsaw::Instance().Config_CyclePack; },
               [] { return Jigsaw::Instance().Data_CyclePack.currentIndex; },
               [](engine::DateTimeOffset& end) { return Jigsaw::Instance().CanShowCyclePack(end); },
               [](int index) { return Jigsaw::Instance().CanBuy(index); },
               [](int index) { return Jigsaw::Instance().ClaimReward(index); }, "jigsaw_cycle_pack"});

} // namespace
