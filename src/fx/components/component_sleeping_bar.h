#pragma once

#include "engine/prelude.h"

class Component_MonsterHome;

// The button on a house's sleep bar that wakes a sleeper for an advert. It shows only while an advert is ready.
class Component_SleepingBar : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowRewardBtn(const Ref<Component_MonsterHome>& home) { showingForHome = home; }
    // Hooks of the advert's way, which change nothing: the button keeps itself up to date.
    void ShowRewardedVideoButton(const Ref<Component_MonsterHome>& /*home*/) {}
    void WatchRewardedVideoConfirmed() {}
    void WatchRewardedVideoCancelled() {}
    void HideRewardedVideoButton() { ShowButton(false); }
    void RefreshShowState();
    void OnRewardedButtonClicked();

    // What a watched advert gives.
    static void WakeOneSleeper(const Ref<Component_MonsterHome>& home);

    Ref<Component_MonsterHome> showingForHome;

private:
    static constexpr float kSecondsBetweenChecks = 30;

    void OnEnabled() override { m_secondsSinceCheck = kSecondsBetweenChecks; }
    void Update() override;
    void ShowButton(bool show);

    Ref<SceneObject> rewardedVideoButton;
    float m_secondsSinceCheck = kSecondsBetweenChecks;
};
