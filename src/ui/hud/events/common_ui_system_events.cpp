// The HUD's entries of live events: whether each shows, its icon, its bar and its countdown.

#include "economy/billing/daily_pass.h"
#include "engine/tween/tweens.h"
#include "engine/values/values.h"
#include "game/game.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/events/hud_events.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

using namespace hud;

namespace {

using Entry = Ref<HudEventEntry>;
using Shop = ActivitySystem_EventShop;
using Jigsaw = ActivitySystem_Jigsaw;
using Weekend = ActivitySystem_Weekend;

constexpr int kTierCount = 10;
constexpr int kMaxWeekendEnergy = 50;
constexpr double kSecondsPerWeekendEnergy = 150;
constexpr float kCounterSeconds = 0.5f;

float ShareOf(int count, int whole) {
    return whole > 0 ? static_cast<float>(count) / static_cast<float>(whole) : 0;
}

void ShowEntry(const Entry& entry, bool shown, const std::string& icon) {
    Show(entry, shown);
    if (shown)
        entry->ShowIcon(icon);
}

void ShowPacks(const UIPanel_MainPanel& panel, PackOwner owner) {
    for (const EventPack& pack : PacksOf(owner)) {
        engine::DateTimeOffset end;
        Show(panel.*pack.button, Game::InAHomeArea() && pack.canShow(end));
    }
}

void ShowPointsEvent(const UIPanel_MainPanel& panel, const Entry& entry, const PointsActivity& event, PackOwner owner) {
    ShowEntry(entry, Game::InAHomeArea() && event.IsUnlock() && IsPlaying(event), event.ActivityConfig.EventIconName);
    ShowPacks(panel, owner);
}

// A bar towards the next of ten tiers.
template <class System>
void RefreshTierBar(const Entry& entry, System& event) {
    if (!IsPlaying(event))
        return;
    int tier = 0, points = 0, span = 0;
    event.GetCurrentProgress(tier, points, span, true);
    const bool ready = event.HasRewardCollected();
    entry->SetReady(ready);
    entry->FillTo(ready || event.CurrentLevel >= kTierCount ? 1 : ShareOf(points, span));
}

// A bar towards the next step. `otherReward` tells of something else that makes the entry glow.
template <class System>
void RefreshStepBar(const Entry& entry, bool (System::*canClaim)(int&, int&) const,
                    bool (System::*otherReward)() const = nullptr) {
    const System& event = System::Instance();
    if (!IsLive(event))
        return;
    int current = 0, step = 0;
    const bool claimable = (event.*canClaim)(current, step);
    entry->SetReady(claimable || (otherReward && (event.*otherReward)()));
    entry->FillTo(claimable ? 1 : ShareOf(current, step));
}

void WriteCountdowns(const OpenEvent& schedule, std::initializer_list<Entry> entries) {
    if (!schedule.CurrentOpenEvent)
        return;
    for (const Entry& entry : entries)
        entry->ShowTimeUntil(schedule.CurrentOpenEvent->time_End);
}

void WritePackCountdowns(const UIPanel_MainPanel& panel, PackOwner owner) {
    for (const EventPack& pack : PacksOf(owner)) {
        if (engine::DateTimeOffset end; pack.canShow(end))
            (panel.*pack.button)->ShowTimeUntil(end);
    }
}

void WritePointsCountdowns(const UIPanel_MainPanel& panel, const Entry& entry, const PointsActivity& event,
                           PackOwner owner) {
    if (!IsPlaying(event))
        return;
    WriteCountdowns(event.openEvent, {entry});
    WritePackCountdowns(panel, owner);
}

// The weekend's two packs are offered only on its map.
void ShowWeekendPacks(const UIPanel_MainPanel& panel, bool running) {
    Weekend& weekend = Weekend::Instance();
    const auto show = [&](const Entry& button, auto tryGetPack, const std::string& icon) {
        Shared<PremiumCurrencyPackDefinition> pack;
        engine::DateTimeOffset end;
        const bool offered = running && Game::InAnEventArea() && (weekend.*tryGetPack)(pack, end);
        ShowEntry(button, offered, icon);
        if (offered)
            button->ShowTimeUntil(end);
    };
    show(panel.btn_weekend_pack1, &Weekend::TryGetCurrentMergePack, weekend.Config_Weekend.pack1IconName);
    show(panel.btn_weekend_pack2, &Weekend::TryGetCurrentSpecialPack, weekend.Config_Weekend.pack2IconName);
}

} // namespace

// --- Points events ---

void CommonUISystem::ShowOrHideFindTreasure() {
    if (mainPanel)
        ShowPointsEvent(*mainPanel, mainPanel->matchRushRoot, ActivitySystem_FindTreasure::Instance(),
                        PackOwner::Treasure);
}

void CommonUISystem::RefreshFindTreasureProgress() {
    if (mainPanel)
        RefreshTierBar(mainPanel->matchRushRoot, ActivitySystem_FindTreasure::Instance());
}

void CommonUISystem::ShowOrHideGrapeHarvest() {
    if (mainPanel)
        ShowPointsEvent(*mainPanel, mainPanel->grapeHarvestRoot, ActivitySystem_GrapeHarvest::Instance(),
                        PackOwner::GrapeHarvest);
}

void CommonUISystem::RefreshGrapeHarvestProgress() {
    if (mainPanel)
        RefreshTierBar(mainPanel->grapeHarvestRoot, ActivitySystem_GrapeHarvest::Instance());
}

void CommonUISystem::ShowOrHideMushroom() {
    if (mainPanel)
        ShowPointsEvent(*mainPanel, mainPanel->mushroomRoot, ActivitySystem_Mushroom::Instance(), PackOwner::Mushroom);
}

void CommonUISystem::RefreshMushroomProgress() {
    if (mainPanel)
        RefreshTierBar(mainPanel->mushroomRoot, ActivitySystem_Mushroom::Instance());
}

// --- The event shop and the jigsaw ---

void CommonUISystem::ShowOrHideEventShop() {
    if (!mainPanel)
        return;
    const Shop& shop = Shop::Instance();
    const bool shown = (Game::InAHomeArea() || Game::InAnEventArea()) && shop.IsUnlock() && IsLive(shop);
    engine::DateTimeOffset end;
    ShowEntry(mainPanel->eventShopRoot, shown, "EventIcon_EventShopCoin");
    Show(mainPanel->eventShopTaskRoot, shown);
    ShowEntry(mainPanel->eventShopProgressRoot, shown && shop.CanShowProgressPass(end), "EventIcon_EventShopProgress");
    ShowPacks(*mainPanel, PackOwner::EventShop);
}

void CommonUISystem::RefreshEventShopProgress() {
    if (mainPanel)
        RefreshStepBar(mainPanel->eventShopRoot, &Shop::CanClaimEventShop_PointsReward);
}

void CommonUISystem::RefreshEventShopTaskProgress() {
    if (mainPanel)
        RefreshStepBar(mainPanel->eventShopTaskRoot, &Shop::CanClaimEventShopTask_PointsReward,
                       &Shop::CanClaimEventShopTask_Task);
}

void CommonUISystem::RefreshEventShopProgressTaskProgress() {
    if (mainPanel)
        RefreshStepBar(mainPanel->eventShopProgressRoot, &Shop::CanClaimEventShopProgressTask);
}

void CommonUISystem::ShowOrHideJigsaw() {
    if (!mainPanel)
        return;
    const bool shown = Game::InAHomeArea() && Jigsaw::Instance().IsUnlock() && IsLive(Jigsaw::Instance());
    Show(mainPanel->jigsawRoot, shown);
    Show(mainPanel->jigsawTaskRoot, shown);
    ShowPacks(*mainPanel, PackOwner::Jigsaw);
}

void CommonUISystem::RefreshJigsawProgress() {
    if (mainPanel && Jigsaw::Instance().IsUnlock())
        RefreshStepBar(mainPanel->jigsawRoot, &Jigsaw::CanClaim, &Jigsaw::CanUnlock);
}

void CommonUISystem::RefreshJigsawTaskProgress() {
    if (mainPanel)
        RefreshStepBar(mainPanel->jigsawTaskRoot, &Jigsaw::CanClaimJigsawTask_PointsReward,
                       &Jigsaw::CanClaimJigsawTask_Task);
}

// --- The weekend ---

void CommonUISystem::ShowOrHideWeekend() {
    if (!mainPanel)
        return;
    const UIPanel_MainPanel& panel = *mainPanel;
    const auto& config = Weekend::Instance().Config_Weekend;
    const bool running = IsLive(Weekend::Instance()) && Weekend::Instance().IsUnlock();
    const bool atHome = Game::InAHomeArea();
    const bool onMap = Game::InAnEventArea();

    ShowEntry(panel.weekendRoot, running && (atHome || onMap), config.EventIconName);
    Show(panel.tomatoTaskRoot, running && atHome);
    Show(panel.btn_Weekend_Exit, running && (onMap ? !config.Match3 : !atHome && !Game::InPassLevel()));
    Show(panel.btn_WeenEndExitToHome, running && onMap && config.Match3);
    Show(panel.coinsSliderRoot, !onMap);
    Show(panel.weekendEnergySliderRoot, onMap && (!running || !config.energyShopUI.empty()));
    ShowWeekendPacks(panel, running);
    if (!running)
        return;

    Show(panel.Match3BtnGO, onMap ? config.Match3 : atHome);
    if (atHome || (onMap && config.ID == "Sidejob1"))
        Show(panel.weekend1PhotoDeskRoot, onMap);
}

void CommonUISystem::RefreshWeekendProgress() {
    if (mainPanel)
        RefreshTierBar(mainPanel->weekendRoot, Weekend::Instance());
}

void CommonUISystem::RefreshTomatoTaskProgress() {
    if (mainPanel)
        RefreshStepBar(mainPanel->tomatoTaskRoot, &Weekend::CanClaimTomatoTask_PointsReward);
}

void CommonUISystem::UpdateWeekendEnergy(int targetEnergy, int maxEnergy) {
    if (currentTurnWeekEndTargetEnergy != targetEnergy && !PauseWeekEndEnergyTweener)
        RunWeekendCounter(targetEnergy, maxEnergy);
}

void CommonUISystem::RunWeekendEnergyTweener(int targetEnergy) {
    RunWeekendCounter(targetEnergy, kMaxWeekendEnergy);
}

void CommonUISystem::RunWeekendCounter(int targetEnergy, int maxEnergy) {
    if (!mainPanel)
        return;
    weekEndEnergyTweener.Kill();
    currentTurnWeekEndTargetEnergy = targetEnergy;
    const auto show = [this, maxEnergy, label = mainPanel->t_Weekend_Energy](float energy) {
        currentWeekEndDisplayedEnergy = static_cast<int>(std::lround(energy));
        Write(label, engine::Format("{0}/{1}", currentWeekEndDisplayedEnergy, maxEnergy));
    };
    const auto from = static_cast<float>(currentWeekEndDisplayedEnergy);
    show(from);
    weekEndEnergyTweener =
        engine::Tweens::Value(Ref<CommonUISystem>(this), from, static_cast<float>(targetEnergy), kCounterSeconds, show)
            .SetEase(engine::Ease::OutCubic);
}

// --- Countdowns ---

void CommonUISystem::UpdatePerSecond_Activity() {
    if (!mainPanel)
        return;
    const UIPanel_MainPanel& panel = *mainPanel;
    WritePointsCountdowns(panel, panel.matchRushRoot, ActivitySystem_FindTreasure::Instance(), PackOwner::Treasure);
    WritePointsCountdowns(panel, panel.grapeHarvestRoot, ActivitySystem_GrapeHarvest::Instance(),
                          PackOwner::GrapeHarvest);
    WritePointsCountdowns(panel, panel.mushroomRoot, ActivitySystem_Mushroom::Instance(), PackOwner::Mushroom);
    if (IsLive(Weekend::Instance()))
        UpdateWeekendPerSecond();

    if (const Shop& shop = Shop::Instance(); IsLive(shop)) {
        WriteCountdowns(shop.openEvent, {panel.eventShopRoot, panel.eventShopTaskRoot});
        if (engine::DateTimeOffset end; shop.CanShowProgressPass(end))
            panel.eventShopProgressRoot->ShowTimeUntil(end);
        else
            Show(panel.eventShopProgressRoot, false);
        // Its packs open and close by the day of the run.
        ShowPacks(panel, PackOwner::EventShop);
        WritePackCountdowns(panel, PackOwner::EventShop);
    }
    if (const Jigsaw& jigsaw = Jigsaw::Instance(); IsLive(jigsaw)) {
        WriteCountdowns(jigsaw.openEvent, {panel.jigsawRoot, panel.jigsawTaskRoot});
        WritePackCountdowns(panel, PackOwner::Jigsaw);
    }
    if (const Shared<DailyPass> card = DailyPass::Instance(); card && card->CollectedToday())
        Write(panel.MonthlyCardNextClaimTimeText, TimeUntilMidnight());
}

void CommonUISystem::UpdateWeekendPerSecond() {
    const UIPanel_MainPanel& panel = *mainPanel;
    Weekend& weekend = Weekend::Instance();
    WriteCountdowns(weekend.openEvent, {panel.weekendRoot, panel.tomatoTaskRoot});

    weekend.RefreshEnergyResume();
    const int energy = weekend.CurrentEnergy();
    UpdateWeekendEnergy(energy, kMaxWeekendEnergy);
    panel.slider_Weekend_Energy->SetValue(ShareOf(energy, kMaxWeekendEnergy));
    Show(panel.weekendEnergyCountDownRoot, energy < kMaxWeekendEnergy);
    if (energy < kMaxWeekendEnergy)
        Write(panel.t_Weekend_Energy_CountDown,
              TimeUntil(weekend.Data_Weekend.energy_StartCountDown.AddSeconds(kSecondsPerWeekendEnergy)));
    ShowWeekendPacks(panel, true);
}
