/*
 * Declares the match-3 shop panel and the card that it repeats for each pack. The panel owns the
 * list of cards and the config; a card receives its pack through Init, which has to run before the
 * buy button can charge the right price.
 */
#pragma once

#include "engine/canvas/ui.h"
#include "match3/bridge/match3_shop_config.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;

// One pack of the match-3 shop: its picture, its boosters with their counts, and its price in gems.
class UI_Match3Shop_Common : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> Init(Match3ShopPack pack);
    void OnBtnBuyClick();
    Task<> ShowCreatedTween();

    // The card's own copy, which the purchase reads for price and boosters.
    Match3ShopPack shopPack;

private:
    const std::vector<Vector3>& PositionsFor(size_t count) const;

    Ref<engine::CanvasGroup> canvasGroup;
    Ref<SceneObject> tweenRoot;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon_Icon;
    Ref<engine::Text> tmp_Title;
    // One back for each colour; the pack's bgIndex picks the one that is switched on.
    std::vector<Ref<SceneObject>> bgs;
    std::vector<Ref<SceneObject>> rewardsItems;
    // Runs parallel to rewardsItems and tmp_ItemCounts: the same index means the same reward in
    // all three.
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcon_Items;
    std::vector<Ref<engine::Text>> tmp_ItemCounts;
    Ref<engine::Text> tmp_GemsCost;
    // Local places of the reward items, one list for each number of rewards, written from left to
    // right.
    std::vector<Vector3> rewardItemLocalPos_1;
    std::vector<Vector3> rewardItemLocalPos_2;
    std::vector<Vector3> rewardItemLocalPos_3;
    std::vector<Vector3> rewardItemLocalPos_4;
    std::vector<Vector3> rewardItemLocalPos_5;
    std::vector<Vector3> rewardItemLocalPos_6;
};

// The garden shop's match-3 page: packs of boosters for gems.
class UIPanel_Match3Shop : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_Match3Shop";
    static constexpr auto Key_UI_Match3Shop_Common = "UI_Match3Shop_Common";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    Task<> RefreshUI();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    Ref<engine::Button> closeBtn;
    Ref<engine::ScrollView> mainScrollView;
    Shared<Match3ShopConfig> match3ShopConfig;
    // The cards of the current showing, destroyed and refilled by each RefreshUI.
    std::vector<Ref<UI_Match3Shop_Common>> cachedItems;
};
