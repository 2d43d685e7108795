#pragma once

#include "engine/canvas/ui.h"
#include "services/module/timer_service.h"
#include "ui/hud/hud_entry.h"

struct BundleData;
class Component_Overlay_DrawnObjectIcon;
class DrawnObject;
class MatchObjectDefinition;

// The HUD's button of the baby elves' pack: hidden until the camp is strong enough and the offer is on, it starts the
// offer's three days on its first showing and opens the offer, and shows the time left until it ends or is bought.
class Component_NGUI_ManualTimedOffer : public HudEntry {
public:
    static constexpr auto kBundleId = "baby_dragons_2";
    static constexpr int kDragonPowerNeeded = 13;

    void Describe(Fields& fields) override;
    void ShowOrHide(bool mayShow) override;
    void EverySecond() override;
    void Tap() override { OnButtonClicked(); }

    // Finds the offer, starts it the first time and shows the button while it runs.
    void CheckForActiveBundles();
    void OnButtonClicked();
    void StopTimerForCurrentBundle();
    static bool IsReadyToShowTimedBundlePopup();
    // Whether a bundle unlocked by winning that level may be offered.
    static bool IsTimedBundleAvailable(const std::string& bundleId, const std::string& bundleUnlockLevel);
    void TimerListener(const std::string& timerId, double duration, double remaining,
                       Harrowick::Garden::EnumTimerStatus status);

    bool Active() const { return _bundleActive; }

private:
    void Update() override;
    void ShowTimeLeft(double seconds);

    Ref<engine::Text> CountdownLabel;
    Shared<BundleData> currentBundle;
    bool _bundleActive = false;
};

// One step of an object chain: its icon, or a lock while it is undiscovered, an arrow at the step the player is on,
// an arrow to the next, and its name.
class Component_ChainItem : public engine::Component {
public:
    void Describe(Fields& fields) override;
    Task<> Info(Shared<MatchObjectDefinition> def, bool isNow, bool isLast);
    Ref<SceneObject> GetTweenTrans() const;

private:
    Ref<Component_Overlay_DrawnObjectIcon> icon;
    Ref<SceneObject> nextArrow, nowArrow, lockObj;
    Ref<engine::Text> text;
    Ref<DrawnObject> drawnObject;
};

// Holds the hint of a free draw.
class Component_NGUI_GachaFree : public engine::Component {
public:
    void Describe(Fields& fields) override { fields.Add("GachaFreeUIContainer", GachaFreeUIContainer); }

    Ref<SceneObject> GachaFreeUIContainer;
};
