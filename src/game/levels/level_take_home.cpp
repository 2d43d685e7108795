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
#include "garden/objects/drawn_object.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"

namespace {

constexpr float kLevelLootOrbScale = 1.5f;

void AttachGlow(const Ref<DrawnObject>& orb, const Ref<SceneObject>& glowTemplate) {
    if (!orb || !glowTemplate)
        return;
    const Ref<SceneObject> glow = Instantiate(glowTemplate, orb->Object());
    glow->SetLocalPosition(Vector3(0));
    glow->SetAsFirstSibling();
}

} // namespace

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
    const bool isFromEvent = origin && origin->IsEventLevel();
    engine::RunContained("dropping the rewards brought home", [&] {
        const Ref<DrawnObject> orb = CreateLevelLootOrb(loadedObjs);
        orb->SetLabel(isFromEvent ? "Dialogs/Engagement_Event_Event_Bonus" : "Tut/Header/Tome_Rewards_1", true);
        orb->CustomLootBundle()->IsLevelReward = true;
        DropLevelLootOrb(orb);
    });
}

Ref<DrawnObject> Level::CreateLevelLootOrb(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs) {
    const Ref<DrawnObject> orb = LootOrb::Create(loadedObjs);
    orb->ScaleRestingScale(kLevelLootOrbScale);
    orb->RestoreLocalScale();
    return orb;
}

void Level::DropLevelLootOrb(const Ref<DrawnObject>& orb) {
    AttachGlow(orb, PrefabDB::GetPrefab(PrefabDB::kPrefabName_Particles_LevelLootOrb));
    if (!orb->Definition->RequiresCellPlacement)
        orb->SwoopOffGridTo(Level_Home_Spring_Position.x, Level_Home_Spring_Position.y, false, false);
    else if (const Shared<MetaCell> centre = Board::Instance()->GetClosestMetaCellToScreenCenter())
        Globals::SwoopDropToMetaCell(orb, centre, Vector3(orb->Position2D(), 0));
    else
        Globals::SwoopDropToFreeMetaCell(orb);
}

Task<> Level::DropLevelLootOrb_UseForGiveReward(Ref<DrawnObject> orb) {
    const Ref<SceneObject> glow = co_await PrefabDB::GetPrefabAsync(PrefabDB::kPrefabName_Particles_LevelLootOrb);
    AttachGlow(orb, glow);
}

void Level::TakeHomeRewardItemList() {
    if (Game::InAHomeArea())
        RewardItem::TakeHomeRewardItemDrop();
}

bool Comparer_SortForTakeHomeFromLevel::operator()(const Ref<DrawnObject>& a, const Ref<DrawnObject>& b) const {
    if (a->IsAMonster() != b->IsAMonster())
        return a->IsAMonster();
    return a->Definition->CreationScore > b->Definition->CreationScore;
}
