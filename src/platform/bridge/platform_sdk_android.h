/*
 * Turns the bridge's operations into host calls. Send, Ask and AskText put the arguments on the
 * wire and hand them to Call with a Route, which says how the method is found and whether a host
 * failure is swallowed. The unavailable result given to Ask serves twice: it is what the caller
 * gets when the host cannot answer, and its type is the one in which the answer is read. InitAsync
 * has to bind the class before anything is sent, and OnDestroy closes the bridge. Method names,
 * argument types and argument order must agree with the host's class.
 */
#pragma once

#include "engine/interop/host_class.h"
#include "platform/bridge/platform_sdk.h"

namespace Qelm {

// The bridge over a host application: each operation calls a static method of the host's class by name. Before it is
// bound and after it has ended, nothing is sent and an operation gives its unavailable result.
class PlatformSdk_Android : public PlatformSdkBase {
public:
    Task<> InitAsync(bool waitForInitialization) override;
    void OnDestroy() override;

    void PostLoaded() override { Send(ByName("postLoaded")); }
    void OnKill() override { Send(ByName("onKill")); }
    void ShowProgressBar() override;
    // Does nothing unless ShowProgressBar has been sent since the last hide, so repeated hides
    // reach the host once.
    void HideProgressBar() override;

    void ShowAd(Text tag) override { Send(ByName("showFullAd"), tag); }
    // The advert type is dropped: the host gets the tag alone, as from the other overload.
    void ShowAd(Text tag, PlatformSdk::FullAdType adType) override;
    // No host, no such method and a failed call all read as "no advert ready".
    bool HasRewardAd() override { return Ask(Prebound("hasRewardAd").Catching(), false); }
    void ShowRewardAd(Text tag, int rewardId) override { Send(ByName("showRewardAd").Catching(), tag, rewardId); }

    // Gives no answer itself; it only asks the host, whose method for this is called "query".
    void HasPaid(int billingId) override { Send(ByName("query"), billingId); }
    void PayWithPayload2(int billingId, Text itemId, Text payloadData) override {
        Send(ByName("pay"), billingId, itemId, payloadData);
    }
    void ConsumePurchase(Text purchaseToken) override { Send(ByName("consumePurchase"), purchaseToken); }
    // The fallback is an empty JSON object rather than an empty text, so that it still parses.
    std::string GetPaymentData(int billingId) override { return AskText(ByName("getPaymentData"), "{}", billingId); }
    void GetPaymentDataAsyn(int billingId) override { Send(Cached("getPaymentDataAsyn").Catching(), billingId); }

    // Falls back to an empty text, not to the base's "DEFAULT_USERID", so a caller has to allow
    // for an empty id.
    std::string GetFirebaseUserId() override { return AskText(Cached("getFirebaseUserId").Catching(), ""); }
    std::string GetFirebaseUserName() override { return AskText(ByName("getFirebaseUserName"), ""); }
    // Without a bound host this is false, the opposite of the base bridge's answer.
    bool IsAnonymous() override { return Ask(ByName("isAnonymous"), false); }
    void SignIn() override { Send(ByName("signIn")); }
    void SignInWithPlayGames() override { Send(ByName("signInWithPlayGames")); }
    void SignInWithFacebook() override { Send(ByName("signInWithFacebook")); }
    bool IsProviderLinked(Text providerId) override { return Ask(ByName("isProviderLinked"), false, providerId); }
    bool CanUnlink(Text providerId) override { return Ask(ByName("canUnlink"), false, providerId); }
    void UnlinkProvider(Text providerId) override { Send(ByName("unlinkProvider"), providerId); }
    std::string GetProviderLinkedDisplayName(Text providerId) override {
        return AskText(ByName("getProviderLinkedDisplayName"), "", providerId);
    }
    void SetSignInProvider(Text providerId, Text email, Text password) override {
        Send(ByName("setSignInProvider"), providerId, email, password);
    }

    void ReadFirestore(Text collectionName) override { Send(ByName("readFirestore"), collectionName); }
    void MergeFirestore(Text collectionName, Text jsonData) override {
        Send(ByName("mergeFirestore"), collectionName, jsonData);
    }
    // Takes the document by value so that it can be moved all the way to the wire; an empty one is
    // not sent.
    void SetFirestore(Text collectionName, std::string jsonData) override;
    void SignOutFirestore() override { Send(ByName("signOutFirestore")); }
    void CloudFunction(Text funcName, Text funcParamsJson) override {
        Send(ByName("cloudfunction"), funcName, funcParamsJson);
    }

    void InitChat(Text database, Text path, bool history) override {
        Send(ByName("initChat"), database, path, history);
    }
    void SendChat(Text database, Text path, Text message) override {
        Send(ByName("sendChat"), database, path, message);
    }
    void ClubSendChat(Text leagueID, Text json, Text url) override;
    // A host that fails or lacks the method counts as having no GRPC, while the base bridge
    // reports true.
    bool CheckGRPC() override { return Ask(ByName("checkGRPC").Catching(), false); }

    void MMKVWithId(Text collectionName) override { Send(ByName("mmkvWithId"), collectionName); }
    void MMRemoveKey(Text key) override { Send(Cached("mmRemoveKey").Catching(), key); }
    void MMDeleteAll() override { Send(ByName("mmClearAll")); }
    bool MMContainsKey(Text key) override { return Ask(Cached("mmContainsKey").Catching(), false, key); }
    // The move matters: a string handed over as an rvalue goes onto the wire without a copy,
    // whereas a view would be copied.
    void MMSetStringValue(Text key, std::string value) override {
        Send(Prebound("mmSetStringValue"), key, std::move(value));
    }
    // The default is passed twice, first as the result when the host is unavailable and then as an
    // argument for the host's own lookup.
    std::string MMGetStringValue(Text key, Text defaultValue) override {
        return AskText(Prebound("mmGetStringValue"), defaultValue, key, defaultValue);
    }
    void MMSetIntValue(Text key, int value) override { Send(Prebound("mmSetIntValue"), key, value); }
    // With a default of 3, the host is asked with the key and 3, and an unbound bridge gives 3
    // without asking.
    int MMGetIntValue(Text key, int defaultValue) override {
        return Ask(Prebound("mmGetIntValue"), defaultValue, key, defaultValue);
    }
    void MMSetLongValue(Text key, std::int64_t value) override { Send(Prebound("mmSetLongValue"), key, value); }
    std::int64_t MMGetLongValue(Text key, std::int64_t defaultValue) override {
        return Ask(Prebound("mmGetLongValue"), defaultValue, key, defaultValue);
    }
    void MMSetBoolValue(Text key, bool value) override { Send(Prebound("mmSetBoolValue"), key, value); }
    bool MMGetBoolValue(Text key, bool defaultValue) override {
        return Ask(Prebound("mmGetBoolValue"), defaultValue, key, defaultValue);
    }

    // An unavailable host gives 0, which a caller cannot tell from a configured 0.
    int GetRemoteConfigInt(Text remoteKey) override { return Ask(Prebound("getRemoteConfigInt"), 0, remoteKey); }
    std::string GetRemoteConfigString(Text remoteKey) override {
        return AskText(Prebound("getRemoteConfigString"), "", remoteKey);
    }
    void SetUserProperty(Text key, Text value) override { Send(Prebound("setUserProperty"), key, value); }
    std::string GetConfig(int configId) override { return AskText(ByName("getConfig"), "_", configId); }
    // Empty until the host is bound, so a choice that rests on the store has to wait for that.
    std::string GetAppstore() override { return AskText(ByName("getAppstore"), ""); }

    // The bytes are copied onto the wire, so the caller's buffer need not outlast this call.
    void UploadSave(Text partName, const std::vector<std::uint8_t>& data, Text metaJson) override {
        Send(ByName("uploadSave").Catching(), partName, data, metaJson);
    }
    void DownloadSave(Text partName) override { Send(ByName("downloadSave").Catching(), partName); }
    // Unlike the upload and the download, this lets a host failure reach the caller.
    void QuerySaveMeta(Text partName) override { Send(ByName("querySaveMeta"), partName); }
    std::string GetDownloadFolder() override { return AskText(Cached("getDownloadFolder").Catching(), ""); }

    void TrackEventWithJson(Text eventId, const engine::Json& dict) override;
    // A host without this method is passed over in silence, but an error from the call itself
    // reaches the caller.
    void TrackEventWithJsonString(Text eventId, Text json) override {
        Send(Prebound("trackEventWithJson"), eventId, json);
    }
    // This and the log events below are Cached and catching: the method is looked up on first use,
    // and a host error is logged instead of disturbing the game.
    void TrackMainLine(Text label, int value) override { Send(Cached("trackMainLine").Catching(), label, value); }
    void LogCompletedRegistrationEvent(Text registrationMethod) override {
        Send(Cached("logCompletedRegistrationEvent").Catching(), registrationMethod);
    }
    void LogCompletedTutorialEvent(Text contentId, bool success) override {
        Send(Cached("logCompletedTutorialEvent").Catching(), contentId, success);
    }
    void LogAchievedLevelEvent(Text level) override { Send(Cached("logAchievedLevelEvent").Catching(), level); }
    void LogUnlockedAchievementEvent(Text description) override {
        Send(Cached("logUnlockedAchievementEvent").Catching(), description);
    }
    void LogSpentCreditsEvent(Text contentId, Text contentType, double totalValue) override {
        Send(Cached("logSpentCreditsEvent").Catching(), contentId, contentType, totalValue);
    }

    // Several neighbours share a type, such as `pushTime` and `interval`. Swapping them would
    // still match the host's signature, so the order must be kept by hand.
    void PushLocalNotification(Text key, Text title, Text content, int pushTime, int interval, bool useSound,
                               Text soundName, Text userInfo) override {
        Send(ByName("pushLocalMessage"), key, title, content, pushTime, interval, useSound, soundName, userInfo);
    }
    void CancelLocalNotification(Text key) override { Send(ByName("cancelLocalMessage"), key); }
    void RequestPostNotificationPermission() override { Send(ByName("requestPostNotificationPermission")); }
    // False without a bound host, where the base bridge says true.
    bool IsPostNotificationPermissionGranted() override {
        return Ask(ByName("isPostNotificationPermissionGranted"), false);
    }

    void ShareWithURL(Text shareID, Text url, Text quote, Text hashTag) override {
        Send(ByName("share"), shareID, url, quote, hashTag);
    }
    void CopyText(Text text) override { Send(ByName("copyText"), text); }
    void OpenUrl(Text url) override { Send(ByName("openUrl"), url); }
    void DisplayUrl(Text title, Text url) override { Send(ByName("displayUrl"), title, url); }
    void OpenFacebookPage(Text pageId) override { Send(ByName("openFacebookPage"), pageId); }
    void InvitePlayers(Text title, Text subject) override { Send(ByName("invitePlayers"), title, subject); }
    void GetApp(Text packageName) override { Send(ByName("getApp"), packageName); }
    bool CheckAppInstalled(Text packageName) override { return Ask(ByName("checkAppInstalled"), false, packageName); }
    void InAppReview() override { Send(ByName("inAppReview")); }

    void DisplayLeaderboards() override { Send(ByName("displayLeaderboards")); }
    void DisplayArchievements() override { Send(ByName("displayArchievements")); }
    void UpdateArchievement(Text achievementId, int step) override {
        Send(Prebound("updateArchievement"), achievementId, step);
    }
    // The score stays 64-bit to match the signature under which the method was bound at start-up.
    void UpdateLeaderboard(Text learderboardId, std::int64_t score) override {
        Send(Prebound("updateLeaderboard"), learderboardId, score);
    }

    // The mail and reward calls catch host errors, so a caller gets no sign here that a request
    // failed.
    void getMails() override { Send(ByName("getMails").Catching()); }
    void claimMail(std::int64_t mailId) override { Send(ByName("claimMail").Catching(), mailId); }
    void claimRewardCode(Text code) override { Send(ByName("claimRewardCode").Catching(), code); }
    void confirmClaim(Text claimId) override { Send(ByName("confirmClaim").Catching(), claimId); }
    bool HasGreatHapticCapacity() override { return Ask(ByName("hasGreatHapticCapacity").Catching(), false); }

private:
    // How an operation reaches its host method.
    struct Route {
        // ByName replaces the stored handle at each call, Cached searches only while none is
        // stored, and Prebound never searches after start-up.
        enum class Way { ByName, Prebound, Cached };

        // A failure of the host then gives the unavailable result instead of reaching the caller.
        Route Catching() const { return {method, way, true}; }

        // Must be a string literal or live as long as the bridge, since m_handles keeps a view of
        // it as its key.
        const char* method;
        Way way;
        // By default a host error passes through Call to the operation's caller.
        bool catches = false;
    };
    // Looked up at every call; a missing method is a failure.
    static Route ByName(const char* method) { return {method, Route::Way::ByName}; }
    // Looked up at start-up, or on first use; a missing method is merely unavailable.
    static Route Prebound(const char* method) { return {method, Route::Way::Prebound}; }
    // The first successful lookup fixes the signature, so later calls under that name must send
    // the same argument types.
    static Route Cached(const char* method) { return {method, Route::Way::Cached}; }

    // The default HostValue stands for "no result" in the signature, and whatever Call returns is
    // dropped.
    template <typename... Arguments>
    void Send(Route route, Arguments&&... arguments) {
        Call(route, {}, Wire(std::forward<Arguments>(arguments)...));
    }
    // Result is deduced from `unavailable`: false asks for a bool and 0 for an int. If the host's
    // answer holds another type, std::get throws std::bad_variant_access, which Catching does not
    // cover.
    template <typename Result, typename... Arguments>
    Result Ask(Route route, Result unavailable, const Arguments&... arguments) {
        return std::get<Result>(Call(route, std::move(unavailable), Wire(arguments...)));
    }
    // Needed because a bare "" would make Result a character pointer instead of a string.
    template <typename... Arguments>
    std::string AskText(Route route, Text unavailable, const Arguments&... arguments) {
        return Ask(route, std::string(unavailable), arguments...);
    }
    // A text given as a string is moved onto the wire, not copied.
    template <typename... Arguments>
    static engine::HostArguments Wire(Arguments&&... arguments) {
        engine::HostArguments wired;
        // Room is made once for all arguments; the fold below then adds them from left to right,
        // which keeps the host's parameter order.
        wired.reserve(sizeof...(arguments));
        (wired.push_back(OnWire(std::forward<Arguments>(arguments))), ...);
        return wired;
    }
    // Takes numbers, bools, byte vectors and strings in their own type, since that type ends up in
    // the signature.
    template <typename T>
    static engine::HostValue OnWire(T&& value) {
        return std::forward<T>(value);
    }
    // Views choose this overload. The text is copied because the wire must own it: the view may
    // point into a temporary, such as the path that ClubSendChat builds.
    static engine::HostValue OnWire(Text text) { return std::string(text); }

    bool CanCall() const { return _class && !engineDestroyed; }
    // `unavailable` must have the type that the host method returns, as lookups made here take the
    // return type from it.
    engine::HostValue Call(Route route, engine::HostValue unavailable, engine::HostArguments arguments);
    void BindHost();

    // Null before binding, after a failed binding and after OnDestroy.
    std::shared_ptr<const engine::HostClass> _class;
    // A null entry means that the method was sought and not found.
    std::map<std::string_view, std::shared_ptr<const engine::HostMethod>> m_handles;
    // Set by the listener's OnInitialized event and read only by the wait in InitAsync; operations
    // do not depend on it.
    bool m_isHostInitialized = false;
    bool showBarDisplay = false;
    // Never cleared. If OnDestroy runs while InitAsync waits for its frame, the binding that
    // follows may set the class again, and this flag still keeps calls from going out.
    bool engineDestroyed = false;
};

} // namespace Qelm
