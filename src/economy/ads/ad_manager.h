#pragma once

#include "economy/ads/ad_tag.h"
#include "engine/values/date_time.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/common/singleton.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_panel_data_base.h"

class RewardItem;

// An advert that was asked for while none was ready, kept so that a feature can offer it again once one is.
// `reward` is a reward list in its text form ("name,count;name,count").
struct ADFailLoadEvent {
    ADTag tag = ADTag::Default;
    std::string reward;
    std::string para;
};

// The one way to a rewarded advert. A feature asks under a tag; the host shows the advert, and only when it reports
// that it was watched to the end does the caller's completion run. The manager grants nothing itself. It also keeps,
// under the caller's key, when adverts were last watched and how many, from which features build cool-downs and
// daily limits.
class AdManager : public SingletonClass<AdManager> {
public:
    using Action = std::function<void()>;

    // --- Asking for an advert ---

    // Whether one is ready; every advert button shows only while it is.
    bool HasRewardAd() const;
    bool CanShowAD_Normal() const { return HasRewardAd(); }
    // The red toast that says no advert is ready yet, as every advert button says it.
    static void TellNoAdvert();
    // `completedCB` runs only when it was watched to the end. With `recordWatchTimes` the watch is counted under
    // `adKey`, else with `useInterval` only its time is kept.
    void PlayAd(ADTag adTag, Action completedCB, bool useInterval = false, const std::string& adKey = {},
                bool recordWatchTimes = false);
    // The same, but a request that finds no advert ready is kept as the failed request, with its reward and parameter.
    void PlayAd(ADTag adTag, const std::string& reward, const std::string& para, Action completedCB, bool useInterval,
                const std::string& adKey, bool recordWatchTimes, const Action& endCB = {});
    // Runs the action once the host has closed the rewarded advert asked for last, or at once when none is up: the
    // reward of an advert watched to the end shows once the player is back in the game, not under the advert's card,
    // whose countdown ends before it is closed.
    void AfterAdvertClosed(Action action);
    // Whether the rewarded advert asked for last is still on the screen.
    bool AdvertUp() const;
    void PlayFullAd(ADTag adTag);
    // What every watched advert does besides its caller's completion.
    static void OnPlayAdRewardEvent(Qelm::PlatformSdk::AdEventType adEventType, int rewardId);

    // --- What has been watched, under a caller's key ---

    // False, with 1971-01-01, when nothing was ever watched under it.
    bool TryGetLastWatchDateTime(const std::string& adKey, engine::DateTime& lastTime);
    // On the calendar day of the last watch; 0 once that day has passed.
    int TryGetDayWatchTimes(const std::string& adKey);
    int TryGetTotalWatchTimes(const std::string& adKey);

    bool JustifyCanWatchADNow(const std::string& adKey, engine::TimeSpan interval);
    bool JustifyCanWatchADNow(const std::string& adKey, engine::TimeSpan interval, int dayMaxTimes);
    // A last watch later than `serverUtc` is an error, and the advert may not be watched.
    bool JustifyCanWatchADNow_ByServerTime(const std::string& adKey, engine::TimeSpan interval,
                                           engine::DateTime serverUtc);

    // Drops what was read of the records, for when the store has been replaced by a restored save.
    void ForgetLoadedRecords();
    // An empty key records nothing.
    void SaveAD_DateTime(const std::string& adKey);
    void SaveAD_DateTimeAndWatchTimes(const std::string& adKey);
    void SaveAD_DateTime_ByServerTime(const std::string& adKey, engine::DateTime serverTime);

    // --- The failed request ---

    void AddFailEvent(ADFailLoadEvent eventInfo);
    void ClearFailEvent();
    const std::optional<ADFailLoadEvent>& FailEvent() const { return adFailEvent; }
    // Whether it may be offered here and now, and has anything to give.
    static bool IsAvailable(const std::optional<ADFailLoadEvent>& failEvent);
    static std::vector<Shared<RewardItem>> GetPlayAdReward(const ADFailLoadEvent& failEvent);

    // --- Stored switches ---

    static engine::DateTime LastDateTimeEnterHomeShowGiftPack();
    static void SetLastDateTimeEnterHomeShowGiftPack(engine::DateTime value);
    static constexpr bool EnableAllWatchAD = true;
    // Whether a paying player may watch rewarded interstitials; always for one who does not pay.
    bool EnableWatchRewardedAD_ForPaidPlayer();
    void SetEnableWatchRewardedAD_ForPaidPlayer(bool value);
    static inline bool EnableUserLayer = true;

    // --- What the game does not offer ---

    // No rewarded interstitial is ever offered, so PlayInterstitial shows nothing and its completion never runs.
    bool HasRewardedInterstitial() const { return false; }
    bool CanShowAD_RewardedInterstitial();
    void PlayInterstitial(ADTag adTag, const Action& completedCB, bool useInterval = false,
                          const std::string& adKey = {}, bool recordWatchTimes = false);
    // The HUD offers no advert of its own.
    bool MeetsCriteriaForShowingAd() const { return false; }
    void TryShowRewardedAd(const Ref<SceneObject>& /*reward1*/, const Ref<SceneObject>& /*reward2*/) {}

private:
    class Request;

    void OnHandleAdLoad(const std::string& result);
    static bool KeyExists(const std::string& key);

    std::map<std::string, engine::DateTime> lastDateTimeDict;
    std::map<std::string, int> dayWatchTimesDict;
    std::map<std::string, int> totalWatchTimesDict;

    static inline engine::DateTime lastDateTimeEnterHomeShowGiftPack = engine::DateTime::MinValue();
    static inline bool isFirstTimeGetlastDateTimeEnterHomeShowGiftPack = true;
    bool isFirstTimeGetRewardedAD_ForPaidPlayer = true;
    bool enableWatchRewardedAD_ForPaidPlayer = true;

    // The request in flight, which alone hears the host's advert events.
    Shared<Request> completedCB;
    std::optional<ADFailLoadEvent> adFailEvent;
    bool hasListenerOnAdLoad = false;
};

// Asks the player whether to watch an advert, and runs `clickPlayBtnCB` once one was watched. The texts are already
// localised.
class UIPanelData_AD : public UIPanelDataBase {
public:
    using Action = std::function<void()>;

    UIPanelData_AD(Wording title, Wording text, ADTag tag, bool useInterval, std::string key, bool countsWatches,
                   Action onWatched, Action onCancel)
        : UIPanelDataBase("UIPanel_AdConfirm"),
          titleStr(std::move(title)),
          DescStr(std::move(text)),
          adTag(tag),
          useIntervel(useInterval),
          adKey(std::move(key)),
          recordWatchTimes(countsWatches),
          clickPlayBtnCB(std::move(onWatched)),
          clickCancelBtnCB(std::move(onCancel)) {}
    UIPanelData_AD(Wording title, Wording text, ADTag tag, Action onWatched, Action onCancel)
        : UIPanelData_AD(std::move(title), std::move(text), tag, false, {}, false, std::move(onWatched),
                         std::move(onCancel)) {}
    // Titled "Video Rewards".
    UIPanelData_AD(Wording text, ADTag tag, Action onWatched, Action onCancel);

    // Whether it counts down and then starts the advert by itself.
    virtual bool IsAutoAD() const { return false; }

    Wording titleStr;
    Wording DescStr;
    ADTag adTag;
    bool useIntervel;
    std::string adKey;
    bool recordWatchTimes;
    Action clickPlayBtnCB;
    Action clickCancelBtnCB;
};

// The same, counting down from `m_delayInterval` seconds and then playing a rewarded interstitial, which the game
// never offers.
class UIPanelData_AutoAD : public UIPanelData_AD {
public:
    using UIPanelData_AD::UIPanelData_AD;

    bool IsAutoAD() const override { return true; }

    float m_delayInterval = 5;
};
