#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

class Component_MonthlyCardGems;
class Component_Overlay_DrawnObjectIcon;

enum class HUDButtonSharedSpotIDs { NONE, Discovery, Ad, DailyGems };

// Chooses which of three occasional buttons may have the one place that they share.
class HUDButtonSpotManager : public Qelm::Singleton<HUDButtonSpotManager> {
public:
    void Describe(Fields& fields) override;

    static bool DailyGemsWantsToShow();
    static bool DailyGemsPurchaseInTime();
    static bool AdButtonWantsToShow();
    static bool DiscoveryButtonWantsToShow();
    static Ref<SceneObject> AdButtonObj();
    static Ref<SceneObject> DiscoveryButtonObj();

    static HUDButtonSharedSpotIDs GetButtonThatShouldBeShowing();
    static bool ShouldShow(HUDButtonSharedSpotIDs buttonID) { return buttonID == GetButtonThatShouldBeShowing(); }
    // The discovery button follows a rule of its own.
    void UpdateButtonVisibility(bool forceHide);
    void HideAll();

    Ref<Component_MonthlyCardGems> DailyGemsInCampFountain;

private:
    void OnCreated() override;
    void OnStarted() override;
};

// Offers a reward for watching an advert.
class HUD_Button_Ad : public Qelm::Singleton<HUD_Button_Ad> {
public:
    void Describe(Fields& fields) override;

    static Ref<SceneObject> AdButtonObj();
    bool WantsToShow() const;
    void RefreshButtonRewardIcon();
    void Event_Pressed();
    void Event_TriggerAd();
    void Event_DialogClosed() {}

private:
    void OnStarted() override;

    std::vector<Ref<SceneObject>> PossibleRewardPrefabs;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnButtonIcon;
    Ref<SceneObject> m_templateForCurrentReward;
};

// Leads to the discoveries that wait to be claimed.
class HUD_Button_Discovery : public Component {
public:
    // Empty unless a garden is being played.
    static Ref<HUD_Button_Discovery> Instance();
    static bool WantsToShow();
    bool IsShowing() const { return Object()->IsActiveInHierarchy(); }

    static void ShowOrHideBtn();
    static void RefreshDiscoveryPipCount() { ShowOrHideBtn(); }
    static void HideBtn();
    void DiscoveryBtnClick();
};

// The state of the cloud save, of which the HUD shows nothing at present.
class HUD_Button_CloudSettings : public Qelm::Singleton<HUD_Button_CloudSettings> {
public:
    void RefreshVisualState() {}
    void ShowSpinner() {}
    void HideSpinner() {}
    void ShowSyncFailed() {}
    void HideSyncFailed() {}
};
