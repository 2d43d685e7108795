#pragma once

#include "core/globals/gift_reward.h"
#include "engine/canvas/ui.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_panel_base.h"

namespace engine {
class ParticleSystem;
}

class UI_GiftReward_Item;
struct BundleItem;

// Asks for the panel that lists rewards which have been granted.
class UIPanelData_RewardsPanel : public UIPanelDataBase {
public:
    using Gifts = std::vector<GiftReward>;

    UIPanelData_RewardsPanel(int gems, Gifts rewards, UIShowLayer layer, Wording heading = {}, UIAction onHidden = {})
        : UIPanelData_RewardsPanel(0, gems, std::move(rewards), layer, std::move(heading), std::move(onHidden)) {}
    // `index` is the `SplitNum`.
    UIPanelData_RewardsPanel(int index, int gems, Gifts rewards, UIShowLayer layer, Wording heading = {},
                             UIAction onHidden = {});
    // For a pack from the shop.
    UIPanelData_RewardsPanel(int gems, Gifts rewards, Wording bonusTitle, Wording middle, Wording bottom,
                             UIShowLayer layer, Wording heading = {});
    UIPanelData_RewardsPanel(int gems, const std::vector<BundleItem>& bundleRewards, Wording bonusTitle, Wording middle,
                             Wording bottom, UIShowLayer layer, Wording heading = {});

    // Empty for the usual congratulations.
    Wording title;
    bool isShopPack = false;
    int numOfGems = 0;
    Gifts giftRewards;
    Wording bounsTitle;
    Wording middleTip;
    Wording bottomTip;
    UIAction callback;
    // How many cells went to the garden, the rest having gone to the event. -1 says that all went to the garden, -2
    // that all went to the event, and 0 says nothing.
    int SplitNum = 0;
};

// Tells the player what they have received. It grants nothing itself.
class UIPanel_RewardsPanel : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

private:
    using Row = std::vector<Ref<UI_GiftReward_Item>>;

    void OnShowBegin();
    void SetPanel_ForGemsPack();
    void SetPanel_ForCommon();
    void ShowSplitTips() const;
    GiftReward GemCell() const;
    // Fills at most `limit` cells from the front of `rewards`, and takes those off the list.
    static void FillRow(const Row& row, std::vector<GiftReward>& rewards, size_t limit = SIZE_MAX);
    Task<> PlayParticle();

    Ref<engine::Text> label_Uptitle;
    Ref<SceneObject> uiGrid1;
    Row grid1_Items;
    Ref<SceneObject> uiGrid2;
    Row grid2_Items;
    Ref<SceneObject> ShopPackRewardContainer;
    Ref<UI_GiftReward_Item> rewardItem_Big;
    Ref<engine::Text> label_BonusTitle;
    Ref<engine::Text> label_BottomTip;
    Ref<engine::Text> label_MiddleTip;
    std::vector<Ref<engine::ParticleSystem>> particles;
    Ref<engine::Text> leftTipLabel;
    Ref<engine::Text> rightTipLabel;
    Shared<UIPanelData_RewardsPanel> panelData;
};
