#pragma once

#include "engine/canvas/ui.h"
#include "events/battle_pass/battle_pass_system.h"
#include "services/config/remote_config.h"

#include <functional>
#include <vector>

class Component_Overlay_DrawnObjectIcon;

// One level of the pass's track: its number, the gold reward above and the free one below with their counts, locks,
// ticks and glows, and on the card of the level being worked on the gem skip.
class UI_BattlePassItem : public Component {
public:
    using Action = std::function<void()>;

    void Describe(Fields& fields) override;

    void InitPanel();
    void SetCardItemLevelInfo(int level);
    void SetCardItemState(int level, bool isTask, bool isFinished);
    void SetTask(int level, bool showTask);
    void SetRewardCount(const std::string& up, const std::string& down);
    void SetRewardState(BattlePassRewardState up, BattlePassRewardState down);

    void ClickUpBtn();
    void ClickDownBtn();
    void ClickSkipBtn();

    // The gems that pass the level being worked on: fewer as its steps are done.
    static int SkipCost();

    Ref<engine::RectTransform> rectTran;
    Ref<Component_Overlay_DrawnObjectIcon> upIconContainer, downIconContainer;
    Action upBtnCallBack, downBtnCallBack;
    int rightLevel = -1; // -1 until the panel sets it

private:
    Ref<SceneObject> icon_ClaimUp, icon_ClaimDown;
    Ref<engine::Text> up_rewardNum, down_rewardNum;
    Ref<SceneObject> up_checkmark, down_checkmark, up_Lockmark, down_Lockmark, up_particle, down_particle;
    Ref<engine::Text> rightText;
    Ref<SceneObject> buyBtnContainer;
    Ref<engine::Button> btn_buy;
    Ref<engine::Text> lbl_BuyCost;
};

// The card after the last level: a free-side and a gold-side reward of the month, each bought once with gems or at
// the store.
class UI_BattlePass_PayItem : public Component {
public:
    using Action = std::function<void()>;

    void Describe(Fields& fields) override;

    void ResetCardLabel();
    void SetCurrencyOrPayCost_Up(BattlePassLastPayType type, const std::string& cost);
    Task<> SetCurrencyOrPayCost_Down(BattlePassLastPayType type, std::string cost);
    void SetRewardCount(const std::string& gold, const std::string& free);
    void SetRewardState(BattlePassRewardState gold, BattlePassRewardState free);

    void ClickUpItemBtn();
    void ClickDownItemBtn();
    void ClickUpBuyBtn();
    void ClickDownBuyBtn();

    Ref<Component_Overlay_DrawnObjectIcon> upIconContainer, downIconContainer;
    Action upItemBtnCallBack, downItemBtnCallBack, upBuyBtnCallBack, downBuyBtnCallBack;

private:
    // One half's parts, for what both halves do alike.
    struct Side {
        const Ref<engine::Button>& buyBtn;
        const Ref<SceneObject>& checkmark;
        const Ref<SceneObject>& lockmark;
        const Ref<engine::Text>& payCostLabel;
        const Ref<SceneObject>& currencyGO;
        const Ref<engine::Text>& currencyCostLabel;
    };
    Side Up() const;
    Side Down() const;
    static void ShowState(const Side& side, BattlePassRewardState state);

    Ref<engine::Button> downBuyBtn, upBuyBtn;
    Ref<engine::Text> leftTopLabel, leftDescLabel, RightTopLabel, RightDescLabel;
    Ref<SceneObject> down_checkmark, up_checkmark, down_Lockmark, up_Lockmark;
    Ref<engine::Text> down_rewardNum, up_rewardNum, down_PayCostLabel, up_PayCostLabel;
    Ref<SceneObject> down_CurrencyGO, up_CurrencyGO;
    Ref<Component_Overlay_DrawnObjectIcon> down_CurrencyDrawnObjectIcon, up_CurrencyDrawnObjectIcon;
    Ref<engine::Text> down_CurrencyCostLabel, up_CurrencyCostLabel;
};

// A slot of the credit shop: its picture, its credits and its price in gems or at the store.
class UI_BattlePass_CreditShopItem : public Component {
public:
    void Describe(Fields& fields) override;

    // `price` is the gem price for "gems" and the store's pay id for "pay".
    void SetItem(const std::string& type, int index, const std::string& num, const std::string& price,
                 std::function<void()> buyAction);
    void SetIndex(int index);
    void UpdateImage();

    Ref<engine::Button> buyButton;

private:
    Ref<engine::Image> targetImage;
    std::vector<Shared<engine::Picture>> sprites;
    int currentIndex = 0;
    Ref<engine::Text> numText, priceText, gemCostText;
    Ref<SceneObject> gemCostRoot;
};

// One reward of a last-chance offer: its picture and its count.
class UI_BattlePassEndBuy_Item : public Component {
public:
    void Describe(Fields& fields) override;
    void SetUI(const std::string& name, int amount);

private:
    Task<> FillIcon(std::string name, int amount);

    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> countLabel;
};
