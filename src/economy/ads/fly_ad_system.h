#pragma once

#include "economy/ads/fly_ad_data.h"
#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_panel_data_base.h"

class DrawnObject;

// The advert bubbles that drift in with the wind: whether one may appear now, and how many have been watched today in
// each area. The offers and the daily limits are remote settings; an area without them has no bubbles.
class FlyADSystem : public SingletonClass<FlyADSystem> {
public:
    // The wind's spawner asks before each bubble; the level plays no part.
    bool CanShowFlyADNow(int levelIndex = -1);

    // Set by the spawner when a bubble appears.
    engine::DateTimeOffset lastFlyDateTime;

    // These read the offers of an area from the remote configuration, as the player enters it.
    void RefreshGardenData();
    void RefreshEventData();
    void RefreshNormalLevelData();

    // The offers of the area that the player is in: the home, else an event, else an away level.
    Shared<FlyADData> CurrentAreaData() const;

    // One watched bubble advert in that area.
    void OnWatchGardenADCB();
    void OnWatchEventLevelADCB();
    void OnWatchNormalLevelADCB();

    // The records of watches, in the engine's preferences.
    void LoadFlyADData_Garden();
    void LoadFlyADData_Event();
    void LoadFlyADData_NormalLevel(int levelIndex);
    void SaveFlyADData_Garden();
    void SaveFlyADData_Event();
    void SaveFlyADData_NormalLevel(int levelIndex, int count, engine::DateTime lastRefresh);

    int TodayWatchCountInGarden = 0;
    engine::DateTime LastRefreshDateTimeInGarden;
    int TodayWatchCountInEvent = 0;
    engine::DateTime LastRefreshDateTimeInEvent;
    int CurrentDataLevelIndex = -1;
    int TodayWatchCount_InCurrentNormalLevel = 0;
    engine::DateTime LastRefreshDateTime_InCurrentNormalLevel;

private:
    // Whether another watch is allowed today under that record.
    static bool UnderTheLimit(const Shared<FlyADData>& data, int count, engine::DateTime lastRefresh);
    static void CountOne(int& count, engine::DateTime& lastRefresh);
    // The away level being played, or -1.
    static int CurrentLevelIndex();

    Shared<FlyADData> flyADData_InGarden;
    Shared<FlyADData> flyADData_InEvent;
    Shared<FlyADData> flyADData_InNormalLevel;
    bool hasLoadFlyADData_Garden = false;
    bool hasLoadFlyADData_Event = false;
};

// The offer of one such bubble; without one, the offer of an icon.
class UIPanelData_FlyAD : public UIPanelDataBase {
public:
    explicit UIPanelData_FlyAD(Ref<DrawnObject> bubble, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_FlyAD", layer), drawnObject(std::move(bubble)) {}

    Ref<DrawnObject> drawnObject;
};
