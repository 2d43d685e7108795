// What the player brings into a level from other places.

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/level_loot_components.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "economy/rewards/reward_item.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/board.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"

namespace {

constexpr float kLevelLootOrbScale = 1.5f;

// Does nothing if either reference is empty, so callers need not check whether the orb or the
// template is still there.
void AttachGlow(const Ref<DrawnObject>& orb, const Ref<SceneObject>& glowTemplate) {
    if (!orb || !glowTemplate)
        return;
    const Ref<SceneObject> glow = Instantiate(glowTemplate, orb->Object());
    glow->SetLocalPosition(Vector3(0));
    glow->SetAsFirstSibling();
}

// The cell in the middle of the screen may hold something already: then the free place nearest to it.
Shared<MetaCell> FreeFootprintNearScreenCentre(const Board& board, const MatchObjectDefinition& definition) {
    const Shared<MetaCell> centre = board.GetClosestMetaCellToScreenCenter();
    if (!centre)
        return nullptr;
    const int width = definition.WidthInTiles;
    const int height = definition.HeightInTiles;
    // Shifts from the middle cell to the one that centres the whole footprint there, so a wide
    // object is not placed off to one side. Null here makes the result null, and the caller falls
    // back to any free cell.
    const Shared<MetaCell> start = board.GetMetaCell_CenteredOn(centre->X(), centre->Y(), width, height);
    return start ? board.GetEmptyMetaCellNear(start, true, -1, width, height, CellProximitySearchTypeID::PreferCloser,
                                              CellAdjacencySearchTypeID::AllowAll, false, true)
                 : nullptr;
}

} // namespace

// A home area reads the general bring-home data, while other levels take only what was stored
// under their own ID. The loot count is cleared before either drop, and a pass level leaves before
// that.
void Level::BringHomeItems_CheckForAndDrop() {
    if (Data->IsPassLevel())
        return;
    Component_NGUI_LevelLootWorldButton::ClearLevelLootCount();
    if (Data->IsAHomeArea) {
        if (const auto brought = QzSaveLoad::LoadBringHomeData())
            BringHomeItems_Drop(brought->m_drawnObjectsData, brought->BringLevelID);
    } else if (const auto brought = QzSaveLoad::TakeBringEventLevelData(ID)) {
        BringHomeItems_Drop(brought->m_drawnObjectsData, "");
    }
}

void Level::BringHomeItems_Drop(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs,
                                const std::string& bringLevelId) {
    if (loadedObjs.empty())
        return;
    const Shared<LevelData> origin = LevelDataManager::Get(bringLevelId);
    // An origin that cannot be found counts as no event, so the orb gets the ordinary reward
    // label.
    const bool isFromEvent = origin && origin->IsEventLevel();
    engine::RunContained("dropping the rewards brought home", [&] {
        const Ref<DrawnObject> orb = CreateLevelLootOrb(loadedObjs);
        orb->SetLabel(isFromEvent ? "Dialogs/Engagement_Event_Event_Bonus" : "Tut/Header/Tome_Rewards_1", true);
        // Marked as a level reward before the drop, so the bundle already carries the flag when
        // the orb lands.
        orb->CustomLootBundle()->IsLevelReward = true;
        DropLevelLootOrb(orb);
    });
}

Ref<DrawnObject> Level::CreateLevelLootOrb(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs) {
    const Ref<DrawnObject> orb = LootOrb::Create(loadedObjs);
    orb->ScaleRestingScale(kLevelLootOrbScale);
    // Changing the resting scale is followed by a restore, which brings the orb to its new size at
    // once.
    orb->RestoreLocalScale();
    return orb;
}

// Orbs that come together land side by side, each on a cell of its own.
void Level::DropLevelLootOrb(const Ref<DrawnObject>& orb) {
    AttachGlow(orb, PrefabDB::GetPrefab(PrefabDB::kPrefabName_Particles_LevelLootOrb));
    // There are three ways to land: off the grid near the home spring, on a free footprint near
    // the screen centre, or on any free cell when no such footprint is found.
    if (!orb->Definition->RequiresCellPlacement) {
        const Vector2 landing = RewardOrbLandingPointNear(Level_Home_Spring_Position, orb);
        orb->SwoopOffGridTo(landing.x, landing.y, false, false);
    } else if (const Shared<MetaCell> room = FreeFootprintNearScreenCentre(*Board::Instance(), *orb->Definition)) {
        Globals::SwoopDropToMetaCell(orb, room, Vector3(orb->Position2D(), 0));
    } else {
        Globals::SwoopDropToFreeMetaCell(orb);
    }
}

// Without a board there is nothing to avoid, so the point comes back unchanged.
Vector2 Level::RewardOrbLandingPointNear(Vector2 point, const Ref<DrawnObject>& orb) {
    const bool onABoard = Game::InLevelOrHome() && Board::Exists();
    return onABoard ? Board::Instance()->GetFreeOffGridPointNear(point, orb) : point;
}

// The orb is taken by value because the coroutine may be suspended while the prefab loads, and a
// reference could outlive the caller's variable. This adds only the glow; it does not move the
// orb.
Task<> Level::DropLevelLootOrb_UseForGiveReward(Ref<DrawnObject> orb) {
    const Ref<SceneObject> glow = co_await PrefabDB::GetPrefabAsync(PrefabDB::kPrefabName_Particles_LevelLootOrb);
    AttachGlow(orb, glow);
}

void Level::TakeHomeRewardItemList() {
    // Outside a home area the reward items are left alone.
    if (Game::InAHomeArea())
        RewardItem::TakeHomeRewardItemDrop();
}

// Monsters come before everything else whatever their score: a monster with 1 precedes a plant
// with 50. Within each group the higher CreationScore goes first. Both references must be set.
bool Comparer_SortForTakeHomeFromLevel::operator()(const Ref<DrawnObject>& a, const Ref<DrawnObject>& b) const {
    if (a->IsAMonster() != b->IsAMonster())
        return a->IsAMonster();
    // The comparison is strict, so equal scores count as equivalent, as the standard sorts
    // require.
    return a->Definition->CreationScore > b->Definition->CreationScore;
}
