#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "platform/common/singleton.h"

#include <optional>
#include <set>

class LevelData;
class UIPanel_Loading;
class UIPanel_MainPanel;
class UIPanel_RestoreButton;
class UIPanelDataBase;

// Decides what the main panel shows: it lays the panel out for each place, keeps the entries of events and their
// countdowns current, and queues the panels that open by themselves. Without a main panel it touches nothing.
class CommonUISystem : public Qelm::Singleton<CommonUISystem> {
public:
    void Describe(Fields& fields) override;

    // --- The whole panel (common_ui_system.cpp) ---

    void ResetMainPanel_ForLevelOrHome(const Shared<LevelData>& levelData);
    void HideMainPanel_ForNoLevelWinUI();
    void ResetMainPanel_ForFriendsCamp(const std::string& name, const std::string& avatorIcon, int starCount,
                                       int powerCount, int score);

    void CreateOrRefreshTipHeadLine(const std::string& strKey);
    void RefreshTipHeadLine();
    void Refresh_ByChangeLanguage();
    void RefreshUberShop();

    // What the player has spent in all, and at most at once, as read at the first asking.
    static float GetPlayerTotalPurchase();
    static float GetPlayerMaxPurchase();

    // --- Entries of features (common_ui_system_features.cpp) ---

    void ShowOrHideCardIcon(bool shown);
    void ShowOrHideDailyTaskOrder();
    void ShowOrHideSevenDayTask();
    void ShowOrHideSignIn(bool forceHide);
    void RefreshElfInfinityEnergy(bool canShow);
    void RefreshElvesBookPIP();
    void RefreshMatch3EnergyCountDown();
    void UpdatePerSecond_MainPanelIcon();

    // --- Entries of events (events/common_ui_system_events.cpp) ---

    void ShowOrHideFindTreasure();
    void RefreshFindTreasureProgress();
    void ShowOrHideGrapeHarvest();
    void RefreshGrapeHarvestProgress();
    void ShowOrHideMushroom();
    void RefreshMushroomProgress();
    void ShowOrHideEventShop();
    void RefreshEventShopProgress();
    void RefreshEventShopTaskProgress();
    void RefreshEventShopProgressTaskProgress();
    void ShowOrHideJigsaw();
    void RefreshJigsawProgress();
    void RefreshJigsawTaskProgress();
    void ShowOrHideWeekend();
    void RefreshWeekendProgress();
    void RefreshTomatoTaskProgress();
    // Runs the counter to the target, unless it is on its way there or paused.
    void UpdateWeekendEnergy(int targetEnergy, int maxEnergy);
    void RunWeekendEnergyTweener(int targetEnergy);
    void UpdatePerSecond_Activity();

    // --- What happens by itself (events/common_ui_system_auto_show.cpp) ---

    // Queues the panels that are due at home, by the steps of auto_show_rows.h.
    void AutoShowActivityUI();
    // Queues a panel unless the one of that key is still queued or showing; true when it was queued. The key is
    // released as the panel finishes hiding.
    bool QueueOnce(const std::string& key, const Shared<UIPanelDataBase>& panel);
    // Releases every key, for the panels that the UI system was told to forget while they waited: they never show,
    // and so never finish hiding.
    void ForgetQueued() { hasAutoShowActivityDict.clear(); }
    // The HUD's own steps: the hint of a new victory chest, and that of a booster just unlocked.
    void QueueBoosterHint();
    // Starts the scheduled events one after the other: once in a run, and again for a reload.
    void InitRemoteActivity(bool reload) { StartEvents(reload); }

    // Notices of which this layout needs none.
    void RefreshSceneItemLockIcon() {}
    void RefreshDailyActivityPip() {}
    void RefreshSevenDayProgress() {}
    void CreateOrganize_Props() {}
    void SetOrganize_PropsLabelValue(int /*value*/) {}
    void SetOrganize_PropsActive(bool /*isShow*/) {}
    // The portrait of the HUD shows this picture key.
    void SetProFilePicUrl(const std::string& profile);
    void SetPlayerInfo();
    void ShowOrHide_CommonBtn();

    Ref<UIPanel_MainPanel> mainPanel;
    Ref<UIPanel_Loading> uiPanel_loadPanel;
    Ref<UIPanel_RestoreButton> UI_Restore;
    Ref<SceneObject> LegendaryItemsShowcase;
    Ref<Component> ModalTimedBundle;
    bool isInLevelCompletedPanel = false;
    // The goal slot whose info panel is open, or -1.
    int m_activeGoalInfoPanel = -1;
    // Set while energy in flight drives the counter.
    bool PauseWeekEndEnergyTweener = false;

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnDisabled() override { StopAllRoutines(); }
    void Update() override;
    void OnShareSuccess(const std::string& payload);
    // A tutorial that has just started unlocks its parts of the panel at once.
    void OnTutorialStarted(const std::string& flag);
    void OnTutorialRunningChanged();

    void ResetButtons(const LevelData& level);
    void ResetCurrencies();
    void ResetScore(const LevelData& level);
    void ResetFeatures(const LevelData& level);
    void ResetEvents();
    void ResetInfoBar();
    void ResetForArea();
    void ResetForHome();
    void AskForFriendsNews();
    Routine ReturnHomeUserLayer();
    Routine GiveReward();

    void RunWeekendCounter(int targetEnergy, int maxEnergy);

    Task<> StartEvents(bool reload);
    // Keeps the columns of events and packs out of sight and reach while the events start, so that they appear once,
    // each button at its final place, instead of shifting along as each event's button comes.
    void HoldEventButtons();
    void RevealEventButtons(int hold);
    Routine RevealEventButtonsLate(int hold);

    static inline std::optional<float> last_get_total_revenue;
    static inline std::optional<float> last_get_max_order_revenue;

    bool hasInitOnce = false;
    int eventButtonsHold = 0; // counts the holds, so that a late reveal leaves a later hold alone
    bool eventButtonsHeld = false;
    // The keys of what has been queued and has not finished hiding.
    std::set<std::string> hasAutoShowActivityDict;
    std::string currentTipHeadLineStrKey;
    float oneSecondCountDownTimer = 1;
    int currentWeekEndDisplayedEnergy = 0;
    std::optional<int> currentTurnWeekEndTargetEnergy; // none until the label has been written
    engine::Tween weekEndEnergyTweener;
};
