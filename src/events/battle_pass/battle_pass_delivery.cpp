// The battle pass's rows of the purchase delivery: its last-card offers and its last chance, which look at every pack,
// its passes, and the steps that its credit shop sells at the store.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/panels/battle_pass_purchase_panels.h"
#include "ui/framework/ui_system.h"

namespace {

using delivery::Pack, delivery::Stage;

bool IsStepsPack(const Pack& def) {
    return def->SaveID == UIPanel_BattlePassCreditShop::kStepsPack;
}

bool IsPassPack(const Pack& def) {
    return def->IsBattlePassPayID() || IsStepsPack(def);
}

Task<> BuyLastCardPay(Pack) {
    BattlePassActivity::Instance().BuyLastCardPayCB();
    co_return;
}

Task<> BuyLastCardNormal(Pack) {
    BattlePassActivity::Instance().BuyLastCardNormalCB();
    co_return;
}

// The last chance of a month gone by ends that month's pass when it is paid for, and not only as its panel closes,
// which a kill may never reach: the next start would offer the same rewards for sale again. An order that a kill kept
// from being stored is delivered at the next start, where the offer may already be up again: it is taken away, and
// its close leads on to the new season as it does after a purchase.
Task<> BuyLastChance(Pack) {
    BattlePassActivity& pass = BattlePassActivity::Instance();
    if (pass.ActivityState_ != BattlePassState::LastEnd)
        co_return;
    pass.ResetDataAfterShowLast();
    UISystem::Instance().HideUI(UIPanel_BattlePassEndBuy::kName);
}

// The steps that the credit shop sells for this pack are added when it is paid for, with or without the shop. What
// comes once the season is over is kept for the next.
Task<> BuyPass(Pack def) {
    BattlePassActivity& pass = BattlePassActivity::Instance();
    if (IsStepsPack(def)) {
        if (pass.GiveBoughtSteps(UIPanel_BattlePassCreditShop::StepsSoldFor(def->PayID())))
            pass.RefreshOpenPanel();
        co_return;
    }
    if (!pass.GiveGoldPass(def->IsPremiumBattlePassPayID()))
        co_return;
    pass.RefreshOpenPanel();
    BattlePassSystem::ScrollToCurrentLevel();
}

[[maybe_unused]] const bool kRows[] = {
    delivery::AddRow({1, Stage::Offer, "battle pass last card, paid",
                      [](const Pack& def) { return def->IsBattlePassLastPayOffer_Pay(); }, BuyLastCardPay}),
    delivery::AddRow({2, Stage::Offer, "battle pass last card",
                      [](const Pack& def) { return def->IsBattlePassLastPayOffer_Normal(); }, BuyLastCardNormal}),
    delivery::AddRow({6, Stage::Offer, "battle pass last chance",
                      [](const Pack& def) { return def->SaveID == UIPanel_BattlePassEndBuy::kSaveID; }, BuyLastChance}),
    delivery::AddRow({8, Stage::Route, "battle pass", IsPassPack, BuyPass}),
};

} // namespace
