/*
 * Plays rewarded adverts through the host SDK and remembers, by key, when and how often they were
 * watched. PlayAd puts a fresh Request in completedCB and subscribes it to the host's events:
 * finishing saves the record, runs the caller's completion and raises OnAdvertWatched, while
 * closing releases the actions queued by AfterAdvertClosed. Records go to the store and to
 * in-memory maps together, and reads prefer the maps, so ForgetLoadedRecords has to follow a
 * replaced store. A request that found no advert ready is kept apart from all this.
 */
#include "economy/ads/ad_manager.h"

#include "core/time/clocks.h"
#include "economy/billing/user_layer.h"
#include "economy/rewards/reward_item.h"
#include "engine/log.h"
#include "engine/system/preferences.h"
#include "engine/values/numbers.h"
#include "game/facts/shop_facts.h"
#include "game/game.h"
#include "platform/audio/audio_service.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "platform/storage/stored_key.h"
#include "progress/daily/definition_utils.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"

using Qelm::PlatformSdk, Qelm::PlatformSdkListener;
using AdEvent = PlatformSdk::AdEventType;
using engine::DateTime, engine::DateTimeKind;

namespace {

constexpr auto kNoAdvertTip = "Script/RV_NoAd";
constexpr auto kGiftPackKey = "AD_lastDateTimeEnterHomeShowGiftPack";
const StoredInt kPaidPlayerKey{"EnableWatchRewardedADForPaidPlayer"};

// By the advert's key: when it was last watched, in UTC ticks as text, and how often today and in all.
const StoredFamily<std::string> kLastWatched{""};
const StoredFamily<int> kWatchedToday{"", "_WatchTimes"};
const StoredFamily<int> kWatchedInAll{"", "_WatchTimes_Total"};

// Both callers check KeyExists before they parse the stored text.
DateTime FromStoredTicks(const std::string& key) {
    return DateTime(engine::ParseLong(kLastWatched(key).Get()), DateTimeKind::Utc);
}

void StoreTicks(const std::string& key, DateTime time) {
    kLastWatched(key).Set(std::to_string(time.Ticks()));
}

void ShowNoAdvertTip() {
    Toast::Instance().ShowTip(kNoAdvertTip, InfoTextColorID::Red, TextTypeID::LocKey);
}

} // namespace

void AdManager::TellNoAdvert() {
    ShowNoAdvertTip();
}

// One request to the host. It alone hears the host's advert events until the next request takes its place.
class AdManager::Request : public engine::SharedObject {
public:
    Request(Action completed, bool interval, std::string key, bool countWatches)
        : completedCB(std::move(completed)),
          useInterval(interval),
          adKey(std::move(key)),
          recordWatchTimes(countWatches) {}

    // Finishing and closing are separate events: the first runs the completion, the second ends
    // the wait of AfterClosed actions. An advert closed early therefore releases those actions
    // without running the completion.
    void OnAdEvent(AdEvent type, int rewardId, const std::string& /*tag*/, int /*kind*/) {
        switch (type) {
        case AdEvent::RewardAdShown:
        case AdEvent::AdShown:
            // Finish sets adShown, so a shown event that arrives after the watch was completed
            // does not pause the music again.
            if (!adShown)
                Qelm::Audio::AudioService::PauseMusic();
            break;
        case AdEvent::RewardAdShowFinished: Finish(type, rewardId); break;
        case AdEvent::RewardAdClosed:
        case AdEvent::FullAdClosed:
        case AdEvent::AdClosed:
            Qelm::Audio::AudioService::ResumeMusic();
            Close();
            break;
        case AdEvent::RewardAdShowFailed: Close(); break; // the completion does not run
        default: break;                                   // other failures included: the completion does not run
        }
    }

    bool Closed() const { return m_closed; }
    void AfterClosed(Action action) { m_afterClosed.push_back(std::move(action)); }
    // The advert is gone from the screen, or will never show: what waited for that runs, once.
    void Close() {
        // Set before the actions run, so one that calls AfterAdvertClosed runs its own action at
        // once instead of queueing it. Emptying the list first makes a second Close find nothing
        // to run.
        m_closed = true;
        for (const Action& action : std::exchange(m_afterClosed, {})) {
            if (action)
                action();
        }
    }

private:
    // Once for each request, however often the host repeats the event.
    void Finish(AdEvent type, int rewardId) {
        if (std::exchange(m_finished, true))
            return;
        AdManager& manager = AdManager::Instance();
        // Counting a watch also saves its time, so useInterval matters only when counting is off.
        // The record is saved before the completion runs, so a completion that checks a cool-down
        // or daily limit already sees this watch.
        if (recordWatchTimes)
            manager.SaveAD_DateTimeAndWatchTimes(adKey);
        else if (useInterval)
            manager.SaveAD_DateTime(adKey);
        adShown = true;
        if (completedCB)
            completedCB();
        OnPlayAdRewardEvent(type, rewardId);
    }

    Action completedCB;
    bool useInterval;
    std::string adKey;
    bool recordWatchTimes;
    bool adShown = false;
    bool m_finished = false;
    bool m_closed = false;
    std::vector<Action> m_afterClosed;
};

// Interval and watch counting stay off and the key stays empty through the constructor this one
// delegates to.
UIPanelData_AD::UIPanelData_AD(Wording text, ADTag tag, Action onWatched, Action onCancel)
    : UIPanelData_AD(Wording::Term("Script/RV_VideoRewards_Button"), std::move(text), tag, std::move(onWatched),
                     std::move(onCancel)) {}

// --- Asking for an advert ---

bool AdManager::HasRewardAd() const {
    return PlatformSdk::Instance().HasRewardAd();
}

void AdManager::PlayAd(ADTag adTag, Action onCompleted, bool useInterval, const std::string& adKey,
                       bool recordWatchTimes) {
    if (!CanShowAD_Normal())
        return ShowNoAdvertTip();
    // The old request stops listening before it is closed, so late events cannot reach it. Its
    // completion is dropped, but Close still runs the actions that waited for its advert to go
    // away.
    if (completedCB) {
        PlatformSdkListener::OnAdEvent.UnsubscribeAll(Ref<const engine::Tracked>(completedCB.Get()));
        completedCB->Close();
    }
    completedCB = MakeShared<Request>(std::move(onCompleted), useInterval, adKey, recordWatchTimes);
    // Subscribed before the host is asked, so events raised during ShowRewardAd itself are heard.
    PlatformSdkListener::OnAdEvent.Subscribe(completedCB.Get(), &Request::OnAdEvent);
    PlatformSdk::Instance().ShowRewardAd(engine::EnumName(adTag), 1);
}

// The reward and parameter are used only when no advert is ready, and the last action is never
// run.
void AdManager::PlayAd(ADTag adTag, const std::string& reward, const std::string& para, Action onCompleted,
                       bool useInterval, const std::string& adKey, bool recordWatchTimes, const Action& /*endCB*/) {
    if (HasRewardAd())
        return PlayAd(adTag, std::move(onCompleted), useInterval, adKey, recordWatchTimes);
    ShowNoAdvertTip();
    AddFailEvent({adTag, reward, para});
}

void AdManager::AfterAdvertClosed(Action action) {
    if (AdvertUp())
        return completedCB->AfterClosed(std::move(action));
    if (action)
        action();
}

// True as soon as PlayAd has made the request, even before the host reports the advert shown. An
// advert watched to the end still counts as up until it is closed.
bool AdManager::AdvertUp() const {
    return completedCB && !completedCB->Closed();
}

// Makes no Request, so this call records nothing and takes no completion.
void AdManager::PlayFullAd(ADTag adTag) {
    PlatformSdk::Instance().ShowAd(engine::EnumName(adTag));
}

void AdManager::OnPlayAdRewardEvent(AdEvent /*adEventType*/, int /*rewardId*/) {
    facts::OnAdvertWatched.Raise({});
}

// --- What has been watched ---

bool AdManager::KeyExists(const std::string& key) {
    return SaveUtils::HasKey(key) || engine::Preferences::HasKey(key);
}

// Call it after the store has been replaced: a read in between would cache the old values again.
// The store itself, the request in flight and the failed request are left alone.
void AdManager::ForgetLoadedRecords() {
    lastDateTimeDict.clear();
    dayWatchTimesDict.clear();
    totalWatchTimesDict.clear();
    // Read once for each store, where the day of the last gift pack and a paying player's choice of adverts stayed
    // those of the player before a restore.
    lastDateTimeEnterHomeShowGiftPack = engine::DateTime::MinValue();
    isFirstTimeGetlastDateTimeEnterHomeShowGiftPack = true;
    enableWatchRewardedAD_ForPaidPlayer = true;
    isFirstTimeGetRewardedAD_ForPaidPlayer = true;
}

bool AdManager::TryGetLastWatchDateTime(const std::string& adKey, DateTime& lastTime) {
    if (const auto cached = lastDateTimeDict.find(adKey); cached != lastDateTimeDict.end()) {
        lastTime = cached->second;
        return true;
    }
    // A key with no record is not cached, so the store is asked again on the next call.
    if (KeyExists(adKey)) {
        lastTime = lastDateTimeDict[adKey] = FromStoredTicks(adKey);
        return true;
    }
    lastTime = DateTime(1971, 1, 1);
    return false;
}

// The count is reset only in memory; the store keeps the old number until the next counted watch.
// With 3 stored from yesterday this returns 0 today, days being compared in UTC.
int AdManager::TryGetDayWatchTimes(const std::string& adKey) {
    auto cached = dayWatchTimesDict.find(adKey);
    if (cached == dayWatchTimesDict.end())
        cached = dayWatchTimesDict.emplace(adKey, kWatchedToday(adKey).Get()).first;
    DateTime lastWatch;
    if (TryGetLastWatchDateTime(adKey, lastWatch) && lastWatch.Date() != QzDate::UtcNow().Date())
        cached->second = 0;
    return cached->second;
}

int AdManager::TryGetTotalWatchTimes(const std::string& adKey) {
    auto cached = totalWatchTimesDict.find(adKey);
    if (cached == totalWatchTimesDict.end())
        cached = totalWatchTimesDict.emplace(adKey, kWatchedInAll(adKey).Get()).first;
    return cached->second;
}

bool AdManager::JustifyCanWatchADNow(const std::string& adKey, engine::TimeSpan interval) {
    DateTime lastWatch;
    if (!TryGetLastWatchDateTime(adKey, lastWatch))
        return true;
    // With an interval of 300 seconds, 299 since the last watch is too early and 300 is enough. A
    // last watch later than now gives a negative span and so fails an interval of zero or more.
    return (QzDate::UtcNow() - lastWatch).TotalSeconds() >= interval.TotalSeconds();
}

// A limit of 5 allows the watch while 4 are counted and refuses it at 5.
bool AdManager::JustifyCanWatchADNow(const std::string& adKey, engine::TimeSpan interval, int dayMaxTimes) {
    return JustifyCanWatchADNow(adKey, interval) && TryGetDayWatchTimes(adKey) < dayMaxTimes;
}

bool AdManager::JustifyCanWatchADNow_ByServerTime(const std::string& adKey, engine::TimeSpan interval,
                                                  DateTime serverUtc) {
    DateTime lastWatch;
    // An interval of zero or less allows the watch before the record is read, so a last watch in
    // the future is not reported then.
    if (interval.TotalSeconds() <= 0 || !TryGetLastWatchDateTime(adKey, lastWatch))
        return true;
    const engine::TimeSpan since = serverUtc - lastWatch;
    if (since.Ticks() < 0) {
        Log::Error("adKey:{},lastWatchDateTime is bigger than serverTime", adKey);
        return false;
    }
    return since.TotalSeconds() >= interval.TotalSeconds();
}

void AdManager::SaveAD_DateTime(const std::string& adKey) {
    SaveAD_DateTime_ByServerTime(adKey, QzDate::UtcNow());
}

// The map is updated with the store because TryGetLastWatchDateTime looks there first and would
// otherwise go on returning the earlier time.
void AdManager::SaveAD_DateTime_ByServerTime(const std::string& adKey, DateTime serverTime) {
    if (adKey.empty())
        return;
    StoreTicks(adKey, serverTime);
    lastDateTimeDict[adKey] = serverTime;
}

// If 3 watches were counted yesterday and 10 in all, the first one today stores a day count of 1
// and a total of 11.
void AdManager::SaveAD_DateTimeAndWatchTimes(const std::string& adKey) {
    if (adKey.empty())
        return;
    const DateTime now = QzDate::UtcNow();
    const int day = TryGetDayWatchTimes(adKey) + 1; // before the new time is stored, by which it would be today's
    StoreTicks(adKey, now);
    kWatchedToday(adKey).Set(day);
    // Read before the new total is stored: with nothing cached it comes from the store, and
    // reading it afterwards would count this watch twice.
    const int total = TryGetTotalWatchTimes(adKey) + 1;
    kWatchedInAll(adKey).Set(total);
    lastDateTimeDict[adKey] = now;
    dayWatchTimesDict[adKey] = day;
    totalWatchTimesDict[adKey] = total;
}

// --- The failed request ---

void AdManager::AddFailEvent(ADFailLoadEvent eventInfo) {
    // Only the latest failed request is kept. The flag keeps the manager from subscribing a second
    // time when one replaces another.
    adFailEvent = std::move(eventInfo);
    if (std::exchange(hasListenerOnAdLoad, true))
        return;
    PlatformSdkListener::OnAdLoaded.Subscribe(this, &AdManager::OnHandleAdLoad);
}

// Drops the kept request when an advert is ready but the request cannot be offered here or gives
// nothing. One that can be offered stays for features to read through FailEvent.
void AdManager::OnHandleAdLoad(const std::string& result) {
    if (result == "2" && adFailEvent && CanShowAD_Normal() && !IsAvailable(adFailEvent))
        ClearFailEvent();
}

// The flag mirrors the subscription, so calling this with nothing kept changes nothing.
void AdManager::ClearFailEvent() {
    if (std::exchange(hasListenerOnAdLoad, false))
        PlatformSdkListener::OnAdLoaded.Unsubscribe(Ref<const engine::Tracked>(this), &AdManager::OnHandleAdLoad);
    adFailEvent.reset();
}

bool AdManager::IsAvailable(const std::optional<ADFailLoadEvent>& failEvent) {
    if (!failEvent)
        return false;
    if ((failEvent->tag == ADTag::ADShop || failEvent->tag == ADTag::FlyAD_Garden) && !Game::InHomeCampArea())
        return false;
    if (failEvent->tag == ADTag::FlyAD_Event && Game::InAnEventArea())
        return false;
    // The reward text is parsed on each call, and a text that yields no items makes the request
    // unavailable in any area.
    return !GetPlayAdReward(*failEvent).empty();
}

std::vector<Shared<RewardItem>> AdManager::GetPlayAdReward(const ADFailLoadEvent& failEvent) {
    return DefinitionUtils::StringToRewardItems(failEvent.reward);
}

// --- Stored switches ---

DateTime AdManager::LastDateTimeEnterHomeShowGiftPack() {
    // The flag is cleared even when the key is absent, so the store is asked only once. Without a
    // record the answer stays MinValue until the setter runs.
    if (std::exchange(isFirstTimeGetlastDateTimeEnterHomeShowGiftPack, false) && KeyExists(kGiftPackKey))
        lastDateTimeEnterHomeShowGiftPack = FromStoredTicks(kGiftPackKey);
    return lastDateTimeEnterHomeShowGiftPack;
}

void AdManager::SetLastDateTimeEnterHomeShowGiftPack(DateTime value) {
    isFirstTimeGetlastDateTimeEnterHomeShowGiftPack = false;
    lastDateTimeEnterHomeShowGiftPack = value;
    StoreTicks(kGiftPackKey, value);
}

bool AdManager::EnableWatchRewardedAD_ForPaidPlayer() {
    if (!UserLayer::Instance().IsPayUser())
        return true;
    // Here the flag is cleared only once a stored choice is found; until then each call for a
    // paying player looks again and answers with the value in memory, true by default.
    if (isFirstTimeGetRewardedAD_ForPaidPlayer && KeyExists(kPaidPlayerKey.Name())) {
        isFirstTimeGetRewardedAD_ForPaidPlayer = false;
        enableWatchRewardedAD_ForPaidPlayer = kPaidPlayerKey.Get(1) == 1;
    }
    return enableWatchRewardedAD_ForPaidPlayer;
}

// The first-read flag is left as it is, since a later first read finds the value stored here and
// gives the same answer.
void AdManager::SetEnableWatchRewardedAD_ForPaidPlayer(bool value) {
    enableWatchRewardedAD_ForPaidPlayer = value;
    kPaidPlayerKey.Set(value ? 1 : 0);
}

bool AdManager::CanShowAD_RewardedInterstitial() {
    // The answer is discarded; what lasts is that a paying player's stored choice may be read into
    // memory.
    EnableWatchRewardedAD_ForPaidPlayer();
    return false;
}

void AdManager::PlayInterstitial(ADTag /*adTag*/, const Action& /*completedCB*/, bool /*useInterval*/,
                                 const std::string& /*adKey*/, bool /*recordWatchTimes*/) {
    CanShowAD_RewardedInterstitial();
}
