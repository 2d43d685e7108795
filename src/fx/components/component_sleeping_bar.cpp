/*
 * Offers an advert in return for waking one sleeper. Update polls the advert manager at intervals
 * and switches the button; a click opens a panel and hands it a reward callback, which ends in the
 * static WakeOneSleeper.
 */
#include "fx/components/component_sleeping_bar.h"

#include "economy/ads/ad_manager.h"
#include "game/game.h"
#include "game/qz_player.h"
#include "garden/creatures/component_monster_home.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(Component_SleepingBar);

void Component_SleepingBar::Describe(Fields& fields) {
    fields.Add("rewardedVideoButton", rewardedVideoButton);
    fields.Handler("OnRewardedButtonClicked", this, &Component_SleepingBar::OnRewardedButtonClicked);
}

void Component_SleepingBar::Update() {
    m_secondsSinceCheck += Time::Delta();
    // OnEnabled fills the counter to the limit, so the first Update after enabling checks at once.
    if (m_secondsSinceCheck < kSecondsBetweenChecks)
        return;
    m_secondsSinceCheck = 0;
    ShowButton(AdManager::Instance().CanShowAD_Normal());
}

void Component_SleepingBar::ShowButton(bool show) {
    if (rewardedVideoButton)
        rewardedVideoButton->SetActive(show);
}

void Component_SleepingBar::RefreshShowState() {
    ShowButton(showingForHome && AdManager::Instance().CanShowAD_Normal());
}

void Component_SleepingBar::OnRewardedButtonClicked() {
    // The last poll may be nearly 30 seconds old, so readiness is tested again before the panel
    // opens.
    if (!showingForHome || !AdManager::Instance().CanShowAD_Normal())
        return HideRewardedVideoButton();
    const Wording title = Wording::Term("Script/RV_Wake_GetDialog_Header");
    // The bar may be gone by the end of the advert. The elf wakes as soon as it has been watched; the news shows once
    // it has been closed.
    const auto reward = [home = showingForHome, title] {
        // The panels close even if the home has gone in the meantime; only the waking and the news
        // need it.
        UISystem::Instance().CloseAllUI();
        if (!home)
            return;
        WakeOneSleeper(home);
        AdManager::Instance().AfterAdvertClosed(
            [title] { Toast::Instance().ShowTip(title.Text(), InfoTextColorID::Green); });
    };
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_AD>(title, Wording::Term("SceneUI/AD/AwakeElf/Desc"),
                                                           ADTag::WakeUpElf, false, "", false, reward, UIAction()));
}

void Component_SleepingBar::WakeOneSleeper(const Ref<Component_MonsterHome>& home) {
    // Only a monster picked here raises the player's count. Without one, the home is asked to wake
    // a single sleeper itself, and the meter is refreshed either way.
    if (const Ref<Monster> best = home->GetBestMonster()) {
        home->ForceWakeUpDragon(best);
        Game::Instance()->player->IncrementRvDragonSleepCount();
    } else {
        home->Wake_N_Sleepers(1, 0);
    }
    home->UpdateProgressMeterPresence();
}
