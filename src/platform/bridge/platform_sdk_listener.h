#pragma once

#include "platform/bridge/platform_sdk.h"

#include <deque>

namespace Qelm {

struct TorvaneOfferDto {
    int id = 0;
    std::string product_id;
    std::string name;
    std::string trigger;
    int duration = 0;
    float score = 0;
    std::string reason;
};

struct TorvaneOffersResponseDto {
    std::vector<TorvaneOfferDto> offers;
};

struct TorvaneRemoteConfigDto {
    std::string key;
    std::string value;
    bool found = false;
};

// Receives the host's messages and raises each as a typed event. A message that nobody listens to is dropped, except
// for payments, in-app messages and deep links, which are held.
class PlatformSdkListener : public Component {
public:
    using Text = const std::string&;

    static Ref<PlatformSdkListener> Instance();
    static void Init() { Instance(); }

    // Handles one message, such as "onPaymentSuccess". One whose payload cannot be read is logged and lost.
    static void Receive(std::string_view message, Text payload = {});

    // Releases the held payment results. Those that still have no listener stay held.
    static void CompletedLoadPayData();
    static void AddPaymentPurchaseData(Text data);
    static void OnHandlePaymentPurchaseData();
    static void ClearOnAdEvent() { OnAdEvent.Clear(); }

    // What is held, oldest first.
    static inline std::vector<std::string> LastPaySuccessData;
    static inline std::vector<std::string> LastPayWithLoadSuccessData;
    static inline std::deque<std::string> OnPaymentSuccessWithPurchaseDelayQueue;
    static inline std::deque<std::string> inAppMessageDisplayed_DelayDisplay;
    static inline std::string DeepLinkReceivedData;

    // Start-up and general
    static inline Event<> OnInitialized;
    static inline Event<> OnRemoteConfigPrepared;
    static inline Event<> OnPauseGameMusic;
    static inline Event<> OnResumeGameMusic;
    static inline Event<> OnCrossPromotionDisplayed;
    static inline Event<Text> OnGameMessage;
    static inline Event<Text> OnDeepLinkReceived;
    static inline Event<Text> OnReceiveNotificationData;
    static inline Event<Text> OnGetMoreGames;
    static inline Event<Text> OnLoadingPromotion;
    static inline Event<int, bool, Text> OnReceiveServerResult;

    // Payments; the number is the pay id
    static inline Event<PlatformSdk::PaymentResult, int> OnPaymentEvent;
    static inline Event<PlatformSdk::PaymentResult, int, Text> OnPaymentWithPayloadEvent;
    static inline Event<Text> OnPaymentSuccessWithPurchase;
    static inline Event<Text> OnConsumeSuccess;
    static inline Event<Text> OnConsumeError;
    static inline Event<Text> OnPaymentData;
    static inline Event<Text> OnReceivePaymentsPrice;
    static inline Event<Text> OnStoreLoaded;
    static inline Event<bool> OnPaymentSystemValid;
    static inline Event<int> OnRestoreSuccessEvent;
    static inline Event<> OnRestoreFailureEvent;
    static inline Event<int, std::int64_t> OnCheckSubscriptionResult;

    // Adverts: what happened, the reward id, the placement's tag and the kind of advert
    static inline Event<PlatformSdk::AdEventType, int, Text, int> OnAdEvent;
    static inline Event<Text> OnAdLoaded;
    static inline Event<Text> OnOfferwallAdCredited;
    static inline Event<> OnResumeAdEvent;

    // The cloud account, its documents and its functions
    static inline Event<Text> OnSignInSuccess;
    static inline Event<Text> OnSignInFailed;
    static inline Event<Text> OnFirestoreConnected;
    static inline Event<Text> OnFirestoreConnectError;
    static inline Event<Text> OnFirestoreLinkError;
    static inline Event<Text> OnFirestoreUnlinked;
    static inline Event<Text> OnFirestoreUnlinkedError;
    static inline Event<Text> OnFirestoreReadData;
    static inline Event<Text> OnFirestoreReadFail;
    static inline Event<Text> OnFirestoreUpdateSuccess;
    static inline Event<Text> OnFirestoreUpdateFail;
    static inline Event<Text> OnFirestoreSetSuccess;
    static inline Event<Text> OnFirestoreSetFail;
    static inline Event<Text> OnFirestoreMergeSuccess;
    static inline Event<Text> OnFirestoreMergeFail;
    static inline Event<Text> OnFirestoreSnapshot;
    static inline Event<Text> OnCloudFunctionResult;
    static inline Event<Text> OnCloudFunctionFailed;

    // The push channel and chat
    static inline Event<Text> OnGrpcInAppMessage;
    static inline Event<Text> OnGrpcReady;
    static inline Event<Text> OnGrpcDisconnected;
    static inline Event<Text> OnChatMessage;
    static inline Event<Text> OnChatMessageChanged;
    static inline Event<Text> OnChatMessageRemoved;
    static inline Event<Text> OnAccountBanned;
    static inline Event<Text> OnRemoteRewards;
    static inline Event<Text> OnInAppMessageEvent;
    static inline Event<Text> OnInAppMessageDisplayed;

    // The cloud save
    static inline Event<Text> OnUploadSuccess;
    static inline Event<Text> OnUploadError;
    static inline Event<Text> OnDownloadSuccess;
    static inline Event<Text> OnDownloadError;
    static inline Event<Text> OnQuerySaveMeta;
    static inline Event<Text> OnQuerySaveMetaError;

    // Mail, codes and sharing
    static inline Event<Text> OnGetMailsSuccessEvent;
    static inline Event<Text> OnGetMailsFailEvent;
    static inline Event<Text> OnClaimMailSuccessEvent;
    static inline Event<Text> OnClaimMailFailEvent;
    static inline Event<Text> OnClaimRewardCodeSuccessEvent;
    static inline Event<Text> OnClaimRewardCodeFailEvent;
    static inline Event<Text> OnShareSuccess;
    static inline Event<Text> OnInvitedPlayerData;
    static inline Event<PlatformSdk::SnsEventType, int> OnSNSEvent;

    // Game services
    static inline Event<Text> SignInAppleSuccess;
    static inline Event<Text> SignInAppleFailure;
    static inline Event<Text> OnLoginAppleSuccess;
    static inline Event<Text> OnLoginAppleFailed;
    static inline Event<Text> OnGameCenterLoginSuccessEvent;
    static inline Event<> OnGameCenterLoginFailureEvent;
    static inline Event<PlatformSdk::GoogleEventType> OnSilentLoginGoogleEvent;
    static inline Event<PlatformSdk::GoogleEventType> OnLogoutGoogleEvent;
    static inline Event<PlatformSdk::GoogleEventType, Text> OnLoginGoogleEvent;
    static inline Event<PlatformSdk::GoogleEventType, Text> OnUpdateLeaderBoardEvent;
    static inline Event<PlatformSdk::GoogleEventType, Text> OnUpdateAchievementEvent;
    static inline Event<bool /*submit*/, bool /*success*/, Text /*tag*/, Text /*data*/> OnLeaderBoardEvent;

    // The offers backend
    static inline Event<const TorvaneOffersResponseDto&> OnGetOffersSuccess;
    static inline Event<const TorvaneRemoteConfigDto&> OnGetTorvaneRemoteConfigSuccess;
    static inline Event<Text> OnGetOffersFail;
    static inline Event<Text> OnGetTorvaneRemoteConfigFail;

protected:
    void OnApplicationQuit() override;

private:
    static inline Ref<PlatformSdkListener> _instance;
};

} // namespace Qelm

using Qelm::PlatformSdkListener;
