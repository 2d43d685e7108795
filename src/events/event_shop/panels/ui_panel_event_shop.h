#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui.h"
#include "events/event_shop/event_shop_config.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;

// One slot of the event shop: its item, price in event coins and purchases left.
class UI_EventShop_Item : public Component {
public:
    void Describe(Fields& fields) override;

    void SetItem(const EventShopItem& item, std::function<void()> onBought);
    void RefreshItem();
    void OnBuy();

private:
    Ref<engine::Button> btn;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Name, t_Points, t_Left;
    Ref<ItemBreathTween> itemBreathTween;
    EventShopItem eventShopItem;
    std::function<void()> buyCB;
};

// The event shop's main window: the shop bought with event coins, the track that its spending climbs, the grand
// reward, and in odd weeks a special pack from the store.
class UIPanel_EventShop : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void CleanShopItem(bool destroy);
    Task<> RefreshShopItem();
    Task<> RefreshBottomReward(bool useTween);
    Task<> RefreshSpecialPack();
    void RefreshEventCoins();
    void UpdateCountDown();

    void OnInfo();
    void OnClaimBottomReward();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    Ref<engine::Text> t_Title, t_Desc, t_CountDown, t_Points;
    Ref<engine::ScrollView> scrollRect;
    Ref<engine::Button> btn_BottomReward;
    Ref<ItemBreathTween> itemBreathTween_BottomReward;
    Ref<engine::Text> t_BottomReward_Desc, t_BottomReward_Progress, t_BottomReward_Count;
    Ref<engine::Slider> slider_BottomReward;
    Ref<SceneObject> gO_BottomRewardRoot;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon_BottomReward;
    Ref<SceneObject> specialPackRoot;
    Ref<engine::Text> t_SpecialPack_Title, t_SpecialPack1_Count, t_SpecialPack2_Count, t_SpecialPack_Discount;
    Ref<engine::Text> t_SpecialPack_CountDown, t_SpecialPack;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon_SpecialPack1, drawnObjectIcon_SpecialPack2;
    Ref<engine::Button> btn_SpecialPack;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon_LastPointsReward;
    Ref<engine::Text> t_LastPointsReward;

    std::vector<Ref<UI_EventShop_Item>> cachedItems;
    std::string ui_shopItem;
    engine::DateTimeOffset specialSales_EndTime;
};

// The window that explains a part of the event shop, with a picture of its grand reward where it has one.
class UIPanel_EventShop_Info : public UIPanelBase {
public:
    // Which reward it pictures.
    enum class Kind { Shop, Task, Progress };

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

private:
    Kind kind = Kind::Shop;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
};
