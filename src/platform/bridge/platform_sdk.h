#pragma once

#include "engine/prelude.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace Qelm {

class PlatformSdkBase;

// Holds the bridge, the game's only way to the host application. Answers come back through PlatformSdkListener.
class PlatformSdk {
public:
    enum class FullAdType { once, back, flash, settle, none };
    enum class LocalPushType {
        NoCycle = 0,
        YearCycle = 4,
        MonthCycle = 8,
        DayCycle = 16,
        HourCycle = 32,
        MinuteCycle = 64,
        SecondCycle = 128,
        WeekDayCycle = 512,
        WeekDayOrDinalCycle = 1024,
    };
    enum class NetworkStatus {
        StatusUnknown = -1,
        StatusNotReachable,
        StatusReachableViaWWAN,
        StatusReachableViaWiFi,
        StatusReachable,
    };
    enum class PaymentResult { Success = 1, Failed, Cancel, PaymentSystemError, PaymentSystemValid };
    enum class AdEventType {
        FullAdLoadCompleted = 1,
        FullAdLoadFailed,
        RewardAdLoadFailed,
        RewardAdLoadCompleted,
        RewardAdShown,
        RewardAdShowFinished,
        RewardAdShowFailed,
        RewardAdClosed,
        RewardAdClicked,
        FullAdClosed,
        FullAdShown,
        FullAdClicked,
        BannerAdClicked,
        CrossAdClicked,
        AdLoadCompleted,
        AdLoadFailed,
        AdShown,
        AdClosed,
        AdClicked,
        IconAdClicked,
        NativeAdClicked,
    };
    enum class SnsEventType {
        LoginSuccess = 1,
        LoginFailed,
        InviteSuccess,
        InviteFailed,
        ChallengeSuccess,
        ChallengeFailed,
        LikeSuccess,
        LikeFailed,
        ShareSuccess,
        ShareFailed,
        ShareCancel,
    };
    enum class GoogleEventType {
        SilentLoginSuccess,
        SilentLoginFailed,
        LoginSuccess,
        LoginFailed,
        LogoutSuccess,
        LogoutFailed,
        UpdateLeaderBoardSuccess,
        UpdateLeaderBoardFailed,
        UpdateAchievementSuccess,
        UpdateAchievementFailed,
    };

    static PlatformSdkBase& Instance();
    // Replaces the bridge, for a build without a host or a test that starts afresh. Null gives a new, unbound one.
    static void SetInstance(std::unique_ptr<PlatformSdkBase> instance);

    // Posts `json` and reports the reply's text, or the error's.
    using TextCallback = std::function<void(const std::string&)>;
    static Routine CallHttpRoutine(std::string url, std::string json, TextCallback onSuccess, TextCallback onError);
};

// The parameters of the empty operations are named for the reader.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

// Every operation of the bridge, as it behaves without a host: nothing happens, except that the key-value store is
// kept in the engine's preferences.
class PlatformSdkBase : public engine::Tracked {
public:
    using Text = std::string_view;

    // Starts the bridge, once. With `waitForInitialization` it ends when the host is ready, or after 8 seconds.
    virtual Task<> InitAsync(bool waitForInitialization);
    // Ends the bridge for good.
    virtual void OnDestroy() {}

    // Life cycle
    virtual void PostLoaded() {}
    virtual void OnKill() {}
    virtual void ShowProgressBar() {}
    virtual void HideProgressBar() {}

    // Adverts
    virtual void ShowAd(Text tag) {}
    virtual void ShowAd(Text tag, PlatformSdk::FullAdType adType) {}
    virtual bool HasRewardAd() { return false; }
    virtual void ShowRewardAd(Text tag, int rewardId) {}

    // Purchases
    virtual void SetPaymentSystemValid(bool valid) {}
    virtual void HasPaid(int billingId) {}
    virtual void PayWithPayload2(int billingId, Text itemId, Text payloadData) {}
    virtual void ConsumePurchase(Text purchaseToken) {}
    virtual std::string GetPaymentData(int billingId) { return "{}"; }
    virtual void GetPaymentDataAsyn(int billingId) {}

    // Account and sign-in
    virtual std::string GetFirebaseUserId() { return "DEFAULT_USERID"; }
    virtual std::string GetFirebaseUserName() { return "DEFAULT_NAME"; }
    virtual bool IsAnonymous() { return true; }
    virtual void SignIn() {}
    virtual void SignInWithPlayGames() {}
    virtual void SignInWithFacebook() {}
    virtual void SignInWithGameCenter() {}
    virtual bool IsProviderLinked(Text providerId) { return false; }
    virtual bool CanUnlink(Text providerId) { return false; }
    virtual void UnlinkProvider(Text providerId) {}
    virtual std::string GetProviderLinkedDisplayName(Text providerId) { return ""; }
    virtual void SetSignInProvider(Text providerId, Text email, Text password) {}

    // Documents and cloud functions
    virtual void ReadFirestore(Text collectionName) {}
    virtual void MergeFirestore(Text collectionName, Text jsonData) {}
    // The document is moved on to the host: a crowded camp's is long.
    virtual void SetFirestore(Text collectionName, std::string jsonData) {}
    virtual void SignOutFirestore() {}
    virtual void CloudFunction(Text funcName, Text funcParamsJson) {}

    // Chat
    virtual void InitChat(Text database, Text path, bool history) {}
    virtual void SendChat(Text database, Text path, Text message) {}
    virtual void ClubSendChat(Text leagueID, Text json, Text url) {}
    virtual bool CheckGRPC() { return true; }

    // Key-value storage, which the game uses through SaveUtils. The store takes a text that it is given, so that a
    // level's long one reaches it with no copy.
    virtual void MMKVWithId(Text collectionName) {}
    virtual void MMRemoveKey(Text key);
    virtual void MMDeleteAll();
    virtual bool MMContainsKey(Text key);
    virtual void MMSetStringValue(Text key, std::string value);
    virtual std::string MMGetStringValue(Text key, Text defaultValue);
    virtual void MMSetIntValue(Text key, int value);
    virtual int MMGetIntValue(Text key, int defaultValue);
    virtual void MMSetLongValue(Text key, std::int64_t value);
    virtual std::int64_t MMGetLongValue(Text key, std::int64_t defaultValue);
    virtual void MMSetBoolValue(Text key, bool value);
    virtual bool MMGetBoolValue(Text key, bool defaultValue);

    // Configuration
    virtual int GetRemoteConfigInt(Text remoteKey) { return 0; }
    virtual std::string GetRemoteConfigString(Text remoteKey) { return ""; }
    virtual void SetUserProperty(Text key, Text value) {}
    virtual std::string GetConfig(int configId) { return "_"; }
    virtual std::string GetAppstore() { return ""; }

    // Cloud save. A download is announced as a file, which must lie in the download folder.
    virtual void UploadSave(Text partName, const std::vector<std::uint8_t>& data, Text metaJson) {}
    virtual void DownloadSave(Text partName) {}
    virtual void QuerySaveMeta(Text partName) {}
    virtual std::string GetDownloadFolder() { return ""; }

    // Analytics
    virtual void TrackEventWithJson(Text eventId, const engine::Json& dict) {}
    virtual void TrackEventWithJsonString(Text eventId, Text json) {}
    virtual void TrackMainLine(Text label, int value) {}
    virtual void LogCompletedRegistrationEvent(Text registrationMethod) {}
    virtual void LogCompletedTutorialEvent(Text contentId, bool success) {}
    virtual void LogAchievedLevelEvent(Text level) {}
    virtual void LogUnlockedAchievementEvent(Text description) {}
    virtual void LogSpentCreditsEvent(Text contentId, Text contentType, double totalValue) {}

    // Notifications; `pushTime` is seconds from now
    virtual void PushLocalNotification(Text key, Text title, Text content, int pushTime, int interval, bool useSound,
                                       Text soundName, Text userInfo) {}
    virtual void CancelLocalNotification(Text key) {}
    virtual void RequestPostNotificationPermission() {}
    virtual bool IsPostNotificationPermissionGranted() { return true; }

    // Sharing, links and other applications
    virtual void ShareWithURL(Text shareID, Text url, Text quote, Text hashTag) {}
    virtual void CopyText(Text text) {}
    virtual void OpenUrl(Text url) {}
    virtual void DisplayUrl(Text title, Text url) {}
    virtual void OpenFacebookPage(Text pageId) {}
    virtual void InvitePlayers(Text title, Text subject) {}
    virtual void GetApp(Text packageName) {}
    virtual bool CheckAppInstalled(Text packageName) { return false; }
    virtual void InAppReview() {}

    // Leaderboards and achievements
    virtual void DisplayLeaderboards() {}
    virtual void DisplayArchievements() {}
    virtual void UpdateArchievement(Text achievementId, int step) {}
    virtual void UpdateLeaderboard(Text learderboardId, std::int64_t score) {}

    // Mail, reward codes and the device
    virtual void getMails() {}
    virtual void claimMail(std::int64_t mailId) {}
    virtual void claimRewardCode(Text code) {}
    // Says that a whole save holds what the claim of that id paid, so that the cloud may let its reward go.
    virtual void confirmClaim(Text claimId) {}
    virtual bool HasGreatHapticCapacity() { return false; }

    static std::string BytesPrefsKey(Text key) { return "__b_" + std::string(key); }

protected:
    bool hasInit = false;
};

#pragma clang diagnostic pop

} // namespace Qelm

using Qelm::PlatformSdk;
