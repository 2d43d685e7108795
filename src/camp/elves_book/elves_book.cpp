/*
 * Keeps a book of the garden's elves and eggs, with one tab per breed. ElvesBookBuilder gathers
 * the objects and turns each into an item, while the ElvesBook constructor makes the tabs, marks
 * them from the saved record and then adds the objects. After that, AddObj and RemoveObj maintain
 * two indexes of the same items, the lists by breed and the map by GUID, which have to change
 * together. Just the seen and discovered breeds are saved, as the items are built again from the
 * objects.
 */
#include "camp/elves_book/elves_book.h"

#include "camp/elves_book/elves_book_record.h"
#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/text/script_localization.h"

#include <algorithm>

namespace Harrowick::Garden::ElvesBook {

namespace {

constexpr auto kTutorial = "tap_egg_nests";
constexpr auto kTutorialBreed = "Obj/Chain/GardenElf008";
constexpr auto kTutorialEgg = "GardenElf_008_Egg";
constexpr int kElfNames = 280;

// Fills in what the definition knows. The name, and for real objects the guid and an elf's energy,
// are left to the callers.
Shared<ElvesBookItem> ItemOf(const MatchObjectDefinition& def, ElvesBookItem::Type type) {
    auto item = MakeShared<ElvesBookItem>();
    item->type = type;
    item->breedId = def.m_locKey_Chain;
    item->prefab = def.PrefabName;
    item->level = def.ItemLevel;
    item->elfPower = def.DragonPower;
    item->order = def.ChainPosition;
    return item;
}

} // namespace

std::string ElvesBookTab::breedName() const {
    return ScriptLocalization::Get(breed.shortNameKey, "");
}

// --- The book ---

ElvesBook::ElvesBook(const std::vector<Shared<ElvesBreed>>& breedRows, const std::vector<Ref<DrawnObject>>& objs,
                     const Shared<SaveData_ElvesBook>& saveData) {
    // The saved sets must be filled before the tabs are made, since each tab takes its two flags
    // from them. Without a record, tabs start out unseen and undiscovered.
    if (saveData) {
        seenBreeds.insert(saveData->seenBreeds.begin(), saveData->seenBreeds.end());
        discoveredBreeds.insert(saveData->discoveredBreeds.begin(), saveData->discoveredBreeds.end());
    }
    for (const auto& row : breedRows) {
        breedIds.insert(row->id);
        const auto tab = ElvesBookBuilder::BuildBreed(*row);
        tab->isDiscovered = discoveredBreeds.contains(row->id);
        tab->isSeen = seenBreeds.contains(row->id);
        breeds.push_back(tab);
        // An empty list for each breed lets GetItems return the breed's own list even before it
        // has any items.
        items.try_emplace(row->id);
    }
    // Sorting is put off until all objects are in, so the tabs and each breed's list are sorted
    // once rather than after every object.
    for (const auto& obj : objs)
        AddObj(obj, false);
    SortTabs();
    for (const auto& id : breedIds)
        SortItems(id);
}

// During the delay and touch steps of this tutorial, objects of its breed stay out of the book,
// except for the egg itself. A held-back object is not remembered, so it enters only through
// another AddObj.
bool ElvesBook::IsHeldBackByTutorial(const DrawnObject& obj) {
    const auto tutor = UI_TutorManager::Instance();
    if (!tutor || !tutor->IsInTutorName(kTutorial))
        return false;
    if (!tutor->IsInTutorType<UI_TutorDelayTime>() && !tutor->IsInTutorType<UI_TutorTouchUIObjet>())
        return false;
    return obj.Definition->m_locKey_Chain == kTutorialBreed && obj.Definition->PrefabName != kTutorialEgg;
}

Shared<ElvesBookItem> ElvesBook::AddObj(const Ref<DrawnObject>& obj, bool doSort) {
    if (!IsValidObj(obj))
        return nullptr;
    // One object may have only one card: RemoveObj erases just the item that the map holds, so a
    // second card would stay behind in the breed's list.
    if (itemsByGuid.Contains(obj->GUID())) {
        Log::Warning("Duplicate item in dragon book: {}={}", obj->GUID(), obj->Definition->PrefabName);
        return nullptr;
    }
    if (IsHeldBackByTutorial(*obj))
        return nullptr;

    auto item = ElvesBookBuilder::BuildItem(obj);
    if (!item)
        return nullptr;
    items[item->breedId].push_back(item);
    itemsByGuid.Set(obj->GUID(), item);
    if (doSort)
        SortItems(item->breedId);

    const auto tab = GetBreed(item->breedId);
    // The first object of a breed discovers it for good, as RemoveObj leaves both the flag and the
    // saved set alone. Discovery moves the tab, hence the new sort.
    if (tab && !tab->isDiscovered) {
        tab->isDiscovered = true;
        discoveredBreeds.insert(item->breedId);
        if (doSort)
            SortTabs();
    }
    return item;
}

bool ElvesBook::RemoveObj(const Ref<DrawnObject>& obj) {
    // IsValidObj turns down dead objects, so removal has to be asked for while the object is still
    // alive.
    if (!IsValidObj(obj))
        return false;
    const auto item = GetItem(obj->GUID());
    if (!item)
        return false;
    itemsByGuid.Remove(obj->GUID());
    // The local item keeps the card alive after the map has let go of it, so its breedId can still
    // be read here.
    std::erase(items[item->breedId], item);
    return true;
}

bool ElvesBook::IsValidObj(const Ref<DrawnObject>& obj) const {
    if (!obj || !obj->Definition || obj->Dead())
        return false;
    if (!obj->AsMonster() && !obj->Definition->HasCategory(CategoryID::Eggs))
        return false;
    // Objects whose chain has no row among the book's breeds are turned away, so no list arises
    // without a tab.
    return breedIds.contains(GetBreedId(obj));
}

std::string ElvesBook::GetBreedId(const Ref<DrawnObject>& obj) {
    return obj->Definition->m_locKey_Chain;
}

Shared<ElvesBookTab> ElvesBook::GetBreed(const std::string& breedId) const {
    const auto found = std::ranges::find_if(breeds, [&](const auto& tab) { return tab->breedId() == breedId; });
    return found == breeds.end() ? nullptr : *found;
}

Shared<ElvesBookItem> ElvesBook::GetItem(uint64_t guid) const {
    return itemsByGuid.Get(guid);
}

std::vector<Shared<ElvesBookItem>>& ElvesBook::GetItems(const std::string& breedId) {
    if (!items.contains(breedId)) {
        // The result is a reference, so an unknown breed needs a list that outlives the call. It
        // is emptied each time because an earlier caller may have filled it. Indexing items
        // directly would add an entry for the unknown breed.
        m_noItems.clear();
        return m_noItems;
    }
    return items[breedId];
}

void ElvesBook::SetSeen(const std::string& breedId) {
    if (const auto tab = GetBreed(breedId))
        tab->isSeen = true;
    // The id is recorded even if no tab has it, and so reaches the save.
    seenBreeds.insert(breedId);
}

Shared<SaveData_ElvesBook> ElvesBook::GetSaveObj() const {
    auto record = MakeShared<SaveData_ElvesBook>();
    record->seenBreeds.assign(seenBreeds.begin(), seenBreeds.end());
    record->discoveredBreeds.assign(discoveredBreeds.begin(), discoveredBreeds.end());
    return record;
}

ElvesBookItem::MergeInfo ElvesBook::GetMergeInfo(const std::string& prefabName) const {
    if (const auto cached = MERGE_INFO_CACHE.find(prefabName); cached != MERGE_INFO_CACHE.end())
        return cached->second;
    const auto definition = MatchObjectDefinition::GetDefinition(prefabName);
    // Stays 0 for a prefab without a definition or a merge recipe, which gives None below however
    // many cards there are.
    int count = 0;
    if (definition && definition->MatchRecipe_)
        for (const auto& [id, cards] : items)
            count +=
                static_cast<int>(std::ranges::count(cards, prefabName, [](const auto& card) { return card->prefab; }));
    using enum ElvesBookItem::MergeInfo;
    // Two cards give None, three or four Merge3, and five or more Merge5.
    const auto merge = count > 4 ? Merge5 : count >= 3 ? Merge3 : None;
    MERGE_INFO_CACHE[prefabName] = merge;
    return merge;
}

void ElvesBook::SortTabs() {
    // False sorts before true, so the negated flag puts discovered breeds first: a discovered tab
    // of order 9 gives (false, 9) and precedes an undiscovered one of order 1, (true, 1).
    std::ranges::sort(breeds, {}, [](const auto& tab) { return std::pair(!tab->isDiscovered, tab->order()); });
}

void ElvesBook::SortItems(const std::string& breedId) {
    std::ranges::sort(GetItems(breedId), {}, [](const auto& card) { return card->order; });
}

// --- Building ---

std::unique_ptr<ElvesBook> ElvesBookBuilder::BuildBook(const Shared<SaveData_ElvesBook>& saveData) {
    return std::make_unique<ElvesBook>(GameData::breeds, GetAllObjs(), saveData);
}

std::vector<Ref<DrawnObject>> ElvesBookBuilder::GetEggs() {
    std::vector<Ref<DrawnObject>> eggs;
    if (!DrawnObject::CategoryObjects.ContainsKey(CategoryID::Eggs))
        return eggs;
    // The chain key is the breed id, so an egg without one could belong to no tab.
    for (const auto& egg : DrawnObject::CategoryObjects[CategoryID::Eggs])
        if (egg && !egg->Definition->m_locKey_Chain.empty() && !egg->Dead())
            eggs.push_back(egg);
    return eggs;
}

std::vector<Ref<DrawnObject>> ElvesBookBuilder::GetAllObjs() {
    std::vector<Ref<DrawnObject>> objs = GetEggs();
    for (const Ref<Monster>& monster : Monster::Monsters) {
        const Ref<DrawnObject> obj = monster;
        // A monster that is also listed among the eggs must not be added twice, or AddObj would
        // warn of a duplicate.
        if (obj && !engine::Contains(objs, obj))
            objs.push_back(obj);
    }
    return objs;
}

std::string ElvesBookBuilder::GetEggPrefab(const std::string& breedId) {
    const auto chain = DiscoveryChain::DiscoveryChains[breedId];
    if (!chain)
        return {};
    const auto first = chain->Chain[0];
    if (chain->ChainSize == 0 || !first)
        return {};
    const auto second = chain->Chain[1];
    if (first->Categories.empty() || !second)
        return first->PrefabName;
    // A chain that opens with an egg fragment is shown by the egg that follows it. If the second
    // object is no egg, the fragment itself is used.
    if (first->HasCategory(CategoryID::EggsFragment) && second->IsEgg)
        return second->PrefabName;
    return first->PrefabName;
}

Shared<ElvesBookTab> ElvesBookBuilder::BuildBreed(const ElvesBreed& breed) {
    auto tab = MakeShared<ElvesBookTab>();
    tab->breed = breed;
    tab->prefab = GetEggPrefab(breed.id);
    return tab;
}

Shared<ElvesBookItem> ElvesBookBuilder::BuildItem(const Ref<DrawnObject>& obj) {
    // Monsters are tested first, so one that also has the egg category becomes an elf card.
    if (const Ref<Monster> monster = obj->AsMonster())
        return BuildItemElf(monster);
    if (obj->Definition->HasCategory(CategoryID::Eggs))
        return BuildItemEgg(obj);
    return nullptr;
}

Shared<ElvesBookItem> ElvesBookBuilder::BuildItemElf(const Ref<Monster>& obj) {
    // The name is drawn once and kept on the monster, so building its card again does not rename
    // it.
    if (obj->FirstName.empty())
        obj->FirstName =
            ScriptLocalization::Get("DragonName/Name_" + std::to_string(Globals::RandomInt(0, kElfNames - 1)));
    auto item = ItemOf(*obj->Definition, ElvesBookItem::Type::Elf);
    item->guid = obj->GUID();
    item->name = obj->FirstName;
    item->elfEnergy = obj->m_workCapacityLeft;
    return item;
}

Shared<ElvesBookItem> ElvesBookBuilder::BuildItemEgg(const Ref<DrawnObject>& obj) {
    auto item = ItemOf(*obj->Definition, ElvesBookItem::Type::Egg);
    item->guid = obj->GUID();
    item->name = obj->Definition->Name();
    return item;
}

// With no object behind it, the card keeps the default guid and shows the prefab's name instead of
// a display name. It is not entered in the book's indexes.
Shared<ElvesBookItem> ElvesBookBuilder::BuildItemEgg_ByDefinition_WithoutGUID(const MatchObjectDefinition& def) {
    auto item = ItemOf(def, ElvesBookItem::Type::Egg);
    item->name = def.PrefabName;
    return item;
}

// As for the egg above; the energy is not set either, since it is read from a monster in play.
Shared<ElvesBookItem> ElvesBookBuilder::BuildItemElves_ByDefinition_WithoutGUID(const MatchObjectDefinition& def) {
    auto item = ItemOf(def, ElvesBookItem::Type::Elf);
    item->name = def.PrefabName;
    return item;
}

} // namespace Harrowick::Garden::ElvesBook
