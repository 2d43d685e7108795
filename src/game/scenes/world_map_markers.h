#pragma once

#include "core/containers/range.h"
#include "engine/prelude.h"
#include "garden/board/input/input_manager.h"

#include <vector>

class LevelData;

// Small parts of a map on which levels are chosen.

// One star, filled or not.
class Component_MapStarPair : public Component {
public:
    void Describe(Fields& fields) override;
    void SetStarFill(bool isFilled);

    Ref<SceneObject> Star_Unfilled;
    Ref<SceneObject> Star_Filled;
};

// The row of stars under a level's marker.
class Component_MapStarSet : public Component {
public:
    static constexpr auto StarPairPrefabID = "MapLevel_StarPair";
    static constexpr Vector3 kWorldMapV2StarPairScale{2, 2, 1};

    int NumDisplayStars() const;
    void TryInitialize();
    void UpdateFillOfStarPairs();
    void UpdateVisibility();
    void ResetPosition();
    void WorldMapV2_ResetScaleAndPosition();

    // Set by the marker, before the set starts.
    Shared<LevelData> m_levelData;

private:
    void OnStarted() override { TryInitialize(); }
    void LockInParentMapLocation();
    void InitStarPairs();
    bool IsOfHome() const;

    std::vector<Ref<Component_MapStarPair>> m_starPairs;
    bool m_initialized = false;
};

// Opens the gem shop when tapped. It is hidden until the player has enough stars.
class Worldv2_PremiumShortcut : public Component, public ISceneObjectInputListener {
public:
    static constexpr int k_LEVEL_STARS_TO_UNLOCK = 30;

    void Event_Tapped();
    void On_SceneObject_Tapped() override { Event_Tapped(); }
    void On_SceneObject_DoubleTapped() override {}
    void On_SceneObject_Held() override {}
    void On_SceneObject_Released() override {}
    void On_SceneObject_Hovered() override {}

private:
    void OnCreated() override;
};

// Gives a decoration the depth that its height on the map calls for. It is an aid for laying a map out, and switches
// itself off as it starts.
class WorldMap_PlaceZ : public Component {
public:
    static constexpr RangeF K_YRANGE{18, 25};
    static constexpr RangeF K_ZRANGE{0, 1};

    void Describe(Fields& fields) override;
    float X() const { return Object()->Position().x; }
    float Y() const { return Object()->Position().y; }
    float Z() const { return Object()->Position().z; }

    bool InvertSort = false;
    float AdditionalZPush = 0;

private:
    void OnStarted() override { SetEnabled(false); }
    void Update() override;
};
