/*
 * Defines members of MatchObjectDefinition that all do the same: they report to engine::Pending
 * with one shared text and, where a result is due, return a value-initialized one. No argument is
 * read, no field is written and no member calls another. The loading members here have the same
 * signatures as those in match_object_definition_load.cpp, so one program can link only one
 * definition of each. A signature changed in the header has to be changed here too.
 */
#include "data/definitions/match_object_definition.h"

#include "engine/core/pending.h"

// The parameters are unnamed and untouched, so state and progress keep what the caller put in
// them.
void MatchObjectDefinition::LoadMatchObjectDefs(DataLoadStateID&, float&) {
    engine::Pending("data: definitions and loot");
}

DataLoadStateID MatchObjectDefinition::LoadRowBaseData(int) {
    engine::Pending("data: definitions and loot");
    // Value-initializing an enum gives the enumerator whose value is zero, not one chosen for its
    // meaning.
    return {};
}

void MatchObjectDefinition::LoadRowBaseData(const ExcelRow&, bool) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ParseCategories(const std::vector<std::string>&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::AddDefinitionToDictionary(const Shared<MatchObjectDefinition>&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::CleanUpAfterLoad() {
    engine::Pending("data: definitions and loot");
}

// Has no loop and clears no registry, so definitions that are already registered stay.
void MatchObjectDefinition::ReloadGameData() {
    engine::Pending("data: definitions and loot");
}

// The trailing return type is looked up inside the class, which lets List be written without its
// qualifier.
auto MatchObjectDefinition::GetDefinitionsForCategories(const std::vector<std::string>&) -> List {
    engine::Pending("data: definitions and loot");
    return {};
}

bool MatchObjectDefinition::IsSameSize(const Shared<MatchObjectDefinition>&) const {
    engine::Pending("data: definitions and loot");
    // Yields false, so even a definition compared with itself is not of the same size.
    return {};
}

Shared<MonsterDefinition> MatchObjectDefinition::AsMonsterDef() {
    engine::Pending("data: definitions and loot");
    // A null pointer, in line with IsAMonsterDef, which yields false.
    return {};
}

bool MatchObjectDefinition::IsAMonsterDef() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::vector<std::string> MatchObjectDefinition::GetMatchOutputList() const {
    engine::Pending("data: definitions and loot");
    return {};
}

Shared<engine::AudioClip> MatchObjectDefinition::SFX_UniqueAppearByMatchingSound() const {
    engine::Pending("data: definitions and loot");
    return {};
}

// This and the text getters below yield an empty string rather than a key or a marker.
std::string MatchObjectDefinition::Name() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::NamePlural() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::InfoPanelHeadlineText() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::DescriptionShort_Base() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::Text2() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::ActionText() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::ChainName() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::GetVisibleLevelText() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::GetVisibleLevelTextShortParenthetical() const {
    engine::Pending("data: definitions and loot");
    return {};
}

// Yields false for either value of the flag, and GetSellValue likewise yields 0.
bool MatchObjectDefinition::GetIsSellable(bool) const {
    engine::Pending("data: definitions and loot");
    return {};
}

int MatchObjectDefinition::GetSellValue(bool) const {
    engine::Pending("data: definitions and loot");
    return {};
}

float MatchObjectDefinition::GetDupeChance(bool) const {
    engine::Pending("data: definitions and loot");
    return {};
}

// An ordinary function that returns a Task, not a coroutine, as it has no co_return. Pending is
// therefore reached at the call itself and not when the task is awaited.
Task<Ref<SceneObject>> MatchObjectDefinition::GetPrefabAsync() {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<Ref<DrawnObject>> MatchObjectDefinition::CreateInstance() {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell(const Shared<MetaCell>&, bool, bool) const {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell_SwoopFrom(const Shared<MetaCell>&, Vector2) const {
    engine::Pending("data: definitions and loot");
    return {};
}

// Differs from the overload above by the flag in the middle; the number of arguments picks between
// them.
Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell_SwoopFrom(const Shared<MetaCell>&, bool, Vector2) const {
    engine::Pending("data: definitions and loot");
    return {};
}

void MatchObjectDefinition::ReadIdentity(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadChain(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadPlacement(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadTaps(const ExcelRow&, bool) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadHooks(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadHarvest(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadCombat(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadDeath(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadTakeHome(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchObjectDefinition::ReadPrices(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

// Yields false, which agrees with the null definition and the empty name that the two members
// below return.
bool MatchObjectDefinition::HoldsEggs() const {
    engine::Pending("data: definitions and loot");
    return {};
}

Shared<MatchObjectDefinition> MatchObjectDefinition::DefaultTapCreation() const {
    engine::Pending("data: definitions and loot");
    return {};
}

std::string MatchObjectDefinition::NameOfEggsInside() const {
    engine::Pending("data: definitions and loot");
    return {};
}
