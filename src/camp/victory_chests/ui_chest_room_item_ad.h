#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

class Component_Overlay_DrawnObjectIcon;

// The chest room's card for the day's free chest, which three adverts open. All cards show the same day.
class UI_ChestRoom_Item_AD : public Component {
public:
    static constexpr int watchADDelayTimes = 20; // seconds from one advert to the next
    static constexpr int oneDayWatchADTimes = 3;
    static constexpr auto PlayerPref_ChestRoom_ADChest_Record = "PlayerPref_ChestRoom_ADChest_Record";

    void Describe(Fields& fields) override;
    // From 1 to 4 and from 1 to 3; otherwise an error and no name.
    static std::string GetPrefabName(int leftIndex, int rightIndex);

    // Whether the day has been read from the store.
    static inline bool isInitData = false;

private:
    void OnEnabled() override;
    void Update() override;

    static void LoadData();
    static void SaveData();
    static void BeginNewDay();
    static std::string GetRandomReward();
    static bool HasWaitedLongEnough();

    void OnTimeKnown();
    void FobidUI();
    Task<> SetItemInfo();
    void RefreshADCardState();
    void ShowChest(bool isThere) const;
    void ShowButton(bool shown, const char* term) const;
    void SetSlider(int watchTimes) const;
    void CountDownTo(engine::DateTime end, bool toNextDay);

    void ClickWatchAD();
    void ClickDrawnObject();
    Task<> TryGiveRewardOrRefresh();

    static inline engine::DateTime lastRefreshDateTime;
    static inline bool todayIsCollected = false;
    static inline int todayWatchTimes = 0;
    static inline std::string todayPrefabName;

    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> countDownContainer;
    Ref<engine::Text> countLabel;
    Ref<SceneObject> watchADBtn;
    Ref<engine::Text> watchADBtnLabel;
    Ref<SceneObject> emptyIcon;
    Ref<SceneObject> refreshContainer;
    Ref<engine::Text> refreshBtnLabel;
    Ref<engine::Slider> slider_Progress;
    Ref<engine::Text> progressLabel;
    Ref<SceneObject> effectLight;

    bool getTime = false; // the server's time was known
    bool startCountDown = false;
    bool isRefreshCountDown = false; // to the next day rather than the next advert
    float countDownTimer = 1;
    engine::DateTime endDateTime;
};
