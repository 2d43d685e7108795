/*
 * Runs small parts of the level maps: rows of stars, the shop's shortcut and a depth aid for
 * decorations. A star set makes one pair for each star to display, spreads the pairs around its
 * centre and fills them from the level's data. TryInitialize does this once, whether the set's
 * start or UpdateVisibility calls it first, so m_levelData has to be set before either.
 */
#include "game/scenes/world_map_markers.h"

#include "core/globals/globals.h"
#include "data/definitions/prefab_db.h"
#include "economy/premium_shop_system.h"
#include "engine/render/sprite.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"

REGISTER_COMPONENT(Component_MapStarPair);
REGISTER_COMPONENT(Component_MapStarSet);
REGISTER_COMPONENT(Worldv2_PremiumShortcut);
REGISTER_COMPONENT(WorldMap_PlaceZ);

// --- Stars ---

void Component_MapStarPair::Describe(Fields& fields) {
    fields.Add("unfilled", Star_Unfilled);
    fields.Add("filled", Star_Filled);
}

void Component_MapStarPair::SetStarFill(bool isFilled) {
    Star_Filled->SetActive(isFilled);
    Star_Unfilled->SetActive(!isFilled);
}

int Component_MapStarSet::NumDisplayStars() const {
    if (!m_levelData || m_levelData->IsSecret)
        return 0;
    return m_levelData->IsChallenge ? LevelData::kChallengeAttempts : engine::CountOf(m_levelData->ActiveStarGoals);
}

bool Component_MapStarSet::IsOfHome() const {
    return m_levelData && m_levelData->IsAHomeArea;
}

void Component_MapStarSet::TryInitialize() {
    // The flag is set before the work because UpdateVisibility, called below, calls back into this
    // method; otherwise the two would recurse without end.
    if (std::exchange(m_initialized, true))
        return;
    LockInParentMapLocation();
    if (IsOfHome()) {
        SetEnabled(false);
        Destroy(this);
        return;
    }
    InitStarPairs();
    UpdateFillOfStarPairs();
    UpdateVisibility();
}

void Component_MapStarSet::LockInParentMapLocation() {
    if (!Object()->Parent())
        Destroy(this);
}

void Component_MapStarSet::InitStarPairs() {
    for (int left = NumDisplayStars(); left > 0; --left)
        m_starPairs.push_back(
            PrefabDB::InstantiatePrefab(StarPairPrefabID, Object())->GetComponent<Component_MapStarPair>());
    ResetPosition();
}

void Component_MapStarSet::UpdateFillOfStarPairs() {
    // Pairs fill from the left: with two stars to show out of three, pairs 0 and 1 are filled and
    // pair 2 is not.
    for (int i = 0; i < engine::CountOf(m_starPairs); ++i)
        m_starPairs[i]->SetStarFill(i < m_levelData->DisplayStars());
}

void Component_MapStarSet::UpdateVisibility() {
    TryInitialize();
    if (NumDisplayStars() == 0 || IsOfHome())
        Object()->SetActive(false);
}

void Component_MapStarSet::ResetPosition() {
    if (m_starPairs.empty())
        return;
    const float width = m_starPairs.front()->Star_Unfilled->GetComponent<engine::Sprite>()->WorldBounds().size.x;
    // Centres the row on the parent: three stars of width 2 start at -2 and stand at -2, 0 and 2.
    float x = -width * static_cast<float>(NumDisplayStars() - 1) / 2;
    for (const Ref<Component_MapStarPair>& pair : m_starPairs) {
        pair->Object()->SetLocalPosition({x, 0, pair->Object()->LocalPosition().z});
        x += width;
    }
}

void Component_MapStarSet::WorldMapV2_ResetScaleAndPosition() {
    for (const Ref<Component_MapStarPair>& pair : m_starPairs)
        pair->Object()->SetLocalScale(kWorldMapV2StarPairScale);
    // The spacing comes from the star's world bounds, which grow with its scale, so the row is
    // laid out again after scaling.
    ResetPosition();
}

// --- The shop's shortcut ---

void Worldv2_PremiumShortcut::OnCreated() {
    // Tested only at creation: 29 stars hide the shortcut, 30 leave it showing.
    if (LevelDataManager::TotalLevelStarsEarned < k_LEVEL_STARS_TO_UNLOCK)
        Object()->SetActive(false);
}

void Worldv2_PremiumShortcut::Event_Tapped() {
    PremiumShopSystem::Instance().ShowPanel("default");
}

// --- Depth ---

void WorldMap_PlaceZ::Describe(Fields& fields) {
    fields.Add("invertSort", InvertSort);
    fields.Add("additionalZPush", AdditionalZPush);
}

void WorldMap_PlaceZ::Update() {
    // The place within K_YRANGE becomes the same place within K_ZRANGE: a Y of 19.75 is a quarter
    // of the way from 18 to 25, so the depth is 0.25, or 0.75 when inverted, before the extra
    // push.
    const float height = K_YRANGE.GetPercentOfRangeAtValue(Y());
    const float depth = K_ZRANGE.GetValueAtPercentOfRange(InvertSort ? 1 - height : height);
    Object()->SetPosition({X(), Y(), depth + AdditionalZPush});
}
