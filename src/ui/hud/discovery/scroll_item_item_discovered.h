#pragma once

#include "data/definitions/match_object_definition.h"
#include "engine/canvas/ui.h"

class Component_Overlay_DrawnObjectIcon;
class UIPanel_Discovery;

// One card of the discovery book: locked, waiting to be claimed, or showing its object. Cards are pooled.
class ScrollItem_ItemDiscovered : public Component {
public:
    static constexpr int kGemsForClaim = 2;
    // Definitions from this code up pay nothing.
    static constexpr int kFirstUnpaidCode = 80000;

    void Describe(Fields& fields) override;

    Task<> SetInfo(Ref<UIPanel_Discovery> book, Shared<MatchObjectDefinition> def, bool isLastInChain);
    // Claims the discovery. It pays once, however often it is claimed.
    Task<> TriggerUnlock();
    // Whether the player has come near enough along the chain to be told about this object.
    bool ShouldShowDescriptionBasedOnChainPosition() const;

    Ref<SceneObject> tweenRoot;

private:
    Task<> InitSubPageItem();
    void ShowAsLocked(bool claimable);
    Task<> ShowAsSubPageDiscovered();
    std::string LevelText() const;
    void UpdateDescriptionState();
    void TryPlayAudioCueForDiscovery() const;
    // A discovery gives no bonus beyond its claim.
    void TryCreateDiscoveryBonus() {}
    void OnItemClick();
    void OnDescriptionClick();

    Ref<engine::Text> t_ItemDesc;
    Ref<SceneObject> m_unlockedStateContainer;
    Ref<engine::Text> t_Name;
    Ref<engine::Text> t_Level;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnIcon_main;
    Ref<engine::Text> t_Rarity;
    Ref<SceneObject> m_lockedStateContainer;
    Ref<engine::Text> t_NameLock;
    Ref<SceneObject> tapToGetGO;
    Ref<SceneObject> m_tapToUnlock;
    Ref<SceneObject> lockGO;
    Ref<SceneObject> dragonInfoBg;
    Ref<engine::Text> dragonPowerText;
    Ref<engine::Text> dragonStaminaText;

    Shared<MatchObjectDefinition> m_def;
    DiscoveryItemStateID m_discoveryState = DiscoveryItemStateID::NONE;
    Ref<UIPanel_Discovery> menu_ItemsDiscovered;
};
