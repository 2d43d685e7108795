/*
 * Keeps the player's one gem card in a static pointer and pays out its daily gems. A card starts
 * from a bought pack, a service grant or saved data. Each collection first subtracts the days
 * missed since the last update, then spends one day. Missed days are worked out from
 * m_lastUpdatedTime when the card is asked for, not by a timer, so code that changes the day count
 * must keep that time in step.
 */
#include "economy/billing/daily_pass.h"

#include "core/globals/globals.h"
#include "core/time/clocks.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "platform/common/event_manager.h"
#include "services/analytics/econ_types.h"
#include "services/save/progress_records.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/ui_panel_rewards_panel.h"

const StoredFlag DailyPass::EnabledKey{"_daily_pass_enabled"};

// --- Buying and collecting ---

Shared<DailyPass> DailyPass::Started(int gemsPerDay, int days) {
    auto card = MakeShared<DailyPass>();
    card->m_gemsPerDay = gemsPerDay;
    card->m_totalDaysStartedWith = card->m_daysLeftToCollect = days;
    card->m_creationTime = card->m_lastUpdatedTime = QzDate::UtcNow();
    return card;
}

void DailyPass::NewDailyPassPurchased(const PremiumCurrencyPackDefinition& def) {
    if (instance && instance->m_daysLeftToCollect > 0)
        return;
    instance = Started(def.NumberOfGems, def.SubscriptionDays);
}

// The count is tested first because a new card has no real collection time yet, only the default
// value.
bool DailyPass::CollectedToday() const {
    return m_daysCollected > 0 && Globals::IsToday(m_lastCollectedTime);
}

// Asking can drop the card: one with no days left is forgotten here unless it was collected today.
// The missed days are only calculated for this test; UpdateMissedDays is what stores them.
Shared<DailyPass> DailyPass::Instance() {
    if (instance && !instance->CollectedToday() && instance->DaysLeftAfterMissedDays() < 1)
        instance = nullptr;
    return instance;
}

bool DailyPass::HasGemsToCollectToday() {
    const Shared<DailyPass> card = Instance();
    if (!card || card->CollectedToday())
        return false;
    card->UpdateMissedDays();
    return card->m_daysLeftToCollect > 0;
}

// Yesterday's update means nothing was missed, and today is still open, hence the minus one. With
// 10 days left and an update 3 days ago, 2 days were missed and 8 remain.
int DailyPass::DaysLeftAfterMissedDays() const {
    const int days = Globals::DaysAgo(m_lastUpdatedTime);
    return days < 2 ? m_daysLeftToCollect : std::max(0, m_daysLeftToCollect - (days - 1));
}

void DailyPass::UpdateMissedDays() {
    if (Globals::DaysAgo(m_lastUpdatedTime) < 2)
        return;
    m_daysLeftToCollect = DaysLeftAfterMissedDays();
    // Moving the time forward keeps the same missed days from being subtracted again on the next
    // call.
    m_lastUpdatedTime = QzDate::UtcNow();
    RefreshHudDays();
}

// The check goes through the static instance while the changes below go to this object, so call it
// on the current card. A second call on the same day gives nothing.
void DailyPass::TryGiveTodaysGems() {
    if (!HasGemsToCollectToday())
        return;
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_CollectDailyGems);
    Currencies::Credit(CurrencyID::Premium, m_gemsPerDay, EnumEconEarnType::DAILY);
    VibrateSystem::PlayImpact();
    // These two move together: DaysMissed is the total minus both, so changing one alone would
    // show up as a missed day.
    ++m_daysCollected;
    --m_daysLeftToCollect;
    RefreshHudDays();
    m_lastCollectedTime = m_lastUpdatedTime = QzDate::UtcNow();
    // A card worth 0 gems still uses up its day, but shows no panel.
    if (m_gemsPerDay > 0) {
        const Wording tip = Wording::Made([] {
            return ScriptLocalization::Get("Dialogs/DailyPassClaimed") +
                   ScriptLocalization::Get("Dialogs/DailyPassCollect_ComeBack");
        });
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_RewardsPanel>(m_gemsPerDay, std::vector<GiftReward>(), "",
                                                                         tip, "", UIShowLayer::Popup));
    }
}

void DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems() {
    const Shared<DailyPass> card = Instance(); // held, since a used-up card is forgotten while it is asked
    if (!card)
        return;
    card->TryGiveTodaysGems();
    PremiumShopSystem::Instance().RefreshShowMainPanelTip();
}

void DailyPass::CRM_CreditDailyGemPack() {
    Shared<PremiumCurrencyPackDefinition> month;
    for (const auto& pack : PremiumCurrencyPackDefinition::Definitions()) {
        if (pack->SubscriptionDays == 30) {
            month = pack;
            break;
        }
    }
    if (!month)
        return;
    if (instance) {
        // The sum uses the days the card started with, not those left. A 30-day card reaches 60
        // and restarts as a full 60-day one; a 7-day card with 4 left becomes 37 in total with 34
        // left.
        const int total = instance->m_totalDaysStartedWith + month->SubscriptionDays;
        if (total >= 60) {
            instance->m_daysLeftToCollect = instance->m_totalDaysStartedWith = 60;
            instance->m_daysCollected = 0;
        } else {
            instance->m_totalDaysStartedWith = total;
            instance->m_daysLeftToCollect += month->SubscriptionDays;
        }
    } else {
        instance = Started(month->NumberOfGems, month->SubscriptionDays);
    }
    const Shared<DailyPass> card = instance;
    card->TryGiveTodaysGems();
}

void DailyPass::RefreshHudDays() {
    if (const auto hud = CommonUISystem::Instance(); hud && hud->mainPanel)
        hud->mainPanel->RefreshMonthlyCardDaysLeft();
}

// --- The feature's first showing ---

bool DailyPass::IsDailyPassEnabled() {
    return EnabledKey.Get(false);
}

void DailyPass::EnableDailyPass() {
    if (IsDailyPassEnabled())
        return;
    // Set before the event, so a handler that calls EnableDailyPass again returns early instead of
    // raising it twice.
    EnabledKey.Set(true);
    EventManager::ExecuteEvent("JustOpenDailyPass");
}

// --- Saving ---

Shared<SaveData_DailyPass> DailyPass::GetSaveDataObject() {
    if (!instance || instance->m_daysLeftToCollect < 1)
        return nullptr;
    auto data = MakeShared<SaveData_DailyPass>();
    data->GemsPerDay = instance->m_gemsPerDay;
    data->TotalDaysStartedWith = instance->m_totalDaysStartedWith;
    data->DaysCollected = instance->m_daysCollected;
    data->DaysLeftToCollect = instance->m_daysLeftToCollect;
    data->CreationTime = instance->m_creationTime;
    data->LastCollectedTime = instance->m_lastCollectedTime;
    data->LastUpdatedTime = instance->m_lastUpdatedTime;
    return data;
}

void DailyPass::InitFromSaveData(const Shared<SaveData_DailyPass>& data) {
    if (!data) {
        instance = nullptr;
        return;
    }
    auto card = MakeShared<DailyPass>();
    card->m_gemsPerDay = data->GemsPerDay;
    card->m_totalDaysStartedWith = data->TotalDaysStartedWith;
    card->m_daysCollected = data->DaysCollected;
    card->m_daysLeftToCollect = data->DaysLeftToCollect;
    card->m_creationTime = data->CreationTime;
    card->m_lastCollectedTime = data->LastCollectedTime;
    card->m_lastUpdatedTime = data->LastUpdatedTime;
    instance = card;
    // Days missed while the game was closed are counted on load, and a card they use up is
    // dropped.
    card->UpdateMissedDays();
    if (card->m_daysLeftToCollect < 1)
        instance = nullptr;
}

void DailyPass::Debug_SetDaysLeft(int numDaysLeft) {
    if (instance)
        instance->m_daysLeftToCollect = numDaysLeft;
}

// Only the collection time moves back; the day already spent is not returned, so a card with none
// left still gives nothing.
void DailyPass::Debug_SetTodayAsNotCollected() {
    if (instance && instance->CollectedToday())
        instance->m_lastCollectedTime = QzDate::UtcNow() - engine::TimeSpan::FromDays(1);
}
