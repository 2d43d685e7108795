#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/values/json.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_config.h"
#include "events/battle_pass/battle_pass_hud_entry.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/battle_pass/competition_season.h"
#include "events/battle_pass/panels/battle_pass_purchase_panels.h"
#include "events/battle_pass/panels/battle_pass_widgets.h"
#include "garden/objects/drawn_object.h"
#include "host/services/store_service.h"
#include "platform/config/config_service.h"
#include "support/battle_pass_rows.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

using engine::Json;
using State = BattlePassRewardState;
using testing::ElementsAre;

namespace {

// Thirty levels of `count` steps. Level n's free reward is n coins and its gold one n energy, in every month.
void LoadLevels(int count) {
    ConfigService::ConfigInfo.Set("battlepass", Json::ArrayOf(BattlePassRows(BattlePassConfig::LEVEL_MAX, count)));
    BattlePassActivity::LoadBattlePassConfig();
}

BattlePassActivity& Pass() {
    return BattlePassActivity::Instance();
}

// The level reached and the steps done on the next, as the pass would have them.
void Reach(int level, int steps) {
    Pass().ResetBattlePassData();
    Pass().SetLevel(level, false);
    for (int i = 0; i < steps; ++i)
        Pass().SatisfyPointNum(1);
}

} // namespace

TEST(BattlePassSkip, CostsFewerGemsAsStepsAreDoneWithHalvesToTheEvenGem) {
    struct Case {
        int done, needed, cost;
    };
    const Case cases[] = {{0, 10, 120}, {3, 10, 84}, {9, 10, 12}, {5, 8, 45}, {1, 48, 118}, {3, 48, 112}};
    for (const Case& c : cases) {
        LoadLevels(c.needed);
        Reach(0, c.done);
        EXPECT_EQ(UI_BattlePassItem::SkipCost(), c.cost) << c.done << " of " << c.needed;
    }
}

class BattlePassScreens : public GameTest {
protected:
    void SetUp() override {
        BootToHome();
        LoadLevels(4);
        Pass().ResetBattlePassData();
        Pass().m_isPayGoldPass = false;
        Pass().ActivityState_ = BattlePassState::Open;
    }

    static BattlePassSystem& System() { return BattlePassSystem::Instance(); }

    template <class Panel>
    static Ref<Panel> Make(const char* name) {
        return Instantiate(name, UISystem::Instance().ugui_popupTran())->GetComponent<Panel>();
    }
};

TEST_F(BattlePassScreens, RewardStatesFollowTheLevelTheClaimsAndTheGoldPass) {
    Reach(7, 0);
    Pass().ReceiveNormal(2);
    EXPECT_EQ(System().JudgeLevelRewardCanCollect(8, false), State::InsufficientLevel);
    EXPECT_EQ(System().JudgeLevelRewardCanCollect(8, true), State::InsufficientLevel);
    EXPECT_EQ(System().JudgeLevelRewardCanCollect(2, false), State::AlreadyOpened);
    EXPECT_EQ(System().JudgeLevelRewardCanCollect(3, false), State::Ready);
    EXPECT_EQ(System().JudgeLevelRewardCanCollect(3, true), State::VipLock);
    Pass().m_isPayGoldPass = true;
    EXPECT_EQ(System().JudgeLevelRewardCanCollect(3, true), State::Ready);
    EXPECT_EQ(System().JudgeLevelRewardCanCollect(8, true), State::InsufficientLevel);

    EXPECT_EQ(System().JudgeLastRewardCanPay(false), State::InsufficientLevel);
    Reach(30, 0);
    Pass().m_isPayGoldPass = false;
    EXPECT_EQ(System().JudgeLastRewardCanPay(true), State::VipLock);
    EXPECT_EQ(System().JudgeLastRewardCanPay(false), State::Ready);
    Pass().m_isPayGoldPass = true;
    Pass().LastPayCardHasPaid_Pay = true;
    EXPECT_EQ(System().JudgeLastRewardCanPay(true), State::AlreadyOpened);
}

TEST_F(BattlePassScreens, ALastGoldRewardOfNoChainPicturesTheSeasonItself) {
    // The season's last gold reward is energy, which belongs to no chain.
    EXPECT_EQ(System().GetPreviewMonsterPrefab(), "Energy");
}

TEST_F(BattlePassScreens, TheChestWidgetDrawsItsObjectAboveTheBoard) {
    const auto chest = Make<Component_NGUI_LeagueChest_Progress>("Component_NGUI_LeagueChest_Progress");
    chest->SetItemIcon("Dreamflower_1");
    ASSERT_TRUE(chest->requestedItemIcon);
    const auto renderers = chest->requestedItemIcon->Object()->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (const Ref<engine::Renderer>& renderer : renderers)
        EXPECT_EQ(renderer->GetSortingLayer().Name(), "Flying Shadows");
}

// The last chance of a month gone by sells each reward as many as its level would have given, not one of each.
TEST_F(BattlePassScreens, TheLastChanceSellsTheRewardsNotReachedWithTheirCounts) {
    Reach(27, 0);
    Pass().m_isPayGoldPass = true;
    Pass().ActivityState_ = BattlePassState::LastEnd;
    const auto pack = UIPanel_BattlePassEndBuy::MakeOffer();
    ASSERT_TRUE(pack);
    std::vector<std::string> gifts;
    for (const GiftReward& gift : pack->Gifts())
        gifts.push_back(gift.name + "," + std::to_string(gift.num));
    EXPECT_THAT(gifts, ElementsAre("Energy,28", "Energy,29", "Energy,30", "Coins,28", "Coins,29", "Coins,30"));
    EXPECT_EQ(pack->PayID(), PremiumCurrencyPackDefinition::GetBattlePassDefinition()->PayID());

    Reach(30, 0);
    EXPECT_FALSE(UIPanel_BattlePassEndBuy::MakeOffer()) << "nothing is left to sell";
}

// Past the last level a step does nothing, so the credit shop takes nothing for one.
TEST_F(BattlePassScreens, TheCreditShopSellsStepsOnlyWhileALevelIsLeft) {
    ConfigService::ConfigInfo.Set("battlepass_shop", Json::Parse(R"({"items": [
        {"icon_index": "1", "type": "gems", "num": "10", "price": "50"}]})"));
    Currencies::SetPremium(120);
    const auto buyFirstSlot = [] {
        const auto shop = Make<UIPanel_BattlePassCreditShop>("UIPanel_BattlePassCreditShop");
        shop->RefreshUI();
        shop->Object()->GetComponentInChildren<UI_BattlePass_CreditShopItem>()->buyButton->Click();
    };

    Reach(30, 0);
    EXPECT_FALSE(UIPanel_BattlePassCreditShop::SellsSteps());
    buyFirstSlot();
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), 120);

    Reach(29, 0);
    buyFirstSlot();
    // The gems are taken with the steps, as the shop goes.
    RunFor(1);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), 70);
}

// Steps bought at the store arrive with the purchase, also when the shop that sold them has gone by then.
TEST_F(BattlePassScreens, StepsBoughtAtTheStoreArriveWithTheirDelivery) {
    ConfigService::ConfigInfo.Set("battlepass_shop", Json::Parse(R"({"items": [
        {"icon_index": "2", "type": "pay", "num": "10", "pay_id": "1703"}]})"));
    const auto pack = PremiumCurrencyPackDefinition::GetPackByPayID(1703);
    ASSERT_TRUE(pack);
    EXPECT_EQ(UIPanel_BattlePassCreditShop::StepsSoldFor(1703), 10);
    Billing::Instance().postProcessPurchase(pack);
    RunFor(3);
    EXPECT_EQ(Pass().GetCurrentLevel(), 2);
    EXPECT_EQ(Pass().GetNextLevelDoneTimes(), 2);
}

// The button on the main panel shows the next level's whole steps until a reward waits, then a full bar and its marker.
TEST_F(BattlePassScreens, TheButtonShowsTheStepsUntilARewardWaits) {
    LoadLevels(12);
    Reach(7, 3);
    for (int level = 1; level <= 7; ++level)
        Pass().ReceiveNormal(level);
    BattlePassSystem::RefreshBattlePassContainer();
    const auto entry = hud::FindEntry(BattlePassHudEntry::kButton).As<BattlePassHudEntry>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->lbl_battlePassProgress->GetText(), "3/12");
    EXPECT_FLOAT_EQ(entry->slider_bp->NormalizedValue(), 0.25f);
    EXPECT_FALSE(entry->battlePass_FinishContainer->IsActive());

    Pass().m_isPayGoldPass = true; // seven gold rewards wait now
    BattlePassSystem::RefreshBattlePassContainer();
    EXPECT_TRUE(entry->battlePass_FinishContainer->IsActive());
    EXPECT_FALSE(entry->battlePass_TaskContainer->IsActive());
    EXPECT_FLOAT_EQ(entry->slider_bp->NormalizedValue(), 1.0f);
}
