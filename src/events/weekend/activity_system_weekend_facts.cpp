#include "events/weekend/activity_system_weekend.h"

#include "game/facts/garden_facts.h"
#include "game/game.h"

namespace {

// A merge on the event's map may bring a pack.
void GiveMergePack(const facts::Merged& merged) {
    if (Game::InAnEventArea())
        ActivitySystem_Weekend::Instance().TriggerMergePack(merged.mainOutput);
}

[[maybe_unused]] const bool kListens = (facts::OnMerged.Subscribe(facts::MergedStep::Packs, &GiveMergePack), true);

} // namespace
