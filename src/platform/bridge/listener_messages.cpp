#include "platform/bridge/listener_messages.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "platform/common/event_manager.h"

using engine::Json;
using engine::ParseInt;
using engine::Split;

namespace Qelm {
namespace {

using Listener = PlatformSdkListener;
using Text = const std::string&;
using Ad = PlatformSdk::AdEventType;
using Google = PlatformSdk::GoogleEventType;
using Payment = PlatformSdk::PaymentResult;
using Sns = PlatformSdk::SnsEventType;

// Messages whose payload is the event's argument.
const std::pair<std::string_view, Event<Text>*> PassedOn[] = {
    {"onGameMessage", &Listener::OnGameMessage},
    {"onReceiveNotificationData", &Listener::OnReceiveNotificationData},
    {"onGetMoreGames", &Listener::OnGetMoreGames},
    {"onLoadingPromotion", &Listener::OnLoadingPromotion},
    {"onConsumeSuccess", &Listener::OnConsumeSuccess},
    {"onConsumeError", &Listener::OnConsumeError},
    {"onPaymentData", &Listener::OnPaymentData},
    {"onReceiveBillPrices", &Listener::OnReceivePaymentsPrice},
    {"onStoreLoaded", &Listener::OnStoreLoaded},
    {"onAdLoaded", &Listener::OnAdLoaded},
    {"onOfferwallAdCredited", &Listener::OnOfferwallAdCredited},
    {"onSignInSuccess", &Listener::OnSignInSuccess},
    {"onSignInFailed", &Listener::OnSignInFailed},
    {"onFirestoreConnected", &Listener::OnFirestoreConnected},
    {"onFirestoreConnectError", &Listener::OnFirestoreConnectError},
    {"onFirestoreLinkError", &Listener::OnFirestoreLinkError},
    {"onFirestoreUnlinked", &Listener::OnFirestoreUnlinked},
    {"onFirestoreUnlinkedError", &Listener::OnFirestoreUnlinkedError},
    {"onFirestoreReadData", &Listener::OnFirestoreReadData},
    {"onFirestoreReadFail", &Listener::OnFirestoreReadFail},
    {"onFirestoreUpdateSuccess", &Listener::OnFirestoreUpdateSuccess},
    {"onFirestoreUpdateFail", &Listener::OnFirestoreUpdateFail},
    {"onFirestoreSetSuccess", &Listener::OnFirestoreSetSuccess},
    {"onFirestoreSetFail", &Listener::OnFirestoreSetFail},
    {"onFirestoreMergeSuccess", &Listener::OnFirestoreMergeSuccess},
    {"onFirestoreMergeFail", &Listener::OnFirestoreMergeFail},
    {"onFirestoreSnapshot", &Listener::OnFirestoreSnapshot},
    {"onCloudFunctionResult", &Listener::OnCloudFunctionResult},
    {"onCloudFunctionFailed", &Listener::OnCloudFunctionFailed},
    {"onGrpcInAppMessage", &Listener::OnGrpcInAppMessage},
    {"onGrpcReady", &Listener::OnGrpcReady},
    {"onGrpcDisconnected", &Listener::OnGrpcDisconnected},
    {"onChatMessage", &Listener::OnChatMessage},
    {"onChatMessageChanged", &Listener::OnChatMessageChanged},
    {"onChatMessageRemoved", &Listener::OnChatMessageRemoved},
    {"onAccountBanned", &Listener::OnAccountBanned},
    {"onRemoteRewards", &Listener::OnRemoteRewards},
    {"onInAppMessageEvent", &Listener::OnInAppMessageEvent},
    {"onUploadSuccess", &Listener::OnUploadSuccess},
    {"onUploadError", &Listener::OnUploadError},
    {"onDownloadSuccess", &Listener::OnDownloadSuccess},
    {"onDownloadError", &Listener::OnDownloadError},
    {"onSaveMetaData", &Listener::OnQuerySaveMeta},
    {"onQuerySaveMetaError", &Listener::OnQuerySaveMetaError},
    {"onGetMailsSuccess", &Listener::OnGetMailsSuccessEvent},
    {"onGetMailsFail", &Listener::OnGetMailsFailEvent},
    {"onClaimMailSuccess", &Listener::OnClaimMailSuccessEvent},
    {"onClaimMailFail", &Listener::OnClaimMailFailEvent},
    {"onClaimRewardCodeSuccess", &Listener::OnClaimRewardCodeSuccessEvent},
    {"onClaimRewardCodeFail", &Listener::OnClaimRewardCodeFailEvent},
    {"onShareSuccess", &Listener::OnShareSuccess},
    {"onInvitedPlayerData", &Listener::OnInvitedPlayerData},
    {"signInAppleSuccess", &Listener::SignInAppleSuccess},
    {"signInAppleFailure", &Listener::SignInAppleFailure},
    {"onLoginAppleSuccess", &Listener::OnLoginAppleSuccess},
    {"onLoginAppleFailed", &Listener::OnLoginAppleFailed},
    {"onGameCenterLoginSuccess", &Listener::OnGameCenterLoginSuccessEvent},
    {"onGetOffersFail", &Listener::OnGetOffersFail},
    {"onGetRemoteConfigFail", &Listener::OnGetTorvaneRemoteConfigFail},
};

// Messages that say everything by arriving.
const std::pair<std::string_view, Event<>*> Notices[] = {
    {"onInitialized", &Listener::OnInitialized},
    {"onRemoteConfigPrepared", &Listener::OnRemoteConfigPrepared},
    {"onPauseGameMusic", &Listener::OnPauseGameMusic},
    {"onResumeGameMusic", &Listener::OnResumeGameMusic},
    {"onCrossPromotionDisplayed", &Listener::OnCrossPromotionDisplayed},
    {"onRestoreFailure", &Listener::OnRestoreFailureEvent},
    {"OnResumeAd", &Listener::OnResumeAdEvent},
    {"onGameCenterLoginFailure", &Listener::OnGameCenterLoginFailureEvent},
};

// No fields at all for an empty payload.
std::vector<std::string> FieldsOf(Text payload) {
    return payload.empty() ? std::vector<std::string>() : Split(payload, '|');
}

int Lenient(Text number) {
    return engine::TryParseInt(number).value_or(0);
}

void RaiseOrHold(Event<Text>& event, std::deque<std::string>& held, Text payload) {
    if (event.HasListeners())
        event.Raise(payload);
    else
        held.push_back(payload);
}

void RaisePayment(Payment result, Text payId) {
    if (Listener::OnPaymentEvent.HasListeners())
        Listener::OnPaymentEvent.Raise(result, ParseInt(payId));
}

void RaisePaymentSystem(bool valid) {
    if (!Listener::OnPaymentEvent.HasListeners())
        return;
    PlatformSdk::Instance().SetPaymentSystemValid(valid);
    Listener::OnPaymentEvent.Raise(valid ? Payment::PaymentSystemValid : Payment::PaymentSystemError, -1);
}

enum AdKind { UnknownAd = -1, FullAd = 1, RewardAd, BannerAd, IconAd, NativeAd };
constexpr int NoReward = -1;
constexpr const char* DefaultTag = "Default";

// A payload of a tag and then a number, either of which may be missing.
std::pair<std::string, int> TagAndNumber(Text payload, int missingNumber) {
    const auto fields = FieldsOf(payload);
    return {fields.empty() ? DefaultTag : fields[0], fields.size() < 2 ? missingNumber : Lenient(fields[1])};
}

// A payload of a kind and then a tag, which count only together.
std::pair<int, std::string> KindAndTag(Text payload) {
    const auto fields = FieldsOf(payload);
    if (fields.size() < 2)
        return {FullAd, DefaultTag};
    return {Lenient(fields[0]), fields[1]};
}

Ad ShownEvent(int kind) {
    if (kind == RewardAd)
        return Ad::RewardAdShown;
    return kind >= BannerAd && kind <= NativeAd ? Ad::AdShown : Ad::FullAdShown;
}

Ad ClickedEvent(int kind) {
    switch (kind) {
    case RewardAd: return Ad::RewardAdClicked;
    case BannerAd: return Ad::BannerAdClicked;
    case IconAd: return Ad::IconAdClicked;
    case NativeAd: return Ad::NativeAdClicked;
    default: return Ad::FullAdClicked;
    }
}

// code | reward id | tag | extra
void ReceiveReward(Text payload) {
    if (!Listener::OnAdEvent.HasListeners())
        return;
    const auto fields = FieldsOf(payload);
    if (fields.size() < 2) {
        Listener::OnAdEvent.Raise(Ad::RewardAdShowFailed, NoReward, DefaultTag, RewardAd);
        return;
    }
    const Ad event = ParseInt(fields[0]) == 0 ? Ad::RewardAdShowFinished : Ad::RewardAdShowFailed;
    const int rewardId = ParseInt(fields[1]);
    if (fields.size() > 3)
        ParseInt(fields[3]); // unused, but it must be a number
    Listener::OnAdEvent.Raise(event, rewardId, fields.size() > 2 ? fields[2] : DefaultTag, RewardAd);
}

bool IsFailure(Text result) {
    return result.empty() || result == "1";
}

// id | result
void RaiseUpdate(Event<Google, Text>& event, Text payload, Google success, Google failure) {
    const auto fields = FieldsOf(payload);
    if (fields.size() < 2)
        event.Raise(failure, "-1");
    else
        event.Raise(IsFailure(fields[1]) ? failure : success, fields[0]);
}

// Null for an empty or null reply.
Json ParseRecord(Text payload) {
    Json record = engine::IsBlank(payload) ? Json() : Json::Parse(payload);
    if (!record.IsNull() && !record.IsObject())
        throw engine::JsonError("The reply is not an object");
    return record;
}

template <typename T>
void ReadMember(const Json& record, std::string_view name, T& field) {
    if (!record.GetIgnoreCase(name).IsNull() && !record.Read(name, field))
        throw engine::JsonError(fmt::format("The member \"{}\" has the wrong type", name));
}

TorvaneOffersResponseDto ReadOffers(Text payload) {
    std::vector<Json> items;
    ReadMember(ParseRecord(payload), "offers", items);

    TorvaneOffersResponseDto response;
    for (const Json& item : items) {
        TorvaneOfferDto& offer = response.offers.emplace_back();
        ReadMember(item, "id", offer.id);
        ReadMember(item, "product_id", offer.product_id);
        ReadMember(item, "name", offer.name);
        ReadMember(item, "trigger", offer.trigger);
        ReadMember(item, "duration", offer.duration);
        ReadMember(item, "score", offer.score);
        ReadMember(item, "reason", offer.reason);
    }
    return response;
}

TorvaneRemoteConfigDto ReadRemoteConfig(Text payload) {
    const Json record = ParseRecord(payload);
    if (record.IsNull())
        throw engine::JsonError("parse_null");
    TorvaneRemoteConfigDto config;
    ReadMember(record, "key", config.key);
    ReadMember(record, "value", config.value);
    ReadMember(record, "found", config.found);
    return config;
}

} // namespace

void AddGeneralMessages(MessageHandlers& handlers) {
    for (const auto& [message, event] : PassedOn)
        handlers[message] = [event](Text payload) { event->Raise(payload); };
    for (const auto& [message, event] : Notices)
        handlers[message] = [event](Text) { event->Raise(); };

    handlers["onReceiveServerExtra"] = [](Text) {};
    handlers["onAndroidDestroyed"] = [](Text) { PlatformSdk::Instance().OnDestroy(); };
    handlers["onServerConfigValue"] = [](Text payload) {
        if (const auto fields = FieldsOf(payload); fields.size() >= 2)
            ::EventManager::ExecuteEvent(fields[0], fields[1]);
    };
    handlers["onServerResult"] = [](Text payload) {
        if (!Listener::OnReceiveServerResult.HasListeners())
            return;
        const auto fields = FieldsOf(payload);
        Listener::OnReceiveServerResult.Raise(ParseInt(fields.at(0)), ParseInt(fields.at(1)) == 0, fields.at(2));
    };
    handlers["onDeepLinkReceived"] = [](Text link) {
        if (Listener::OnDeepLinkReceived.HasListeners())
            Listener::OnDeepLinkReceived.Raise(link);
        else
            Listener::DeepLinkReceivedData = link;
    };
    handlers["onInAppMessageDisplayed"] = [](Text payload) {
        RaiseOrHold(Listener::OnInAppMessageDisplayed, Listener::inAppMessageDisplayed_DelayDisplay, payload);
    };
}

void AddPaymentMessages(MessageHandlers& handlers) {
    handlers["onPaymentSuccess"] = [](Text payId) {
        if (!Listener::OnPaymentEvent.HasListeners() && !payId.empty())
            Listener::LastPaySuccessData.push_back(payId);
        else
            RaisePayment(Payment::Success, payId);
    };
    handlers["onPaymentSuccessWithPayload"] = [](Text payload) {
        if (payload.empty())
            return;
        if (!Listener::OnPaymentWithPayloadEvent.HasListeners()) {
            Listener::LastPayWithLoadSuccessData.push_back(payload);
            return;
        }
        const auto fields = FieldsOf(payload);
        Listener::OnPaymentWithPayloadEvent.Raise(Payment::Success, ParseInt(fields.at(0)), fields.at(1));
    };
    handlers["onPaymentSuccessWithPurchase"] = [](Text payload) {
        RaiseOrHold(Listener::OnPaymentSuccessWithPurchase, Listener::OnPaymentSuccessWithPurchaseDelayQueue, payload);
    };

    handlers["onPaymentFail"] = [](Text payId) { RaisePayment(Payment::Failed, payId); };
    handlers["onPaymentCanceled"] = [](Text payId) { RaisePayment(Payment::Cancel, payId); };
    handlers["onPaymentFailure"] = [](Text payId) {
        RaisePayment(Payment::Failed, payId);
        if (Listener::OnPaymentWithPayloadEvent.HasListeners())
            Listener::OnPaymentWithPayloadEvent.Raise(Payment::Failed, ParseInt(payId), {});
    };

    handlers["onPaymentSystemError"] = [](Text) { RaisePaymentSystem(false); };
    handlers["onPaymentSystemValid"] = [](Text) {
        RaisePaymentSystem(true);
        Listener::OnPaymentSystemValid.Raise(true);
    };
    handlers["onRestoreSuccess"] = [](Text payId) {
        if (Listener::OnRestoreSuccessEvent.HasListeners())
            Listener::OnRestoreSuccessEvent.Raise(ParseInt(payId));
    };
    handlers["onCheckSubscriptionResult"] = [](Text payload) {
        if (!Listener::OnCheckSubscriptionResult.HasListeners())
            return;
        if (const auto fields = Split(payload, ','); fields.size() >= 2)
            Listener::OnCheckSubscriptionResult.Raise(ParseInt(fields[0]), engine::ParseLong(fields[1]));
        else
            Listener::OnCheckSubscriptionResult.Raise(-1, 0);
    };
}

void AddAdvertMessages(MessageHandlers& handlers) {
    const auto ofKind = [](Ad event, int kind) {
        return [=](Text payload) { Listener::OnAdEvent.Raise(event, NoReward, TagAndNumber(payload, 0).first, kind); };
    };
    handlers["onFullAdClosed"] = ofKind(Ad::FullAdClosed, FullAd);
    handlers["onFullAdClicked"] = ofKind(Ad::FullAdClicked, FullAd);
    handlers["onVideoAdClosed"] = ofKind(Ad::RewardAdClosed, RewardAd);
    handlers["onBannerAdClicked"] = ofKind(Ad::BannerAdClicked, BannerAd);
    handlers["onCrossAdClicked"] = ofKind(Ad::CrossAdClicked, UnknownAd);

    const auto ofAnyKind = [](Ad event) {
        return [=](Text payload) {
            const auto [tag, kind] = TagAndNumber(payload, UnknownAd);
            Listener::OnAdEvent.Raise(event, NoReward, tag, kind);
        };
    };
    handlers["adLoaded"] = ofAnyKind(Ad::AdLoadCompleted);
    handlers["adShowFailed"] = ofAnyKind(Ad::AdLoadFailed);
    handlers["adDidShown"] = ofAnyKind(Ad::AdShown);
    handlers["adDidClose"] = ofAnyKind(Ad::AdClosed);

    const auto byKind = [](Ad (*eventOf)(int)) {
        return [=](Text payload) {
            const auto [kind, tag] = KindAndTag(payload);
            Listener::OnAdEvent.Raise(eventOf(kind), NoReward, tag, kind);
        };
    };
    handlers["onAdShow"] = byKind(ShownEvent);
    handlers["onAdClicked"] = byKind(ClickedEvent);

    handlers["adDidClick"] = [](Text payload) {
        const auto [tag, kind] = TagAndNumber(payload, FullAd);
        Listener::OnAdEvent.Raise(ClickedEvent(kind), NoReward, tag, kind);
    };
    handlers["adReward"] = [](Text payload) {
        const auto [tag, rewardId] = TagAndNumber(payload, NoReward);
        Listener::OnAdEvent.Raise(Ad::RewardAdShowFinished, rewardId, tag, RewardAd);
    };
    handlers["onReceiveReward"] = ReceiveReward;
    handlers["adFailed"] = [](Text) {};
}

void AddGameServiceMessages(MessageHandlers& handlers) {
    handlers["onSilentLoginGoogle"] = [](Text result) {
        Listener::OnSilentLoginGoogleEvent.Raise(IsFailure(result) ? Google::SilentLoginFailed
                                                                   : Google::SilentLoginSuccess);
    };
    handlers["onLogoutGoogle"] = [](Text result) {
        Listener::OnLogoutGoogleEvent.Raise(IsFailure(result) ? Google::LogoutFailed : Google::LogoutSuccess);
    };
    handlers["onLoginGoogleSuccess"] = [](Text name) {
        Listener::OnLoginGoogleEvent.Raise(Google::LoginSuccess, name);
    };
    handlers["onLoginGoogleFailure"] = [](Text) { Listener::OnLoginGoogleEvent.Raise(Google::LoginFailed, {}); };

    handlers["onUpdateLeaderBoard"] = [](Text payload) {
        RaiseUpdate(Listener::OnUpdateLeaderBoardEvent, payload, Google::UpdateLeaderBoardSuccess,
                    Google::UpdateLeaderBoardFailed);
    };
    handlers["onUpdateAchievement"] = [](Text payload) {
        RaiseUpdate(Listener::OnUpdateAchievementEvent, payload, Google::UpdateAchievementSuccess,
                    Google::UpdateAchievementFailed);
    };
    handlers["onSubmitSuccess"] = [](Text tag) { Listener::OnLeaderBoardEvent.Raise(true, true, tag, {}); };
    handlers["onSubmitFailure"] = [](Text tag) { Listener::OnLeaderBoardEvent.Raise(true, false, tag, {}); };
    handlers["onLoadFailure"] = [](Text tag) { Listener::OnLeaderBoardEvent.Raise(false, false, tag, {}); };
    handlers["onLoadSuccess"] = [](Text payload) {
        if (!Listener::OnLeaderBoardEvent.HasListeners())
            return;
        const auto fields = FieldsOf(payload);
        Listener::OnLeaderBoardEvent.Raise(false, true, fields.at(0), fields.at(1));
    };

    const auto zeroIsSuccess = [](Sns success, Sns failure) {
        return [=](Text code) { Listener::OnSNSEvent.Raise(ParseInt(code) == 0 ? success : failure, 0); };
    };
    handlers["onReceiveLoginResult"] = zeroIsSuccess(Sns::LoginSuccess, Sns::LoginFailed);
    handlers["onReceiveInviteResult"] = zeroIsSuccess(Sns::InviteSuccess, Sns::InviteFailed);
    handlers["onReceiveLikeResult"] = zeroIsSuccess(Sns::LikeSuccess, Sns::LikeFailed);
    handlers["onReceiveChallengeResult"] = [](Text payload) {
        if (!Listener::OnSNSEvent.HasListeners())
            return;
        const int count = ParseInt(payload);
        Listener::OnSNSEvent.Raise(count >= 1 ? Sns::ChallengeSuccess : Sns::ChallengeFailed, count);
    };

    const auto always = [](Sns event) { return [=](Text) { Listener::OnSNSEvent.Raise(event, 0); }; };
    handlers["snsShareSuccess"] = always(Sns::ShareSuccess);
    handlers["snsShareFailure"] = always(Sns::ShareFailed);
    handlers["snsShareCancel"] = always(Sns::ShareCancel);
    handlers["snsLoginSuccess"] = always(Sns::LoginSuccess);
    handlers["snsLoginFailure"] = always(Sns::LoginFailed);
}

void AddOfferMessages(MessageHandlers& handlers) {
    handlers["onGetOffersSuccess"] = [](Text payload) {
        try {
            if (const auto response = ReadOffers(payload); !response.offers.empty())
                Listener::OnGetOffersSuccess.Raise(response);
        } catch (const engine::JsonError& error) {
            Listener::OnGetOffersFail.Raise(error.what());
        }
    };
    handlers["onGetRemoteConfigSuccess"] = [](Text payload) {
        try {
            if (const auto config = ReadRemoteConfig(payload); config.found)
                Listener::OnGetTorvaneRemoteConfigSuccess.Raise(config);
        } catch (const engine::JsonError& error) {
            Listener::OnGetTorvaneRemoteConfigFail.Raise(error.what());
        }
    };
}

} // namespace Qelm
