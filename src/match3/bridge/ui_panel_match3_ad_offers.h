#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/rewards/reward_pack_item.h"

#include <functional>

class Component_Overlay_DrawnObjectIcon;
class UIPanel_Match3_ADReward;

// Three offers of a match-3 level for watching an advert rather than paying gems. The level flow offers the gem shop
// when the moves run out; these stand ready for whoever opens them.

// The texts that the two offers with a special reward share, and the fields that name them in a layout.
struct AdvertOfferTexts {
    void Describe(Fields& fields);
    // Words that follow a change of language while the offer is up.
    void Fill() const;

    Ref<engine::Text> titleText, tipText, topText_left, topText_right, cardTipText_right, cardText_right;
    Ref<engine::Text> tipText_right1, tipText_right2, btnText;
};

// Six more moves for an advert, with a chance of a brush besides; or home.
class UIPanel_Match3_ExtraMove : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_Match3_ExtraMove";
    static constexpr int kMoves = 6;
    static constexpr int kBrushChanceIn99 = 10;

    void Describe(Fields& fields) override;
    void OnInitUI() override;

    void Click();

private:
    void OnWatched();
    void ShowWatched(bool brush);

    AdvertOfferTexts texts;
    Ref<engine::Text> cardText_left1, cardText_left2, cardText_left3;
    Ref<Component_Overlay_DrawnObjectIcon> icon_left1, icon_left2, icon_left3;
    Ref<engine::Button> closeBtn, clickBtn;
};

// The out-of-moves notice with the goals still open, and the way home.
class UIPanel_Match3_ADAddMove : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_Match3_ADAddMove";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    void Click() {}

private:
    void OnDestroyed() override;

    Ref<engine::Text> titleText, tipText_1, tipText_2, btnText;
    Ref<engine::Button> closeBtn, clickBtn;
    std::vector<Ref<engine::Image>> lessImages;
    std::vector<Ref<engine::Text>> lessTexts;
    std::vector<engine::AssetHandle> spriteHandles;
};

// Opens the advert offer with its possible rewards and its special one; `action` grants what the advert wins.
class UIPanelData_Match3_ADReward : public UIPanelDataBase {
public:
    UIPanelData_Match3_ADReward(std::vector<RewardPackItem> chance, RewardPackItem special,
                                std::function<void()> onDestroyed,
                                std::function<void(Ref<UIPanel_Match3_ADReward>)> onWatched)
        : UIPanelDataBase("UIPanel_Match3_ADReward"),
          reward_chance(std::move(chance)),
          reward_sp(std::move(special)),
          animationAction(std::move(onDestroyed)),
          action(std::move(onWatched)) {}

    std::vector<RewardPackItem> reward_chance;
    RewardPackItem reward_sp;
    std::function<void()> animationAction;
    std::function<void(Ref<UIPanel_Match3_ADReward>)> action;
};

class UIPanel_Match3_ADReward : public UIPanelBase {
public:
    static constexpr size_t kMostLeftCards = 6;

    void Describe(Fields& fields) override;
    void OnInitUI() override;

private:
    void OnDestroyed() override;
    void ShowLeftCards();

    std::vector<RewardPackItem> reward_chance;
    RewardPackItem reward_sp;
    std::function<void()> animationAction;
    std::function<void(Ref<UIPanel_Match3_ADReward>)> action;

    AdvertOfferTexts texts;
    std::vector<Ref<engine::Text>> cardText_lefts;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> icon_lefts;
    Ref<Component_Overlay_DrawnObjectIcon> icon_right;
    Ref<engine::Button> closeBtn, clickBtn, endBtn;
    Ref<engine::Text> endTitleText, endBtnText, endTipText;
};
