#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

#include <vector>

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;
class RewardItem;
class UI_BattlePassItem;
class UI_BattlePass_PayItem;
namespace Qelm::Purchase {
struct BillingPriceInfo;
}

// The month's pass: a track of one card a level, the gold reward above the free one, and after the last level the
// card of the two last rewards for sale. Above it, the season, its time left, the level being worked on and its task,
// the season's creature and the gold pass. A tap takes a reward; the track scrolls to the first reward waiting.
class UIPanel_BattlePass : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_BattlePass";
    // Opens the panel, reading ahead the pictures of its rewards' icons while it is being made.
    static void OpenPass();
    // Reads ahead the pictures of the icons that the cards and the creature show, so that the frames that make them
    // need not wait for the files.
    static void ReadIconsAhead();

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    // --- Refreshes ---
    // Everything, cards and icons too.
    Task<> RefreshUI();
    // All that `RefreshUI` refreshes before the cards.
    Task<> RefreshAboveTheCards();
    // After a claim, a skip or a purchase: the states of the cards, the button and the last card.
    Task<> RefreshData();
    void RefreshTop();
    void RefreshCardStateAndRewardState();
    void SetActiveGoldPassInfo(bool isBuy);
    void SetSeasonTime();
    Task<> CreateBattlePassCard();

    // --- The track ---
    // The first level with a reward waiting, else the one after the level reached (31 once all are done).
    int GetLevel_CurrentScrollViewMoveTo() const;
    // The scroll position that centres that level's card, from 0 (left end) to 1.
    float CalculateCanCollectedPosX();
    bool IsCurrentPosOutsideShow(bool& inLeft);
    // `first` jumps most of the way before the slide.
    void ScrollViewToCurrentPos(bool first);
    // Raises the level by `buyLevel`, within 0..30.
    void SetLevelAndScore(int buyLevel);

    // --- Taps ---
    Task<> CollectUpRewardCB(Ref<UI_BattlePassItem> card, int level, std::string name, Shared<RewardItem> reward);
    Task<> CollectDownRewardCB(Ref<UI_BattlePassItem> card, int level, std::string name, Shared<RewardItem> reward);
    void CheckAllCollected();
    void OpenBpCreditShop();
    void ClickCloseBattlePassBtn();
    void ClickActiveGoldPassBtn();

    // --- The last card, after level 30 ---
    Task<> RefreshLastPayCardInfo();
    void MarketPaymentCB_Down(const Qelm::Purchase::BillingPriceInfo& info);
    void MarketPaymentCB_Up(const Qelm::Purchase::BillingPriceInfo& info);
    void PayLastRewardCB_Down(const Ref<DrawnObject>& icon, const Shared<RewardItem>& reward);
    void PayLastRewardCB_Up(const Ref<DrawnObject>& icon, const Shared<RewardItem>& reward);

    // A reward that cannot be taken now: what it is.
    static void ShowRewardInformation(const Shared<RewardItem>& reward);

    Ref<engine::ScrollView> scrollView;
    std::vector<Ref<UI_BattlePassItem>> battlePassItemsArray;
    Ref<UI_BattlePass_PayItem> battlePass_PayItem;

protected:
    void Update() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    void UpdateArrows();
    void WriteArrowLabels();
    // The target card's centre from the left end of the content.
    float CardX(int target) const;
    // In a right-to-left language the cards run from the right, the first level at the right end.
    bool TrackRunsFromTheRight() const;

    Ref<engine::Button> battlePassCloseBtnGO;
    Ref<engine::Text> seasonLabel, seasonName, seasonRemainTime;
    Ref<engine::Button> activeGoldPassBtn;
    Ref<engine::Text> activeBtnLabel;
    Ref<SceneObject> uiEffect_activeBtn;
    Ref<Component_Overlay_DrawnObjectIcon> monsterContainer;
    Ref<engine::Slider> slider_progress;
    Ref<engine::Text> txt_Level, txt_progress, txt_desc;
    Ref<engine::Image> taskIcon;
    Ref<engine::Button> btn_Question, btn_Arrow_Left, btn_Arrow_Right;
    Ref<engine::Text> txt_Arrow_Left, txt_Arrow_Right;
    Ref<engine::Button> tutorPanel;
    Ref<engine::RectTransform> contentRectTran;
    Ref<engine::Button> AddBpCreditsButton;
    // The plainer offer of the gold pass, while it is not bought.
    Ref<engine::Button> otherOfferButton;

    bool needRefreshPosition = true;
    // The side that the track ran from when its scroll to the current level began: a change of language that turns
    // the track meanwhile sends the scroll on to where that level now stands.
    bool m_scrollAimedFromTheRight = false;
    float timer = 1;
    int calculate_targetLevel = -1; // -1 while no geometry is cached
    float calculate_scrollViewWidth = 0;
    float calculate_total = 0;
    float calculate_current = 0;
    int _lastCardPayID_up = 0;
    int _lastCardPayID_down = 0;
};
