#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "services/utils/object_pool.h"

class Component_FogArea;
class Goal;
class WeekendEventBgRoot;

struct BundleData;

class Localization_TextObjectToggler;
class HomeDecorations;

// The way from the game to the interface of the place that is being played.
class InLevel_UIEventHandler : public Qelm::Singleton<InLevel_UIEventHandler> {
public:
    // Readies the interface for the level that has just been built.
    Task<> CurrentLevelReady();
    bool IsAnyShopShowing() const;
    void ShowBanner(const std::string& text);
    void ShowBuyTimePopup();
    void SetUpBringHomeMenuState();
    void OnTomeTipFinish();
    void ShowLoadTransition(const std::string& loadingText);
    void HideLoadTransition();
    Ref<HomeDecorations> homeDecorations;
    void ShowVictoryAnimation(const std::string& victoryTextLocKey);

    Ref<SceneObject> DropTargetInfo;
    Ref<Localization_TextObjectToggler> DropTargetText;

    void TryShowFogGoalInfoPanel(const Ref<Component_FogArea>& fogArea);
    void TryShowPremiumLandFogGoalInfoPanel(bool isGoalComplete, const std::string& premiumLandId);
    // The meters of dead land.
    Shared<Harrowick::Garden::ObjectPool> progressBarPool;
    Ref<WeekendEventBgRoot> weekendEventBg;
    void ShowTimedBundle(const Shared<BundleData>& bundleData);

    void Goal1_InfoPanelToggle();
    void Goal2_InfoPanelToggle();
    void Goal3_InfoPanelToggle();
    void OnNextQuestClick();
    void StarTallyTapped();
    void GoalProgressedButNotComplete(int uiIndex, bool playProgressFeedback, const Shared<Goal>& goal);
    void CompleteGoal(int uiIndex, const Shared<Goal>& goal, float delay);
};
