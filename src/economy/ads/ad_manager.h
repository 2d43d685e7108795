#pragma once

#include "economy/ads/ad_tag.h"
#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_panel_data_base.h"

// Plays rewarded adverts, and counts them.
class AdManager : public SingletonClass<AdManager> {
public:
    // Whether one is ready.
    bool CanShowAD_Normal() const;
    // `completedCB` runs only when it was watched to the end.
    void PlayAd(ADTag adTag, std::function<void()> completedCB, bool useInterval = false, const std::string& adKey = {},
                bool recordWatchTimes = false);
    int TryGetDayWatchTimes(const std::string& adKey) const;

    // The HUD offers no advert of its own.
    bool MeetsCriteriaForShowingAd() const { return false; }
    void TryShowRewardedAd(const Ref<SceneObject>& /*reward1*/, const Ref<SceneObject>& /*reward2*/) {}
    static inline bool EnableUserLayer = true;
    static inline engine::DateTime LastDateTimeEnterHomeShowGiftPack;

    // The time of the last advert under a key.
    bool TryGetLastWatchDateTime(const std::string& adKey, engine::DateTime& lastTime) const;
    bool JustifyCanWatchADNow_ByServerTime(const std::string& adKey, engine::TimeSpan interval,
                                           engine::DateTime serverUtc) const;
    void SaveAD_DateTime_ByServerTime(const std::string& adKey, engine::DateTime serverTime);
};

// Asks the player whether to watch an advert.
class UIPanelData_AD : public UIPanelDataBase {
public:
    using Action = std::function<void()>;

    UIPanelData_AD(std::string title, std::string text, ADTag tag, bool useInterval, std::string key,
                   bool countsWatches, Action onWatched, Action onCancel)
        : UIPanelDataBase("UIPanel_AdConfirm"),
          titleStr(std::move(title)),
          DescStr(std::move(text)),
          adTag(tag),
          useIntervel(useInterval),
          adKey(std::move(key)),
          recordWatchTimes(countsWatches),
          clickPlayBtnCB(std::move(onWatched)),
          clickCancelBtnCB(std::move(onCancel)) {}

    std::string titleStr;
    std::string DescStr;
    ADTag adTag;
    bool useIntervel;
    std::string adKey;
    bool recordWatchTimes;
    Action clickPlayBtnCB;
    Action clickCancelBtnCB;
};
