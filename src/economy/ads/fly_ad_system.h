#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_panel_data_base.h"

class DrawnObject;

// The advert bubbles that drift in with the wind.
class FlyADSystem : public SingletonClass<FlyADSystem> {
public:
    bool CanShowFlyADNow(int levelIndex = -1);

    engine::DateTimeOffset lastFlyDateTime;

    // These read the rewards of an area from the remote configuration.
    void RefreshGardenData();
    void RefreshEventData();
    void RefreshNormalLevelData();
};

// The offer of one such bubble.
class UIPanelData_FlyAD : public UIPanelDataBase {
public:
    explicit UIPanelData_FlyAD(Ref<DrawnObject> bubble, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_FlyAD", layer), drawnObject(std::move(bubble)) {}

    Ref<DrawnObject> drawnObject;
};
