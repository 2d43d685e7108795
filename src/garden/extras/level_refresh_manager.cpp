/*
 * In each frame of a level, shows the decorations at home only and decides whether a bottle should
 * float near BottlePoint. Update may read the bottle's pictures before the level is up, but
 * touches the scene only once it is. CheckBottle then rearms the timer and either removes the
 * bottle or makes one, with spawnBottle telling whether one is already there.
 */
#include "garden/extras/level_refresh_manager.h"

#include "core/globals/globals.h"
#include "economy/ads/ad_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "garden/extras/decorate_system.h"
#include "garden/extras/scenery_motion.h"
#include "services/config/remote_config.h"
#include "ui/framework/pictures_ahead.h"

REGISTER_COMPONENT(LevelRefreshManager);

void LevelRefreshManager::Describe(Fields& fields) {
    fields.Add("BottlePoint", BottlePoint);
    fields.Add("decorations", m_decorations);
}

void LevelRefreshManager::Update() {
    if (Game::GameState != GameStateID::InLevel)
        return;
    if (Game::InAHomeArea())
        ReadBottleAhead();
    if (!Game::IsLevelUp())
        return;
    ShowDecorations(Game::InAHomeArea());
    if (!Game::InAHomeArea())
        return BottlePoint->SetActive(false);
    // The request is cleared as it is read, so it brings one check and no more.
    if (std::exchange(isForceResetTimer, false) || timerBottle.IsUpdateDone(Time::Delta()))
        CheckBottle();
}

void LevelRefreshManager::ShowDecorations(bool isHome) {
    if (m_decorations->IsActive() == isHome)
        return;
    m_decorations->SetActive(isHome);
    if (isHome)
        DecorateSystem::Instance().InitAsync();
}

void LevelRefreshManager::ReadBottleAhead() {
    // The check comes as the timer runs out, or in the first frame of a home that is still coming in behind the
    // cover, or in the next frame when one is asked for.
    constexpr float kAheadSeconds = 1;
    const bool isCheckNear = timerBottle.TimeLeft() <= kAheadSeconds || !Game::IsLevelUp() || isForceResetTimer;
    if (spawnBottle || m_isBottleReadAhead || !isCheckNear)
        return;
    // Set before the tests, so they run once for each check even when they fail; CheckBottle
    // clears it.
    m_isBottleReadAhead = true;
    if (AdManager::Instance().CanShowAD_Normal() && RemoteConfig::Instance().TryGet_DisplayADBottle() > 0)
        pictures_ahead::ReadNamedBy(AD_bottle_prefab);
}

void LevelRefreshManager::CheckBottle() {
    m_isBottleReadAhead = false;
    timerBottle.Set(60);
    if (!AdManager::Instance().CanShowAD_Normal())
        HideBottleCB();
    else if (!spawnBottle && RemoteConfig::Instance().TryGet_DisplayADBottle() > 0)
        SpawnBottle();
}

void LevelRefreshManager::SpawnBottle() {
    const auto area = BottlePoint->GetComponent<engine::BoxCollider>();
    // Half the area's size: one of 4 by 2 gives offsets of -2 to 2 and -1 to 1. With no collider
    // the bottle starts on the point itself.
    const Vector2 reach = area ? area->Size() / 2.0f : Vector2(0);
    spawnBottle = Instantiate(AD_bottle_prefab, BottlePoint);
    spawnBottle->SetLocalPosition({Globals::Random(-reach.x, reach.x), Globals::Random(-reach.y, reach.y), 0});
    spawnBottle->GetOrAddComponent<QzFlying>()->StartFlying();
}

void LevelRefreshManager::HideBottle() {
    if (!spawnBottle)
        return;
    for (const auto& sprite : spawnBottle->GetComponentsInChildren<engine::Sprite>())
        engine::Tweens::Fade(sprite, 0, 1).OnComplete(Bind(this, &LevelRefreshManager::HideBottleCB));
}

void LevelRefreshManager::HideBottleCB() {
    if (spawnBottle)
        spawnBottle->SetActive(false);
    // Clearing the field here lets a later check make a new bottle, and a second sprite's fade
    // finds none to switch off.
    Destroy(std::exchange(spawnBottle, nullptr));
}
