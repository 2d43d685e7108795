#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/time/timer.h"
#include "engine/prelude.h"
#include "garden/board/fog_group_id.h"
#include "platform/storage/stored_key.h"

#include <string>
#include <vector>

class DrawnObject;
class Goal;
class Level;

// The face of one group of fog: a sign that shows its goal and takes the player's tap, and the tiles that then lift
// one by one. An area without a goal is keyed, and does not open by a tap.
class Component_FogArea : public Component {
public:
    static constexpr float k_fogVerticalNudge = 0.4f;
    static constexpr float k_fogHealDelay = 0.2f;
    static const StoredFamily<std::int64_t> SaveKey_fogUnlock; // by fog group: when it was unlocked, in UTC ticks

    void Describe(Fields& fields) override;

    Ref<DrawnObject> m_drawnObject;
    FogGroupID m_fogGroup = FogGroupID::NONE;
    Shared<Goal> m_fogGoal;
    // The tiles that are left, in the order in which they lift.
    std::vector<Ref<DrawnObject>> Fog;

    // For the fog map, in this order
    bool Init(FogGroupID fogID, const Ref<Level>& currentLevel);
    void Add(const Ref<DrawnObject>& fog) { Fog.push_back(fog); }
    void LockInFinalPosition();
    void FindNeighborFogAreas();

    bool isKeyedFog() const { return !m_fogGoal; }
    bool IsLifting() const { return m_inCompletionPhase; }
    bool IsAnyPremiumType() const { return PremiumNumber() != 0; }
    bool IsPremium() const { return PremiumNumber() == 1; }
    bool IsPremium2() const { return PremiumNumber() == 2; }
    bool IsPremium3() const { return PremiumNumber() == 3; }
    bool IsPremium4() const { return PremiumNumber() == 4; }
    bool IsPremium5() const { return PremiumNumber() == 5; }

    // For the goal
    void UpdateCountText();
    void GoalComplete() { UpdateIconAndTextColor(); }
    std::string GetIndicatorTextAppend() const;
    // The padlock over the area, which gives way where the area's goal has signs of its own to stand there.
    void ShowLock(bool shown);

    // Whether the sign is shown
    void SetVisibilityBasedOnMaxPower(int showMaxPower);
    void SetVisibilityBasedOnNeighbors();
    void EnableFogAreaVisibility();
    void DisableFogAreaVisibility();
    void NotifyNeighborsToCheckVisibility();
    bool IsFogAreaVisibility() const;
    bool ShouldFogAreaAtCoordsBeAddedToNeighbors(int xIndex, int yIndex) const;
    static bool IsUnfoggedAndNonNull(int tileX, int tileY);

    // The player's press and tap
    void HightScaleState();
    void CancelHightScale();
    void Tapped();

    void Unfog();
    void LiftIfBought();
    void DEBUG_UnfogInstantly();
    std::string GetFogClearParticlePrefabName() const;

    // When a group was unlocked. The minutes since are -1 when it never was.
    static void SaveData_UnlockDateNow(FogGroupID fogGroupID);
    static bool HasData_UnlockDateTotalMinute(FogGroupID fogGroupID);
    static int GetData_UnlockDateTotalMinute(FogGroupID fogGroupID);

private:
    void Update() override;

    int PremiumNumber() const;
    bool IsGoalComplete() const;
    bool Pulses() const;
    bool SeesFreeLand() const;
    void UpdateIconAndTextColor();
    void KeepNewsClearOfGoal();
    void UpdateProgressBar();
    void DropProgressBar();

    // True when a waiting tutorial may go on.
    bool TapPremium();
    void Unlock();
    void ReportUnlock() const;

    void BeginLifting();
    Routine ReadAheadWhatItHides();
    void HideGoal();
    void UnfogATile();
    Ref<DrawnObject> TakeFogAtCell(Vector2Int index);
    void UnfogATile_ClearAt(Vector2Int index, const Ref<DrawnObject>& tile) const;
    void DestroyFogArea();

    // Parts of the sign; any may be missing.
    Ref<SceneObject> InfoIcon;
    Ref<SceneObject> ExclamationIcon;
    Ref<SceneObject> TextObjectToggler;
    Ref<SceneObject> TapToUnlockToggler;
    Ref<SceneObject> weekendTapGO;
    Ref<Component> TweenPulser;

    Ref<SceneObject> m_areaRoot;
    bool m_inCompletionPhase = false;
    Timer m_healDelayTimer{k_fogHealDelay};
    UberDictionary<FogGroupID, Ref<Component_FogArea>> m_fogAreaNeighbors{"fogAreaNeighbors"};
};
