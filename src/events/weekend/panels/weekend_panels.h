#pragma once

#include "economy/shops/ui_panel_pack.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui.h"
#include "events/jigsaw/panels/jigsaw_strip.h"
#include "events/points/panels/ui_activity_item.h"
#include "events/weekend/weekend_config.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/rewards/reward_pack_item.h"

#include <vector>

class Component_Overlay_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;
class UI_Activity_Item;
class Component_FogArea;
namespace engine {
class CanvasGroup;
}

// The weekend's reward track, opened from its button on its map: the time left, the points inside the tier, a bar over
// the ten tiers, a card per tier with the free reward above the gold pass's, and the gold pass for sale.
class UIPanel_Weekend : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    Task<> SetItem();
    // The whole middle, refreshed after each claim and once the pass was bought.
    Task<> SetMiddleInfo();
    void ClickBuyGoldPassBtn();
    void ClickShowMission();

protected:
    void Update() override;
    void OnEnabled() override { timer = 1; }
    void OnLanguageChanged() override;

private:
    // What the middle shows of the run now. Its config must be there.
    TrackMiddle Middle();
    void Claim(bool isFree, int index);

    RewardTrackParts track;
    Shared<PremiumCurrencyPackDefinition> premiumCurrency;
    float timer = 1; // seconds towards the next count-down
};

// A run's introduction, at home: its name, its tip or what entry asks, its prize and the time left, and the way in.
// Its showing ends the run's preview.
class UIPanel_Weekend_Preview : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void HideUI();
    void UpdateSecond();

private:
    void Enter();

    Ref<engine::Text> tmp_Title, tmp_Desc, tmp_CountDown;
    Ref<engine::Button> btn_Enter, btn_Close;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
};

// An ended run's tiers not reached, sold as one purchase. Its closing, bought or not, ends the run.
class UIPanel_Weekend_ShowLast : public UIPanelBase {
public:
    static constexpr auto SaveID = "weekend_endbuy";
    static constexpr auto PayID = "177";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void RefreshUI();
    void BuyItem();

private:
    Ref<SceneObject> content;
    std::string itemPrefab = "UI_GiftReward_Item"; // the template of a reward's row, which shows its count
    Ref<engine::Button> btn_Buy, btn_close;
    Ref<engine::Text> tmp_Buy, tmp_desc;
    Shared<PremiumCurrencyPackDefinition> premiumCurrencyPackDefinition;
};

// The gold pass explained, with the free rewards of the tiers, the last first.
class UIPanel_Weekend_Help : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

private:
    Ref<engine::Text> textMeshProUGUI_ticket, textMeshProUGUI_buyTip;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcon;
};

// The page over the move into or out of the weekend's map: a bar and a "loading" that gains a dot at each step.
class UIPanel_Weekend_Loading : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

    // Runs the bar from where it is to `progress` over `duration` seconds.
    void SetProgress(float progress, float duration);
    void UpdateLoadingText();

private:
    Ref<engine::Slider> _slider;
    Ref<engine::Text> _loadText;
    int dotCount = 0;
};

// The weekend's energy for an advert or for gems, opened from its counter on the map.
class UIPanel_Weekend_EnergyShop : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;

private:
    Ref<engine::Button> btn_Close;
    std::vector<Ref<engine::Button>> btn_buy;       // the advert, 50 and 120
    std::vector<Ref<SceneObject>> flySource_energy; // where each offer's icons start
};

// Shown when a tap needs energy and none is left: the two gem packs, or the way home.
class UIPanel_Weekend_LackEnergy : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;

private:
    void ReturnHome();

    Ref<engine::Button> btn_Close, btn_returnHome, btn_buy1, btn_buy2;
    std::vector<Ref<SceneObject>> flySource_energy;
};

class UnlockImageFullHide;

// The photo desk of the first theme: the photos found pinned up, each new one unlocking once, the credits against the
// current credit reward, and the ways to the step rewards and to the help.
class UIPanel_Weekend1_Desk : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void UnlockPiecesAsync();
    Task<> AddDrawnObjectIcon(std::string rewardName, int num);
    void TrySetUnlockPhotos();

private:
    Ref<engine::Button> btn_close, btn_Help, btns_Claim;
    Ref<SceneObject> photoContainer;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcons;
    Ref<engine::Text> drawnObjectIconNumText, t_ProgressText;
    Ref<engine::Slider> slider;
    std::vector<Ref<UnlockImageFullHide>> photoDesks; // each names its photo
};

// The free rewards of the last tiers, the last first.
class UIPanel_Weekend1_PhotoHelp : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

private:
    Ref<engine::Button> btnClose;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcon;
};

class ItemBreathTween;

// One step of a row of rewards: its number, its reward, whether it is locked, ready or taken, and its claim button.
// The photo credits and the tomato task each claim in their own way.
class WeekendStepSlot : public Component {
public:
    void Describe(Fields& fields) override;

    // Its reward's icon, with the count of a reward that lasts a while.
    static Task<> FillIcon(std::string reward, Ref<Component_Overlay_DrawnObjectIcon> holder, bool alignToBottom,
                           int num);

protected:
    // A ready step glows, and pulses while `pulse` holds.
    void ShowStep(int index, const std::string& count, bool canClaim, bool claimed, bool pulse);

    Ref<SceneObject> yellowBg, blueBg, checkIcon, lockIcon, effect1;
    Ref<ItemBreathTween> effect2;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Count, t_ItemIndex;
    Ref<engine::Button> btn_Claim;
};

// One step of the photo credit rewards: a ready one is claimed by a tap, any other explains its reward.
class Item_StepReward : public WeekendStepSlot {
public:
    Task<> SetUI(int index, int threshold, std::string rewardName, int rewardNum, bool canClaim, bool claimed);
};

// The photo credit rewards as a row of steps, under a bar of the credits through the current one.
class UIPanel_StepRewards : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void RefreshPointsReward();

private:
    Ref<engine::Text> t_Title, t_Desc, t_PointsProgress, drawnObjectNum;
    Ref<engine::Button> btn_Close;
    Ref<engine::ScrollView> scrollRect_PointsReward;
    std::vector<Ref<Item_StepReward>> UI_PointsRewards;
    Ref<engine::Slider> slider_PointsProgress;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    // Kept for the layout's scrolling, which this panel leaves where it is.
    int calculate_targetLevel = -1;
    float calculate_scrollViewWidth = 0, calculate_total = 0, calculate_current = 0;
};

// One threshold of the tomato task: a tap claims it once the points reach it, or else explains its reward.
class UI_TomatoTask_Reward : public WeekendStepSlot {
public:
    void SetUI(int index, int threshold, const RewardPackItem& reward, bool canClaim, bool claimed);
};

// The tomato task: red pieces collected in match-3 levels climb a row of rewards while the weekend runs.
class UIPanel_TomatoTask : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void RefreshUI();
    void RefreshSlider(bool useTween);
    void RefreshPointsReward();
    void RefreshCountDown();
    void ScrollViewToCurrentPos(bool first, std::function<void()> finishCB);
    float CalculateCanCollectedPosX();

private:
    int CurrentLevel() const;

    Ref<engine::Text> t_Title, t_Desc, t_CountDown, t_PointsProgress;
    Ref<engine::Button> btn_Close, btn_Play;
    Ref<engine::ScrollView> scrollRect_PointsReward;
    std::vector<Ref<UI_TomatoTask_Reward>> UI_PointsRewards;
    Ref<engine::Slider> slider_PointsProgress;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    JigsawStrip strip; // its scrolling, and the `calculate_` bookkeeping
};

// The weekend map's pack: its rewards for money, or for gems when it has no price in the store, until its end.
class UIPanel_Weekend_Pack : public PackOfferPanel {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

protected:
    Shared<PremiumCurrencyPackDefinition> StorePack(const UIPanelData_Pack& data) const override;
    std::string SpendReason() const override { return "UI_Weekend_Pack_Buy"; }

private:
    Ref<engine::Text> t_Desc1, t_Desc2;
};

// A premium land of the weekend's map: the camera flies over it, its picture fades in, and buying it lifts its fog.
class UIPanel_Weekend_PremiumLandInfo : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

    void Event_PurchaseButtonPressed();
    void CloseBtnClick();
    void Event_HidePressed();
    void ShowForPremiumLandId();
    Task<> SetLandShow(int index, engine::CancellationToken cancellation);

private:
    Ref<engine::Button> btn_Close, btn_Buy;
    Ref<engine::Text> t_Title, t_Desc, t_Price, t_GemPrice;
    Ref<SceneObject> gemsIcon; // beside the gem price, which it never leaves
    Ref<engine::CanvasGroup> landImgsRoot;
    std::vector<Ref<SceneObject>> landImgs;    // by the land's index
    std::vector<Vector3> camera_landPositions; // by the land's index
    std::vector<float> cameraSize;             // by the land's index
    Ref<Component_FogArea> fogArea;
    PremiumLandInfo premiumLandInfo;
    Shared<PremiumCurrencyPackDefinition> payDef; // only for a land with a store price
    Vector3 originWorldPos{0};
    float originOrthographicSize = 0;
    bool initialised = false;
};
