#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

class UIPanel_MainPanel;
class UIPanel_Loading;

// Decides what the main panel shows.
class CommonUISystem : public Qelm::Singleton<CommonUISystem> {
public:
    void InitRemoteActivity(bool reload);
    void HideMainPanel_ForNoLevelWinUI();
    bool isInLevelCompletedPanel = false;
    Ref<UIPanel_Loading> uiPanel_loadPanel;
    void RefreshSceneItemLockIcon();

    Ref<UIPanel_MainPanel> mainPanel;

    void ShowOrHideSignIn(bool forceHide);
    void RefreshElvesBookPIP();
    void RunWeekendEnergyTweener(int targetEnergy);
    bool PauseWeekEndEnergyTweener = false;
    int m_activeGoalInfoPanel = -1;
};
