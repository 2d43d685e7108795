/*
 * Gives a loaded definition its behaviour: its texts, its selling and duplicating rules, and the
 * making of its objects on the board. Texts are looked up from their keys at each call, so they
 * follow the current language. Objects are made either asynchronously with CreateInstance, which
 * places nothing, or directly into a footprint with CreateInMetaCell, on which the swooping
 * variants build.
 */
#include "data/definitions/match_object_definition.h"

#include "core/globals/globals.h"
#include "data/definitions/match_recipe.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "settings/text/script_localization.h"
#include "settings/text/wording.h"

namespace {

std::string Localised(const std::string& key) {
    return key.empty() ? std::string() : ScriptLocalization::Get(key);
}

// Levels below 1 are not shown and give an empty text. A term that reads "Lv {0}" gives "Lv 3" for
// level 3.
std::string LevelText(const std::string& key, int level) {
    return level < 1 ? std::string() : engine::Replace(Localised(key), "{0}", std::to_string(level));
}

} // namespace

MatchObjectDefinition::List MatchObjectDefinition::GetDefinitionsForCategories(const std::vector<std::string>& names) {
    List found;
    for (const std::string& name : names)
        engine::AddRange(found, CategoryObjects[name]);
    return found;
}

void MatchObjectDefinition::SetDiscoveryState(DiscoveryItemStateID state) {
    // The exchange stores the new state and hands back the old one, so setting the same state
    // again is not counted as a change.
    if (std::exchange(m_discoveryState, state) != state)
        ++s_discoveryChanges;
}

bool MatchObjectDefinition::IsSameSize(const Shared<MatchObjectDefinition>& other) const {
    return WidthInTiles == other->WidthInTiles && HeightInTiles == other->HeightInTiles;
}

Shared<MonsterDefinition> MatchObjectDefinition::AsMonsterDef() {
    return Share(this).As<MonsterDefinition>();
}

bool MatchObjectDefinition::IsAMonsterDef() const {
    return dynamic_cast<const MonsterDefinition*>(this) != nullptr;
}

std::vector<std::string> MatchObjectDefinition::GetMatchOutputList() const {
    return MatchRecipe_ ? MatchRecipe_->GetPrefabsOfOutputs() : std::vector<std::string>();
}

Shared<engine::AudioClip> MatchObjectDefinition::SFX_UniqueAppearByMatchingSound() const {
    return _sfxUniqueAppearByMatchingRef ? _sfxUniqueAppearByMatchingRef->AudioClip() : nullptr;
}

// ---- Texts

std::string MatchObjectDefinition::Name() const {
    const std::string text = Localised(m_locKey_Name);
    // Holders of eggs come first: their "{0}" takes the breed of the eggs inside, while an egg's
    // own "{0}" takes the name of its own chain.
    if (HoldsEggs())
        return engine::Replace(text, "{0}", NameOfEggsInside());
    return HasCategory(CategoryID::Eggs) ? engine::Replace(text, "{0}", ChainName()) : text;
}

Wording MatchObjectDefinition::NameWords() const {
    // A name with another name put into it exists only as finished text, so it cannot be passed on
    // as a term. Without a key there is no term either, and Name gives an empty text.
    const bool takesAnotherIn = HoldsEggs() || HasCategory(CategoryID::Eggs);
    if (m_locKey_Name.empty() || (takesAnotherIn && Localised(m_locKey_Name).find("{0}") != std::string::npos))
        return Name();
    return Wording::Term(m_locKey_Name);
}

bool MatchObjectDefinition::HoldsEggs() const {
    return HasCategory(CategoryID::EggChests) || HasCategory(CategoryID::NestVaults) || HasCategory(CategoryID::Nests);
}

Shared<MatchObjectDefinition> MatchObjectDefinition::DefaultTapCreation() const {
    const Shared<LootTable> table = TapBehavior ? TapBehavior->CreateOnTap() : nullptr;
    // Uses the table's default loot instead of a roll, so the name does not change from one call
    // to the next by chance.
    return table ? GetDefinition(table->GetDefaultLootPrefab()) : nullptr;
}

// A vault holds nests, so the eggs may lie one step further in.
std::string MatchObjectDefinition::NameOfEggsInside() const {
    Shared<MatchObjectDefinition> inside = DefaultTapCreation();
    // Goes one step further at most. If either step finds nothing, the name is empty.
    if (inside && inside->HoldsEggs())
        inside = inside->DefaultTapCreation();
    return inside ? inside->ChainName() : std::string();
}

std::string MatchObjectDefinition::NamePlural() const {
    // Kinds without a plural of their own show the singular.
    return m_locKey_NamePlural.empty() ? Name() : Localised(m_locKey_NamePlural);
}

std::string MatchObjectDefinition::InfoPanelHeadlineText() const {
    if (!HasVisibleLevel())
        return Name();
    return fmt::format("{} - {} {}", Name(), Localised("Script/ObjectLevelLabel"), VisibleLevel);
}

std::string MatchObjectDefinition::DescriptionShort_Base() const {
    return Localised(m_locKey_Description);
}

std::string MatchObjectDefinition::Text2() const {
    return Localised(m_locKey_Text2);
}

std::string MatchObjectDefinition::ActionText() const {
    return Localised(m_locKey_Action);
}

std::string MatchObjectDefinition::ChainName() const {
    return Localised(m_locKey_Chain);
}

std::string MatchObjectDefinition::GetVisibleLevelText() const {
    return LevelText("Script/ObjectLevelLabel_WithNumber", VisibleLevel);
}

std::string MatchObjectDefinition::GetVisibleLevelTextShortParenthetical() const {
    return LevelText("Script/ObjectLevelLabel_WithNumber_Short", VisibleLevel);
}

// ---- Selling and duplicates

bool MatchObjectDefinition::GetIsSellable(bool isEvent) const {
    const Shared<LevelData> level = Game::CurrentLevelData();
    // Dead things cannot be sold inside a level, whatever their price. Without a current level,
    // the price alone decides.
    if (IsDeadThing && level && level->IsALevel())
        return false;
    // A price of 0 still sells, and the default of -1 does not. GetSellValue gives 0 in both
    // cases, so callers that need the difference must ask here.
    return (isEvent ? m_eventBaseSellValue : m_baseSellValue) >= 0;
}

int MatchObjectDefinition::GetSellValue(bool isEvent) const {
    if (!GetIsSellable(isEvent))
        return 0;
    return isEvent ? m_eventBaseSellValue : m_baseSellValue;
}

float MatchObjectDefinition::GetDupeChance(bool isEvent) const {
    const float chance = isEvent ? m_eventDupeChance : m_dupeChance;
    // The bonus below never opens duplication to a kind that has no chance of its own.
    if (chance <= 0)
        return 0;
    // Until its kind is discovered, a chance of 0.25 counts as 0.35, and one of 0.95 is capped at
    // 1.
    if (m_discoveryState == DiscoveryItemStateID::Undiscovered)
        return std::min(chance + k_firstTimeDupeChanceBonus, 1.0f);
    return chance;
}

// ---- Making objects

Task<Ref<SceneObject>> MatchObjectDefinition::GetPrefabAsync() {
    // Only a template that was found is remembered, so a failed load is tried again at the next
    // call. The coroutine holds a bare pointer to this definition, which must outlive the wait.
    if (!_prefab)
        _prefab = co_await PrefabDB::GetPrefabAsync(PrefabName);
    co_return _prefab;
}

Task<Ref<DrawnObject>> MatchObjectDefinition::CreateInstance() {
    // Waits for the template first, so that a kind without one gives null before any object is
    // asked for.
    if (!co_await GetPrefabAsync())
        co_return nullptr;
    co_return co_await DrawnObject::CreateAsync(PrefabName);
}

Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell(const Shared<MetaCell>& target, bool isLevelLoad,
                                                         bool isFromFreshMapData) const {
    // Checked before the object is created, so a refused placement leaves no stray object behind.
    // This also applies to kinds that would not occupy the cells themselves.
    if (!target || !target->HasCell() || target->Occupied())
        return nullptr;
    const Ref<DrawnObject> object = DrawnObject::Create(PrefabName);
    if (!object)
        return nullptr;

    if (isFromFreshMapData)
        object->CreatedDuringFreshMapLoad = true;
    object->SetRootPosition(target->Center);
    // Objects that need no cells are only positioned at the centre, and the footprint stays free
    // for others.
    if (object->RequiresCellPlacement())
        object->OccupyMetaCell(target);
    // During a level load the board decides whether objects play their appearance; at other times
    // they play it without asking.
    if (!isLevelLoad || Board::Instance()->PlayObjectAppearAnimsOnLoad())
        ObjectAnim::PlayNewObjectAppear(object);
    return object;
}

Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target,
                                                                   Vector2 originatorPosition) const {
    return CreateInMetaCell_SwoopFrom(target, false, originatorPosition);
}

Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target, bool isLevelLoad,
                                                                   Vector2 originatorPosition) const {
    const Ref<DrawnObject> object = CreateInMetaCell(target, isLevelLoad);
    // The object already has its position, and its cells if it needs them, before it swoops in.
    // The start point lies at depth 0.
    if (object)
        Globals::SwoopDropToMetaCell(object, target, Vector3(originatorPosition, 0));
    return object;
}
