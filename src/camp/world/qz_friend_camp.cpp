/*
 * Gathers what a visit to a friend's camp shows and picks the creatures in it. A camp object joins
 * the friend's saved level and monsters to the home map, which is the one Level keeps if there is
 * one and is read from the level file otherwise. Choosing creatures stands apart from that object:
 * a small collection is cut to its front, while a large one is sorted into six lists, shuffled and
 * drawn from by percentage.
 */
#include "camp/world/qz_friend_camp.h"

#include "core/time/clocks.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/rarity.h"
#include "engine/scene/templates.h"
#include "game/consts.h"
#include "game/levels/level.h"
#include "game/maps/loaded_xml_data.h"
#include "game/maps/map_data.h"
#include "services/cloud/qz_user_model.h"
#include "services/config/app_config.h"
#include "services/save/drawn_object_record.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"

#include <cmath>

// --- The camp's data ---

QzFriendCamp::QzFriendCamp(Shared<SaveData_Level> campSaveData, Shared<SaveData_OwnedMonsters> monsterSaveData,
                           const Shared<QzUserModel>&)
    : QzFriendCamp(std::move(campSaveData), std::move(monsterSaveData)) {}

// Leaves first_session empty, so IsPremiumLand4AfterSevenDays answers false until someone fills it
// in.
QzFriendCamp::QzFriendCamp(Shared<SaveData_Level> campSaveData, Shared<SaveData_OwnedMonsters> monsterSaveData)
    : map(LoadCampMapData()), level(std::move(campSaveData)), monsters(std::move(monsterSaveData)) {}

Shared<MapData> QzFriendCamp::LoadCampMapData() {
    // A visit begins at home, which keeps its map: reading it again took a third of the visit's first frame.
    if (const Shared<MapData>& kept = Level::KeptHomeMap())
        return kept;
    // A new version needs both its own level file and its entry in LevelHomeMapOffsetDict, since
    // both are looked up by this number.
    constexpr int kVersion = Consts::HomeMapCurrentVersion;
    const LoadedXmlData xml("Levels/Level_Homev" + std::to_string(kVersion));
    const Vector2Int offset = Consts::LevelHomeMapOffsetDict.at(kVersion);
    return MakeShared<MapData>(xml, offset.x, offset.y);
}

bool QzFriendCamp::IsPremiumLand4AfterSevenDays() const {
    // Only whole days count: after 6 days and 23 hours Days() is 6 and the answer is still false.
    return first_session && (QzDate::UtcNow() - *first_session).Days() > 6;
}

// --- Blocking and reporting ---

std::function<void()> QzFriendUtils::GetDefaultBlockAction(const Shared<QzUserModel>& userModel) {
    // The returned function holds its own share of the user, so it may run after the caller has
    // let go of it.
    return [userModel] {
        if (auto* friendModel = dynamic_cast<QzUserModel::Friend*>(userModel.Get()))
            friendModel->IsBlocked = true;
    };
}

bool QzFriendUtils::ShowBlockOrReportUser(const Shared<QzUserModel>& user, const std::function<void()>&) {
    const auto* friendModel = user ? dynamic_cast<const QzUserModel::Friend*>(user.Get()) : nullptr;
    return MergeGameAppConfig::FRIEND_REPORTING_ENABLED() && friendModel && friendModel->ProfileType != 1 &&
           !friendModel->IsBlocked;
}

// --- The creatures shown ---

namespace {

using Records = QzCampCreatures::Records;

// The three rarity bands of a large collection, each parted by the creatures' level.
struct Band {
    Records lowLevels, highLevels;
};
struct Catalog {
    Band highRarity, lowRarity, others;
};

constexpr int kHighLevel = 5;

Catalog BuildCatalog(const Records& collection) {
    Catalog catalog;
    for (const auto& creature : collection) {
        // The null tests must come first, as the later ones read through the record. Creatures
        // that are away, or whose prefab has no template, enter no band.
        if (!creature || !creature->m_monsterData || !creature->m_monsterData->IsAtHome() ||
            !engine::Templates::Exists(creature->m_prefabName))
            continue;
        const auto definition = MatchObjectDefinition::GetDefinition(creature->m_prefabName);
        if (!definition)
            continue;
        // A definition without a rarity counts as NONE and so lands in the last band, together
        // with all that is neither Event nor Common.
        const RarityID rarity = definition->Rarity_ ? definition->Rarity_->Rareness : RarityID::NONE;
        Band& band = rarity == RarityID::Event    ? catalog.highRarity
                     : rarity == RarityID::Common ? catalog.lowRarity
                                                  : catalog.others;
        (definition->ItemLevel >= kHighLevel ? band.highLevels : band.lowLevels).push_back(creature);
    }
    return catalog;
}

void TakeShare(const Records& band, int percent, Records& chosen) {
    // Rounded up, so that a small share still gives a creature: 5 percent of 20 is 1, and 30
    // percent is 6. A shorter band gives what it has.
    const int count = static_cast<int>(std::ceil(percent * QzCampCreatures::k_maxShown / 100.0));
    for (int i = 0; i < count && i < engine::CountOf(band); ++i)
        chosen.push_back(band[static_cast<size_t>(i)]);
}

} // namespace

Records QzCampCreatures::Choose(const Records& collection, const std::function<void(Records&)>& shuffle) {
    Records chosen;
    if (engine::CountOf(collection) < k_spreadFrom) {
        // Taken in collection order, without the shuffle and without the tests of BuildCatalog.
        for (int i = 0; i < k_maxShown && i < engine::CountOf(collection); ++i)
            chosen.push_back(collection[static_cast<size_t>(i)]);
        return chosen;
    }
    Catalog catalog = BuildCatalog(collection);
    // In the order in which they are drawn from, with their shares in percent.
    const std::pair<Records*, int> shares[] = {
        {&catalog.highRarity.highLevels, 30}, {&catalog.highRarity.lowLevels, 30}, {&catalog.lowRarity.highLevels, 5},
        {&catalog.lowRarity.lowLevels, 5},    {&catalog.others.highLevels, 20},    {&catalog.others.lowLevels, 10},
    };
    // TakeShare reads each list from its front, so the shuffle before it is what makes the draw
    // random.
    for (const auto& [band, percent] : shares)
        shuffle(*band);
    // With every band full this gives 6 + 6 + 1 + 1 + 4 + 2 = 20, exactly k_maxShown. Changed
    // percentages should still add up to 100.
    for (const auto& [band, percent] : shares)
        TakeShare(*band, percent, chosen);
    // Made up from the front of the collection, which may repeat a creature already chosen.
    const int missing = k_maxShown - engine::CountOf(chosen);
    // Without any Event creature and with the other bands full, 8 are chosen and 12 are missing,
    // so the first 12 of the collection follow.
    for (int i = 0; i < missing && i < engine::CountOf(collection); ++i)
        chosen.push_back(collection[static_cast<size_t>(i)]);
    return chosen;
}
