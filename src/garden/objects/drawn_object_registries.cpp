/*
 * Keeps the shared indexes of drawn objects, by guid, category, definition and a table of special
 * lists, and answers questions from them. AddToCategoryLists enters an object and
 * RemoveFromCategoryLists takes it out, and both finish by raising OnObjectsChanged.
 * SceneChangeCleanup empties everything at once and raises nothing. The lists hold handles that
 * may have gone empty, so several queries filter those out first, while GetDefObject hands out the
 * stored list as it is.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/elves_breed_loader.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_table.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog_group_id.h"
#include "services/config/remote_config.h"
#include "services/save/drawn_object_record.h"

namespace {

// A list of objects, and the test for being on it.
struct Registry {
    DrawnObjects& list;
    bool (*takes)(const DrawnObject& obj);
};

// Adding, removing and clearing all walk this table, so a new row is covered by all three. The
// tests read Definition unchecked, so an object needs one before it is added.
const Registry kRegistries[] = {
    {DrawnObject::Harvestables, [](const DrawnObject& obj) { return bool(obj.Definition->HarvestLoot()); }},
    {DrawnObject::Stealables, [](const DrawnObject& obj) { return obj.Definition->Stealable; }},
    {DrawnObject::EnemyBreakables, [](const DrawnObject& obj) { return obj.Definition->EnemyBreakable; }},
    {DrawnObject::LivingDragonBreakables,
     [](const DrawnObject& obj) { return obj.Definition->DragonBreakable && !obj.Dead(); }},
    {DrawnObject::Buildables, [](const DrawnObject& obj) { return bool(obj.Constructible); }},
    {DrawnObject::OffGridObjects, [](const DrawnObject& obj) { return !obj.Definition->RequiresCellPlacement; }},
    {DrawnObject::ProgressionDupeList, [](const DrawnObject& obj) { return obj.IsProgressionDupe(); }},
};

void AppendLiving(DrawnObjects& to, const DrawnObjects& from) {
    std::ranges::copy_if(from, std::back_inserter(to), [](const Ref<DrawnObject>& obj) { return bool(obj); });
}

} // namespace

void DrawnObject::SetGuid() {
    if (!LoadedFromSave) {
        ResetToNewGuid();
        return;
    }
    // A loaded object keeps its saved guid, and a higher one moves the counter on: with the
    // counter at 10, a saved 25 makes it 26.
    s_highestGuidFound = std::max(s_highestGuidFound, m_guid);
    if (s_guidCounter < m_guid)
        s_guidCounter = m_guid + 1;
}

void DrawnObject::ResetToNewGuid() {
    // The guid is among the saved fields, so the object's last save record no longer matches it.
    NoteSavedChange();
    m_guid = s_guidCounter++;
    m_guidString = std::to_string(m_guid);
    // Called last, when the number and its string already agree.
    if (const auto& callback = ExtrasOrNone().SetGuidCallBack)
        callback();
}

void DrawnObject::AddToGuidMap() {
    // On a clash the newcomer changes its guid, even a saved one, and the object already in the
    // map keeps its own.
    while (GuidMap.ContainsKey(m_guid))
        ResetToNewGuid();
    GuidMap.Set(m_guid, this);
}

Ref<DrawnObject> DrawnObject::TryGetFromGuidMap(uint64_t guid) {
    return GuidMap[guid] ? GuidMap[guid] : nullptr;
}

void DrawnObject::AddToCategoryLists() {
    NoteSavedChange();
    // A loaded object is already in the map, since RestoreIdentity put it there.
    if (!LoadedFromSave)
        AddToGuidMap();
    for (const Registry& registry : kRegistries) {
        if (registry.takes(*this))
            registry.list.push_back(this);
    }
    for (const CategoryID category : Definition->Categories)
        CategoryObjects.GetOrAdd(category).push_back(this);
    DrawnObjectLists.GetOrAdd(Definition).push_back(this);

    facts::OnObjectsChanged.Raise({this, Definition->PrefabName, true});
}

void DrawnObject::RemoveFromCategoryLists() {
    if (!Definition)
        return;
    GuidMap.Remove({m_guid, this});
    // Erases without asking the test again, since an answer such as Dead() may have changed since
    // the object was added.
    for (const Registry& registry : kRegistries)
        std::erase(registry.list, this);
    for (const CategoryID category : Definition->Categories) {
        // Find rather than GetOrAdd, so that a removal makes no empty list.
        if (DrawnObjects* list = CategoryObjects.Find(category))
            std::erase(*list, this);
    }
    if (DrawnObjects* list = DrawnObjectLists.Find(Definition))
        std::erase(*list, this);

    facts::OnObjectsChanged.Raise({this, Definition->PrefabName, false});
}

// The guid counter is left alone, so numbering carries on into the next scene.
void DrawnObject::SceneChangeCleanup() {
    for (const Registry& registry : kRegistries)
        registry.list.clear();
    CategoryObjects.Clear();
    DrawnObjectLists.Clear();
    GuidMap.Clear();
    s_dropTargetHighlight = nullptr;
    s_dropTargetMostRecentTarget = nullptr;
}

int DrawnObject::GetObjectCountOfType(const DefinitionRef& definition) {
    return engine::CountOf(DrawnObjectLists[definition]);
}

DrawnObjects DrawnObject::GetAllDrawnObjects() {
    DrawnObjects all;
    for (const auto& [definition, objects] : DrawnObjectLists)
        AppendLiving(all, objects);
    return all;
}

DrawnObjects DrawnObject::GetDrawnObjectsByCategoryID(CategoryID category) {
    DrawnObjects found;
    for (const auto& [definition, objects] : DrawnObjectLists) {
        if (definition->HasCategory(category))
            AppendLiving(found, objects);
    }
    return found;
}

const DrawnObjects* DrawnObject::GetDefObject(std::string_view name) {
    return DrawnObjectLists.Find(MatchObjectDefinition::GetDefinition(name));
}

DrawnObjects DrawnObject::GetCanBringHomeList() {
    DrawnObjects objects = GetAllDrawnObjects();
    std::erase_if(objects, [](const Ref<DrawnObject>& obj) { return !obj->CanBringHome(); });
    // Monsters come first, then higher scores: a monster scoring 5 precedes any other object
    // scoring 900. Equal ones keep their order.
    std::ranges::stable_sort(objects, std::greater(), [](const Ref<DrawnObject>& obj) {
        return std::pair(obj->IsAMonster(), obj->Definition->CreationScore);
    });
    return objects;
}

std::vector<int> DrawnObject::GetLootTreasuresList(CategoryID category) {
    std::vector<int> levels;
    const auto add = [&](const DefinitionRef& definition) {
        // One entry for each time the category is listed: a level 3 item that lists it twice adds
        // 3, 3.
        if (definition)
            levels.insert(levels.end(), std::ranges::count(definition->Categories, category), definition->ItemLevel);
    };
    for (const Ref<DrawnObject>& orb : CategoryObjects[CategoryID::LootOrbs]) {
        if (!orb || !orb->HasCustomLoot())
            continue;
        for (const std::string& name : orb->m_customLootBundle->PrefabLoot)
            add(MatchObjectDefinition::GetDefinition(name));
        for (const Shared<SaveData_DrawnObject>& record : orb->m_customLootBundle->InstanceLoot)
            add(record ? record->Definition() : nullptr);
    }
    return levels;
}

bool DrawnObject::IsTypeMergeableFromDragonBook(const DefinitionRef& definition) {
    // An egg counts only where a breed's id equals its chain key.
    const auto isItsBreed = [&](const Shared<ElvesBreed>& breed) { return breed->id == definition->m_locKey_Chain; };
    return definition->IsAMonsterDef() || (definition->IsEgg && std::ranges::any_of(GameData::breeds, isItsBreed));
}

int DrawnObject::CountMergesForDragonBookPIP() {
    const int mergeSize = Game::PreferDragonMerge5 ? 5 : 3;
    const auto isMergeable = [](const Ref<DrawnObject>& obj) { return obj && obj->IsMergeableFromDragonBookUI(); };
    int merges = 0;
    for (const auto& [definition, objects] : DrawnObjectLists) {
        // Divides within each definition, so leftovers never combine: at size 3, 7 and 2 mergeable
        // objects give 2 merges, not 3. The length test first skips lists too short for even one.
        if (engine::CountOf(objects) >= mergeSize && IsTypeMergeableFromDragonBook(definition))
            merges += static_cast<int>(std::ranges::count_if(objects, isMergeable)) / mergeSize;
    }
    return merges;
}

bool DrawnObject::ExChangeTooFull() {
    const DrawnObjects* orbs = CategoryObjects.Find(CategoryID::LootOrbs);
    // Exactly at the limit is not yet too full: with a limit of 10, it takes 11 orbs.
    return orbs && engine::CountOf(*orbs) > RemoteConfig::Instance().BubbleNumLimit();
}

Ref<DrawnObject> DrawnObject::GetClosest(const DrawnObjects& objects) const {
    DrawnObjects living;
    AppendLiving(living, objects);
    // Squared distance gives the same order without a root. This object is not left out, so a
    // caller that wants another must pass a list without it.
    const auto closest = std::ranges::min_element(living, {}, [here = Position2D()](const Ref<DrawnObject>& obj) {
        return engine::LengthSquared(obj->Position2D() - here);
    });
    return closest == living.end() ? nullptr : *closest;
}

Ref<DrawnObject> DrawnObject::GetDropTargetUnder(Vector2 point, bool getDrawnTouchObject) const {
    DrawnObjects hits = Globals::GetObjectsUnderWorldPoint(point.x, point.y, getDrawnTouchObject);
    std::erase_if(hits, [this](const Ref<DrawnObject>& hit) { return hit == this || hit->IsAMonster(); });
    // Among the objects hit, the smallest Z wins. The board cell is asked only when no hit
    // remains, and a fogged cell gives nothing.
    if (!hits.empty())
        return *std::ranges::min_element(hits, {}, [](const Ref<DrawnObject>& hit) { return hit->Z(); });

    const Ref<Cell> cell = Board::Instance()->GetCell(point.x, point.y);
    return cell && !cell->Fogged() ? cell->Occupant() : nullptr;
}
