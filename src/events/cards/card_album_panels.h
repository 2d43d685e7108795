#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "events/cards/card_album_widgets.h"
#include "events/cards/collect_card_system.h"
#include "platform/common/reward_pack.h"
#include "ui/framework/ui_panel_base.h"

#include <functional>

class DrawnObject;

namespace engine {
class Rig;
}

// The album's panel work, whatever the season's look. Each sits in a season's panel template, which drives it.
namespace Activity::CollectCard {

// The album overview: credits, progress, the group tiles, the time left and the album's reward.
class UIPanel_CardGroup : public Component {
public:
    void Describe(Fields& fields) override;
    Task<> InitPanel();
    void RefreshPanel();
    void UpdateEverySecond();
    void AddEvent();
    void RemoveEvent();
    void RefreshNewCardRedPoint();

private:
    Ref<engine::Button> btn_Close, btn_ShowTip;
    Ref<engine::Text> t_LeftTime, t_Complete, t_RewardDesc, t_Progress, ownedCardCreditText;
    Ref<SceneObject> inProgressRoot, trans_Grid;
    std::vector<Ref<SceneObject>> rewardParents;
    std::vector<Ref<engine::Text>> t_RewardNum;
    Ref<engine::Slider> slider_Progress;

    engine::OrderedMap<std::string, Ref<Item_CardGroup>> groupItemList;
};

// The album page: one group's cards at a time, turned by the page buttons, with the group's reward.
class UIPanel_CollectCard : public Component {
public:
    void Describe(Fields& fields) override;
    void InitPanel();
    void RefreshPanel(const std::string& groupName);
    Task<> RefreshCardGroup(int pageIndex);
    void RefreshEvent();
    void TweenPageClick(bool tweenRight);
    void OnPageChange(int pageIndex) { curPageIndex = pageIndex; }
    void ClosePanelClick();
    void ShowTipClick();
    void RegisterObjectInfoEvent(const Ref<DrawnObject>& icon);
    void RefreshPageWhenTweenToIt() {}
    void CreatCardAndDestroy() {}
    std::string CurShowGroupName() const { return {}; }

    int CurPageIndex() const { return curPageIndex; }
    const std::vector<std::string>& Pages() const { return collectGroupPages; }

protected:
    void OnDestroyed() override;

private:
    Routine DelayOneFrame();
    // One reward of the page, with its count.
    Task<> ShowReward(RewardPack reward, Ref<engine::Text> count, Ref<Component_Overlay_DrawnObjectIcon> icon);

    Ref<engine::Button> btn_Close, btn_ShowTip, btn_Left, btn_Right;
    Ref<SceneObject> trans_Pages, rewardContainer1, rewardContainer2;
    Ref<engine::Text> t_title, rewwardGemsText, reward1NumText, reward2NumText;
    std::vector<Ref<Item_CollectCard>> collectCards;
    Ref<Component_Overlay_DrawnObjectIcon> reward1DrawnObjectIcon, reward2DrawnObjectIcon;

    std::vector<std::string> collectGroupPages;
    float canvasWidth = 0;
    int curPageIndex = -1;
    bool m_subscribed = false;
};

// A group completed: its cards, a bar that fills, and its reward paid.
class UIPanel_CompleteCardGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void InitPanel();
    Task<> RefreshPanel(std::string groupName);
    Task<> AnimateSlider(float targetValue, float duration);

private:
    Ref<engine::Text> t_Wonderful, t_Complete, t_GroupName, t_Reward, t_RewardNum, t_Claim;
    Ref<engine::Image> img_Group;
    Ref<engine::Button> btn_Claim;
    Ref<engine::Slider> slider;
    Ref<SceneObject> topRoot, giftIcon, cardContainer;
    std::vector<Ref<Item_CollectCard_Simple>> itemCards;

    std::string groupName;
};

// A pack: tapped open, its cards revealed, copies turned into credits, and the cards flown to the album's button.
class UIPanel_OpenCardPakage : public Component {
public:
    void Describe(Fields& fields) override;
    void InitPanel();
    void RefreshPanel(const std::string& cardPackageName, std::function<void()> openPackAction,
                      std::function<void()> claimPackAction,
                      std::optional<CollectCardSystem::GrantedPack> grantedPack = {});
    Task<> TapToOpen();
    Task<std::vector<std::string>> OnOpenComplete();
    void Claim();

    bool Opened() const { return cardPackOpened; }
    // Where the cards of a pack of `count` are laid out, in the order they come.
    static std::vector<Vector2> CardPlaces(int count, Vector2 center, float offsetX);

private:
    Ref<engine::Text> t_CardPack, t_TapToOpen, t_TapToClaim;
    Ref<engine::Rig> skeletonGraphic;
    Ref<engine::Button> btn_TapToOpen, btn_TapToClaim;
    Ref<engine::CanvasGroup> itemRootCanvas;
    std::vector<Ref<Item_OpenPackageCard>> items;
    Ref<SceneObject> trans_CardStore, maskObject;

    std::function<void()> openPackAction, claimPackAction;
    std::optional<CollectCardDefinition> packageDef;
    std::string cardPackageName;
    std::optional<CollectCardSystem::GrantedPack> m_grantedPack;
    bool cardPackOpened = false;
    bool m_claiming = false;
    Vector2 center{0, 360};
    float offsetX = 280;
    float offectY = 0;
};

} // namespace Activity::CollectCard

// --- The season's panels ---

class UIPanel_CardGroup_Love : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;

    void BuyCardAction(const CardShopItem& item);
    void ShowCardShop();
    void HideCardShop();
    void ToggleFinalRewardCard();
    Task<> RenderFinalRewards();

private:
    static void Open(const Ref<SceneObject>& body);
    static void Close(const Ref<SceneObject>& body, const Ref<SceneObject>& toHide);

    Ref<Activity::CollectCard::UIPanel_CardGroup> m_cardGroup;
    Ref<engine::Text> t_title;
    std::vector<Ref<ShowItemInfo>> infolist;
    Ref<engine::Button> btn_shop, btn_Help, cardShopMaskBtn, finalRewardGiftIcon;
    Ref<SceneObject> cardShopContainer, cardShopContent, finalRewardContent;
    std::vector<Ref<Item_CardShopItem>> cardShopItemComponents;
    Ref<Component_Overlay_DrawnObjectIcon> finalRewardIcon1, finalRewardIcon2;
    Ref<engine::Text> finalRewardNumText1, finalRewardNumText2;

    bool cardShopDisplayed = false;
    std::vector<CardShopItem> cardShopItems;
};

class UIPanel_CollectCard_Love : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;
    void ChangeTitle(int page);

private:
    Ref<Activity::CollectCard::UIPanel_CollectCard> uiPanel_CollectCard;
    Ref<engine::Text> t_title;
    Ref<engine::Button> btn_shop;
    engine::OrderedMap<int, CardGroupData> m_CardData;
};

// A card, large; it opens at once and closes a frame after a tap.
class UIPanel_CollectCardDetail : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    float ShowTween() override { return 0; }
    Routine HideTween() override;

private:
    Ref<engine::Button> btn_bgClose;
    Ref<Item_CollectCard_Simple> item_CollectCard;
};

// A new card under its title.
class UIPanel_ShowCollectCard : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    float ShowTween() override { return 0; }
    Routine HideTween() override;

private:
    Ref<engine::Text> text_title, text_continue;
    Ref<engine::Button> btn_bgClose;
    Ref<Item_CollectCard> item_CollectCard;
};

class UIPanel_OpenCardPakage_Love : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;
    float ShowTween() override { return 0; }
    Routine HideTween() override;

private:
    Ref<Activity::CollectCard::UIPanel_OpenCardPakage> uIPanel_OpenCardPakage;
    Ref<SceneObject> trans_card;
};

class UIPanel_CompleteCardGroup_Love : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    Ref<Activity::CollectCard::UIPanel_CompleteCardGroup> uIPanel_CompleteCardGroup;
};

// Every card of the album laid out, a bar that fills, and the album's reward.
class UIPanel_CompleteTotal_Love : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;
    Task<> RefreshPanel();
    Task<> AnimateSlider(float targetValue, float duration);

private:
    Ref<SceneObject> cardContainer, topRoot, giftIcon;
    Ref<engine::Slider> slider;
    Ref<engine::Button> closePanel;
};

// Lets a scrolling part inside another scroll view hand its drags on to the outer one.
class DoubleScrollView : public Component, public engine::IDragHandler {
public:
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    Ref<engine::ScrollView> _outerScrollView;
};
