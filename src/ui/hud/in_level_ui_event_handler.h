#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "services/utils/object_pool.h"

namespace engine {
class Sprite;
}

class Component_FogArea;
class DrawnObject;
class Goal;
class HomeDecorations;
class LevelData;
class Localization_TextObjectToggler;
class ModalDialogDefinition;
class PremiumCurrencyPackDefinition;

class WeekendEventBgRoot;

struct BundleData;
struct QzAlarmClock;

// The way from the game to the interface of the place that is being played. It is part of the level scene.
class InLevel_UIEventHandler : public Qelm::Singleton<InLevel_UIEventHandler> {
public:
    void Describe(Fields& fields) override;

    // --- A level becomes ready (in_level_ui_event_handler.cpp) ---

    // A failure is logged, ends the sequence and keeps the run out of the cloud; the task still completes.
    Task<> CurrentLevelReady();
    void InitFriendCamp();
    static bool ShouldAutoShowCampProfileUI();
    static bool IsFriendModeRequirementMet();
    // Reports one login for each local day.
    static void RegisterLoginDay();
    // At the first home entered in a run.
    void AutoSignInAccount();
    // Back to the start of a run: the next home entered signs in to the cloud again.
    static void ForgetSignIn() { isFirstEnter = true; }
    void ListenChatRoom();
    static void CheckCloudSave();
    void UpdateHeadLineThreeCombine();

    bool IsAnyShopShowing() const;
    static Ref<SceneObject> UIRootTF();
    // These four are empty away from home.
    Ref<SceneObject> HomeAreaDecoration() const;
    Ref<SceneObject> HomeAreaOrganize_PropsLand() const;
    Ref<engine::Sprite> leagueTree() const;
    Ref<SceneObject> leagueLock() const;

    // --- Goals and fog (hub/goal_panels.cpp) ---

    void Goal1_InfoPanelToggle() { TapGoalSlot(0); }
    void Goal2_InfoPanelToggle() { TapGoalSlot(1); }
    void Goal3_InfoPanelToggle() { TapGoalSlot(2); }
    void ToggleGoalInfoPanel(int index);
    void ShowGoalInfoPanel(int index);
    void HideGoalInfoPanel();
    void GoalInfoPanelClicked();
    void ShowToWinInfoPanel();
    void OnNextQuestClick();
    void AdSkipGoal();
    bool SupportsGoal(int goalUIIndex) const;
    void GoalProgressedButNotComplete(int uiIndex, bool playProgressFeedback, Shared<Goal> goal);
    // Celebrates the goal after `delay` and hands over its reward.
    void CompleteGoal(int uiIndex, Shared<Goal> goal, float delay);
    void StarTallyTapped();
    void CheckToShowLegendaryShowcase();

    void TryShowFogGoalInfoPanel(const Ref<Component_FogArea>& fogArea);
    void TryShowPremiumLandFogGoalInfoPanel(bool isGoalComplete, const std::string& premiumLandId);
    void ShowPremiumLand2TimedOffer(bool isGoalComplete);
    void CompletePremiumLandPurchase();
    void CompletePremiumLandPurchase2();
    void CompletePremiumLandPurchase3();
    void CompletePremiumLandPurchase4();
    void CompletePremiumLandPurchase5();

    // --- Offers, dialogs and banners (hub/level_dialogs.cpp) ---

    void ShowTimedBundle(const Shared<BundleData>& bundleData);
    void ShowProgressionDupeOffer(const Ref<DrawnObject>& glassCase, const std::string& itemInsideCase);
    void ShowDailyPassConfirmation(const Shared<PremiumCurrencyPackDefinition>& def);
    void ShowBuyTimePopup();

    void LevelOptionsButtonClicked(bool challengePurchaseRejected);
    void CampOptionsButtonClicked(bool challengePurchaseRejected);
    void ShowChallengeExit();
    // Covers the screen and loads the home garden.
    static void LeaveLevelForHome();
    void OnBuyItemsClicked_ChallengeExit();
    void OnGetMoreTimeClicked_ChallengeExit() { ShowBuyTimePopup(); }
    void ExitAnyway() { LevelOptionsButtonClicked(true); }

    void ShowDragonBook();
    void ObjectInfoActionButtonClicked();
    void RefreshUberShop();
    void SetUpBringHomeMenuState();
    bool ShouldShowBringHomeMenu() const { return true; }
    void Ad_SaveBringHomeReward();
    void OnTomeTipFinish();

    // The text is made again if another language is chosen while the banner shows.
    void ShowBanner(std::function<std::string()> text);
    // The call to tap that a won level waits for, where its banner no longer makes it.
    void ShowWinTapToContinue(bool shown);
    void SetHeadLineText(const std::string& str);
    void ShowLoadTransition(const std::string& loadingText);
    void HideLoadTransition();
    // The text is shown as it is.
    void ShowVictoryAnimation(const std::string& victoryTextLocKey);
    void PlaySingleFirework(bool offset);
    Routine Co_PlayTansyFireworks();

    // Notices for which there is nothing to show.
    void HideToWinInfoPanel() {}
    void FogGoalInfoPanelClicked() {}
    void ToggleEventInfoPanel() {}
    void ShowTimedBonusObjectOffer(const Shared<QzAlarmClock>& /*alarmClock*/, float /*timeRemaining*/) {}
    void OpenEventTimedOffer() {}
    void ShowEggBank() {}
    void HideEggBank() {}
    void ShowDecisionEggSelection() {}
    void HideDecisionEggSelection() {}
    void PlayFirstDragonAnimation() {}
    void PlayTansyFireworks() {}

    // The bubble that tells what a drop will do.
    Ref<SceneObject> DropTargetInfo;
    Ref<Localization_TextObjectToggler> DropTargetText;
    Ref<SceneObject> levelCanvasTrans;
    // These three are empty until the level is ready. The pool holds the meters of dead land.
    Shared<Harrowick::Garden::ObjectPool> progressBarPool;
    Ref<HomeDecorations> homeDecorations;
    Ref<WeekendEventBgRoot> weekendEventBg;
    // Opens when the tip that is being told ends.
    Shared<ModalDialogDefinition> _waitingForTutorialComplete;

private:
    void OnApplicationQuit() override { StoreOwedRewards(); }
    void OnDestroyed() override;

    void ShowOpeningBanner(const Shared<LevelData>& level);
    Routine ShowOpeningBannerOnceInPlace(Shared<LevelData> level);
    void StartClockOrMusic();
    Task<> CreateProgressBarPool(bool atHome);
    Task<> SpawnScenery();
    void StartEventsOrFirstTutorial();
    void StartAutomaticPanels(bool atHome);
    Routine ShowMergeTipHeadline();

    void TapGoalSlot(int slot);
    Routine ReportProgress(int uiIndex, Shared<Goal> goal);
    Routine CelebrateAndReward(int uiIndex, Shared<Goal> goal, float delay);
    Routine RecountStars(float delay);
    // Keeps the rewards of goals that were completed just now for the next visit.
    void StoreOwedRewards();

    static inline bool isFirstEnter = true;

    Ref<SceneObject> m_UIRootTF;
    Ref<SceneObject> LevelBgTF;
    Ref<engine::Sprite> LevelBgSpriteRender;
    bool _isChallengeLevel = false;
    bool _eventsStarted = false; // in the level-ready sequence, once the events have begun
    int _levelsReady = 0;        // how many times a level or the home has been ready, each visit its own
    bool chatRoomListened = false;
    std::vector<Shared<Goal>> m_owedRewards;
};
