// The HUD's operations on the entries of live events. Each event lays out its own entry (hud_entry.h); these hand
// off to it by the name of its button.

#include "economy/billing/daily_pass.h"
#include "engine/tween/tweens.h"
#include "engine/values/values.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

using namespace hud;

namespace {

// Only RunWeekendEnergyTweener counts against this figure; UpdateWeekendEnergy has its maximum
// from the caller. It is just the number after the slash and limits nothing: a target of 60 would
// read 60/50.
constexpr int kMaxWeekendEnergy = 50;
constexpr float kCounterSeconds = 0.5f;

} // namespace

// clang-format off
void CommonUISystem::ShowOrHideFindTreasure() { ShowOrHideEntry("matchRushRoot"); }
// The string picks the entry, so it has to match the button's name exactly, and the compiler can't
// check it.
void CommonUISystem::RefreshFindTreasureProgress() { RefreshEntry("matchRushRoot"); }
void CommonUISystem::ShowOrHideGrapeHarvest() { ShowOrHideEntry("grapeHarvestRoot"); }
void CommonUISystem::RefreshGrapeHarvestProgress() { RefreshEntry("grapeHarvestRoot"); }
void CommonUISystem::ShowOrHideMushroom() { ShowOrHideEntry("mushroomRoot"); }
void CommonUISystem::RefreshMushroomProgress() { RefreshEntry("mushroomRoot"); }
void CommonUISystem::ShowOrHideEventShop() { ShowOrHideEntry("eventShopRoot"); }
void CommonUISystem::RefreshEventShopProgress() { RefreshEntry("eventShopRoot"); }
void CommonUISystem::RefreshEventShopTaskProgress() { RefreshEntry("eventShopTaskRoot"); }
void CommonUISystem::RefreshEventShopProgressTaskProgress() { RefreshEntry("eventShopProgressRoot"); }
void CommonUISystem::ShowOrHideJigsaw() { ShowOrHideEntry("jigsawRoot"); }
void CommonUISystem::RefreshJigsawProgress() { RefreshEntry("jigsawRoot"); }
void CommonUISystem::RefreshJigsawTaskProgress() { RefreshEntry("jigsawTaskRoot"); }
void CommonUISystem::ShowOrHideWeekend() { ShowOrHideEntry("weekendRoot"); }
void CommonUISystem::RefreshWeekendProgress() { RefreshEntry("weekendRoot"); }
void CommonUISystem::RefreshTomatoTaskProgress() { RefreshEntry("tomatoTaskRoot"); }
// clang-format on

// --- The weekend's energy counter ---

void CommonUISystem::UpdateWeekendEnergy(int targetEnergy, int maxEnergy) {
    // A target already being counted to is left to run on, as starting again would begin its half
    // second anew. While the pause flag is set nothing is recorded, so the same target still gets
    // through once the flag is cleared.
    if (currentTurnWeekEndTargetEnergy != targetEnergy && !PauseWeekEndEnergyTweener)
        RunWeekendCounter(targetEnergy, maxEnergy);
}

// Unlike UpdateWeekendEnergy this counts even while paused, and again for a target that was
// already set.
void CommonUISystem::RunWeekendEnergyTweener(int targetEnergy) {
    RunWeekendCounter(targetEnergy, kMaxWeekendEnergy);
}

void CommonUISystem::RunWeekendCounter(int targetEnergy, int maxEnergy) {
    if (!mainPanel)
        return;
    // The earlier count goes first, since both would write the same field and label.
    weekEndEnergyTweener.Kill();
    currentTurnWeekEndTargetEnergy = targetEnergy;
    const auto show = [this, maxEnergy, label = mainPanel->t_Weekend_Energy](float energy) {
        // The rounded number on show is kept, so that a count cut short goes on from there:
        // stopped at 14.6 it shows 15, and the next starts at 15.
        currentWeekEndDisplayedEnergy = static_cast<int>(std::lround(energy));
        Write(label, engine::Format("{0}/{1}", currentWeekEndDisplayedEnergy, maxEnergy));
    };
    const auto from = static_cast<float>(currentWeekEndDisplayedEnergy);
    // Written at once, so that a changed maximum shows without waiting for the tween's first step.
    show(from);
    weekEndEnergyTweener =
        engine::Tweens::Value(Ref<CommonUISystem>(this), from, static_cast<float>(targetEnergy), kCounterSeconds, show)
            .SetEase(engine::Ease::OutCubic);
}

// --- Countdowns ---

void CommonUISystem::UpdatePerSecond_Activity() {
    if (!mainPanel)
        return;
    TickEntries(Tick::WithEvents);
    if (const Shared<DailyPass> card = DailyPass::Instance(); card && card->CollectedToday())
        WriteTimeUntilMidnight(mainPanel->MonthlyCardNextClaimTimeText);
}
