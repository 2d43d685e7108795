#include "events/weekend/activity_system_weekend.h"

#include "data/definitions/category_id.h"
#include "data/taps/component_drawn_object_need_energy_tag.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"

#include <unordered_map>

namespace {

using Tag = Component_DrawnObjectNeedEnergyTag;

// The need-energy tag that each object has been found to wear, by the object.
std::unordered_map<uint64_t, Ref<Tag>> s_tags;

// A merge on the event's map may bring a pack.
void GiveMergePack(const facts::Merged& merged) {
    if (Game::InAnEventArea())
        ActivitySystem_Weekend::Instance().TriggerMergePack(merged.mainOutput);
}

// The fog-area goals count what stands on the map.
void RecountObjects(const facts::ObjectsChanged& change) {
    if (!change.added)
        s_tags.erase(change.object.Id());
    ActivitySystem_Weekend::Instance().RefreshOnDrawnObjectChanged(change.name);
}

// Its fog-area goals count the areas opened on its map.
void CountFogLifted(const facts::FogLifted& lifted) {
    if (!lifted.atHome)
        ActivitySystem_Weekend::Instance().RefreshWeekendFogAreaGoalsProgress();
}

// While the event plays on its map, an object whose taps cost energy shows its tag while it has a tap left.
void RefreshNeedEnergyTag(const facts::TapsChanged& change) {
    const Ref<DrawnObject>& obj = change.object;
    if (!obj || !Game::InAnEventArea() || !ActivitySystem_Weekend::Instance().IsPlaying())
        return;
    const MatchStateID state = obj->MatchState();
    const bool needsEnergy = obj->HasCategory(CategoryID::NeedEnergy) && state != MatchStateID::Death &&
                             state != MatchStateID::Icon && state != MatchStateID::DrawOnly;
    const auto found = s_tags.find(obj.Id());
    Ref<Tag> tag = found != s_tags.end() ? found->second : nullptr;
    if (needsEnergy && !tag && obj->Root()) {
        tag = obj->Root()->GetComponentInChildren<Tag>(true);
        if (tag)
            s_tags[obj.Id()] = tag;
    }
    if (!tag)
        return;
    if (needsEnergy && obj->HasTapsAvailable())
        tag->ShowEnergyTag();
    else
        tag->HideEnergyTag();
}

[[maybe_unused]] const bool kListens = [] {
    facts::OnMerged.Subscribe(facts::MergedStep::Packs, &GiveMergePack);
    facts::OnObjectsChanged.Subscribe(&RecountObjects);
    facts::OnTapsChanged.Subscribe(&RefreshNeedEnergyTag);
    facts::OnFogLifted.Subscribe(&CountFogLifted);
    return true;
}();

} // namespace
