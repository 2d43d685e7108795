#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "ui/hud/hud_entry.h"

class Component_NGUI_UITransition;
class Component_Overlay_DrawnObjectIcon;

// The HUD's way to the victory chests: a mark for each slot, the running countdown, and a hint when a chest arrives.
class Component_NGUI_VictoryChestsEntryButton : public HudEntry {
public:
    static constexpr float k_TimerSliderPrefillValue = 0.01f;

    void Describe(Fields& fields) override;
    // Hidden when the HUD may not show it, else as the chests and the tutorials allow.
    void ShowOrHide(bool mayShow) override;

    void Event_Pressed();
    // Whether the main panel shows the button, and whether it opens the room.
    static void ShowChestHUD(bool shouldShowInLevel, bool showFront);
    static void RefreshMainPanelChestBtn();
    static Ref<SceneObject> GetChestTransform();
    void ShowNewChestTip(const std::string& chestName);
    void UpdateStatus();

    // Kept for the whole run: the button opens the room only when it is not shown inside a level.
    static inline bool isButtonActive = true;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void PlaceTipInSight();

    std::vector<Ref<SceneObject>> m_victoryChestsReady;
    std::vector<Ref<SceneObject>> m_victoryChestsIdleLocked;
    std::vector<Ref<SceneObject>> m_victoryChests_Unlocking;
    Ref<engine::Slider> slider;
    Ref<engine::Text> t_Timer;
    Ref<Component_NGUI_UITransition> uiTipTransition;
    Ref<Component_Overlay_DrawnObjectIcon> uiTipIcon;
    Ref<engine::Text> uiTipDesc;
    bool wasJustUnlocking = false;
    std::optional<Vector2> m_tipLaid; // where the layout put the hint
};
