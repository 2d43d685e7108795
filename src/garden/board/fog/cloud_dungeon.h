#pragma once

#include "engine/prelude.h"
#include "garden/board/fog_group_id.h"

#include <string>

namespace engine {
class Sprite;
}

class Cell;
class DrawnObject;
class MatchObjectDefinition;
class MetaCell;

// The small key that floats over a keyhole.
class Component_KeyIndicator : public Component {
public:
    void Describe(Fields& fields) override;

    void MakeDead() { ShowAlive(false); }
    void MakeAlive() { ShowAlive(true); }
    void ValidUnlockPending() { ShowPending(true); }
    void ValidUnlockPending_Ended() { ShowPending(false); }
    void ShowInfoPopup();

private:
    void ShowAlive(bool alive);
    void ShowPending(bool pending);

    Color aliveColor;
    Color deadColor;
    Ref<engine::Sprite> spriteRenderer;
    Ref<SceneObject> particles;
    Ref<SceneObject> pendingUnlockParticles;
};

// Makes a board object the dark silhouette of the key that a keyhole waits for.
class Component_KeyObject : public Component {
public:
    FogGroupID fogGroupId = FogGroupID::NONE;
    Ref<DrawnObject> drawnObject;

    void OnAwake();
    void SetupSilhouetteVisuals();
    const Ref<Component_KeyIndicator>& KeyIndicator() const { return m_keyIndicator; }

    // These go to the indicator.
    void MakeDead() { Tell(&Component_KeyIndicator::MakeDead); }
    void MakeAlive() { Tell(&Component_KeyIndicator::MakeAlive); }
    void ValidUnlockPending() { Tell(&Component_KeyIndicator::ValidUnlockPending); }
    void ValidUnlockPending_Ended() { Tell(&Component_KeyIndicator::ValidUnlockPending_Ended); }
    void PayUnlockKeyObject(bool consume) const;

private:
    void OnDestroyed() override;
    void Tell(void (Component_KeyIndicator::*notice)()) const;

    Ref<Component_KeyIndicator> m_keyIndicator;
};

// Keyholes: cells that take only one kind of object. They hold their key and show it, but no group of fog is a
// dungeon, so a key opens nothing.
class CloudDungeon {
public:
    static bool FitsKeyhole(const Ref<DrawnObject>& possibleKey, const Ref<const Cell>& keyholeCell);
    static Ref<Cell> FindKeyholeCellForFogId(FogGroupID fogId);
    static void MakeCellKeyhole(const MetaCell& metaCell, FogGroupID fogId,
                                Shared<MatchObjectDefinition> keyDefinition);
    static Ref<Component_KeyObject> CreateSilhoutte(const std::string& name, const MetaCell& atCell);
    static bool IsThereAnyCellWithFogAndDead();

    static bool IsDungeonFogId(FogGroupID) { return false; }
    static bool IsCloudDungeonFogId(FogGroupID) { return false; }
    static bool IsPinkCloudDungeonFogId(FogGroupID) { return false; }
    static void UnlockCloudDungeon(FogGroupID) {}
};
