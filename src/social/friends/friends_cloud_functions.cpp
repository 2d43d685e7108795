/*
 * Sends the friends' requests to Firebase cloud functions and turns their replies into callbacks
 * and stored state. Most requests go through CallForData or CallForFriend, which store the
 * callbacks on the singleton, hand the request to Call and let Answer sort the reply into success
 * or failure. The "social-init", "social-confirm_invite" and "social-update_profile" requests go
 * to Firebase directly and report no failure. What a reply leaves behind, such as the invite
 * count, the countdowns and the gift's claim, stays in the singleton's fields for other code to
 * read.
 */
#include "social/friends/friends_cloud_functions.h"

#include "engine/scene/game_time.h"
#include "engine/values/numbers.h"
#include "game/consts.h"
#include "game/levels/level_data_manager.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "progress/daily/daily_goals_manager.h"
#include "services/config/app_config.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <algorithm>

using engine::Json;

namespace {

using Self = FriendsCloudFunctions;
using TextAction = Self::TextAction;
using Action = Self::Action;

// How a wrapped function reads its answer.
struct Wrapped {
    // The reply handlers copy this struct and use it after the request has returned, so the
    // pointer must be to text that lives as long as the program, such as a string literal.
    const char* function;
    bool showsProgress;
    bool needsData; // success needs "data", and is given it
    // The cloud's refusal answers what the player typed, such as a tag that nobody has: no fault of the game's.
    bool refusalAnswersThePlayer = false;
};

// Callbacks are optional: calling an empty std::function would throw std::bad_function_call, so
// both forms of Run skip it.
void Run(const TextAction& callback, const std::string& text) {
    if (callback)
        callback(text);
}

void Run(const Action& callback) {
    if (callback)
        callback();
}

// The answer of a wrapped function: nothing without "result"; "ok" (with "data" where it is needed) is success;
// anything else is logged with the server's message, as an error unless it answers the player, and fails with "error".
void Answer(const Wrapped& wrapped, const std::string& reply, const std::function<void(const Json& data)>& succeed,
            const std::function<void()>& fail) {
    // A reply that does not parse becomes a default Json, so the checks below have a value to look
    // at.
    const Json answer = Json::TryParse(reply).value_or(Json());
    // Comes before the reply is judged, so that a reply without "result" also ends the indicator,
    // although it runs neither callback.
    if (wrapped.showsProgress)
        PlatformSdk::Instance().HideProgressBar();
    if (!answer.Has("result"))
        return;
    // The kind is checked before the text is read, since a reply may carry a "result" that is not
    // a string. An "ok" that lacks a needed "data" falls through to the failure below.
    if (answer["result"].IsString() && answer["result"].AsString() == "ok" &&
        (!wrapped.needsData || answer.Has("data"))) {
        succeed(answer);
        return;
    }
    // Both branches need a "message"; a refusal without one is not logged but still fails.
    if (answer.Has("message") && wrapped.refusalAnswersThePlayer)
        engine::Log::Info("[Friends Cloud Function] : {} refused: {}", wrapped.function, answer["message"].AsString());
    else if (answer.Has("message"))
        engine::Log::Error("[Friends Cloud Function] : Get {} false:{}", wrapped.function,
                           answer["message"].AsString());
    fail();
}

void Call(const Wrapped& wrapped, Json parameters, std::function<void(const std::string&)> onReply,
          TextAction failedCB) {
    // A call that never reached the cloud ends the progress indicator too, or the game would wait behind it for good.
    if (wrapped.showsProgress) {
        // The capture takes the caller's callback out of the variable before the wrapper is
        // assigned to that same variable, so the wrapper holds the original and not itself. The
        // indicator goes first, so that the callback runs with it already hidden.
        failedCB = [failedCB = std::move(failedCB)](const std::string& error) {
            PlatformSdk::Instance().HideProgressBar();
            Run(failedCB, error);
        };
    }
    FirebaseSystem::Instance().ExecuteCloudFunctionAsync(wrapped.function, std::move(parameters), std::move(onReply),
                                                         std::move(failedCB));
    if (wrapped.showsProgress)
        PlatformSdk::Instance().ShowProgressBar();
}

// A data function: its stored pair hears the answer's "data" as text, or "error".
void CallForData(const Wrapped& wrapped, Json parameters, TextAction Self::* success, TextAction Self::* failure,
                 TextAction successedCB, TextAction failedCB, std::function<void(const Json&)> after = {}) {
    Self& self = Self::Instance();
    // The callbacks live on the singleton and the reply handler keeps only the member pointers. If
    // call A is followed by call B of the same function before A is answered, both replies run B's
    // callbacks.
    self.*success = std::move(successedCB);
    // Copied, not moved, because the callback has two uses: the stored one hears a refusal in the
    // cloud's reply, and the one moved into Call below hears that the call itself failed. The
    // second is bound to its own call and is not replaced by a newer one.
    self.*failure = failedCB;
    Call(
        wrapped, std::move(parameters),
        [wrapped, success, failure, after](const std::string& reply) {
            Self& self = Self::Instance();
            // Answer runs at most one of the two lambdas, and does so before it returns, so they
            // can hold the locals of this handler by reference.
            Answer(
                wrapped, reply,
                [&](const Json& answer) {
                    // The callback comes first and `after` second, so a success callback that
                    // reads what `after` stores still finds the values of the previous answer.
                    Run(self.*success, answer["data"].Dump());
                    if (after)
                        after(answer);
                },
                [&] { Run(self.*failure, "error"); });
        },
        std::move(failedCB));
}

// A request about one friend: its stored pair hears success with nothing, or "error".
void CallForFriend(const Wrapped& wrapped, const std::string& friendUID, Action Self::* success,
                   TextAction Self::* failure, Action successedCB, TextAction failedCB,
                   std::function<void(const Json&)> beforeSuccess = {}) {
    Self& self = Self::Instance();
    // Stored and replaced as in CallForData, so accepting two friends in quick succession runs the
    // second pair of callbacks for both replies.
    self.*success = std::move(successedCB);
    self.*failure = failedCB;
    Call(
        wrapped, Json::Object({{"friend_uid", friendUID}}),
        [wrapped, success, failure, beforeSuccess](const std::string& reply) {
            Self& self = Self::Instance();
            Answer(
                wrapped, reply,
                [&](const Json& answer) {
                    // Here the extra step comes before the callback, the reverse of CallForData,
                    // so that the callback can already use what the step stored, such as the claim
                    // of an accepted gift.
                    if (beforeSuccess)
                        beforeSuccess(answer);
                    Run(self.*success);
                },
                [&] { Run(self.*failure, "error"); });
        },
        std::move(failedCB));
}

// A reply's count, read from its text; a value that does not read is 0.
int CountOf(const Json& value) {
    // Takes a number sent either as text or as an integer: "12" and 12 both give 12, while "abc",
    // a missing value or an integer for which TryInt has no value gives 0.
    if (value.IsString())
        return engine::TryParseInt(value.AsString()).value_or(0);
    return value.IsInteger() ? value.TryInt().value_or(0) : 0;
}

// The same record goes out with "social-init" and "social-update_profile", so a field added here
// reaches both. Without a friend service or a user model the name is empty and the picture is the
// default one, but the request is still sent.
Json Profile() {
    const auto friends = QzServices::GetFriendService();
    const auto me = friends ? friends->GetMyUserModel() : nullptr;
    return Json::Object({{"name", me ? me->CampName() : std::string()},
                         {"avatar", me ? me->ProfilePicUrl : std::string(Consts::playerDefaultAvator)},
                         {"power", UIGlobal::GetHomeElvesPower()},
                         {"star", LevelDataManager::TotalStarsEarned()}});
}

// "refresh_time_secs" of an answer's top level: the seconds until the next share counts.
void HearConfirmCountdown(const Json& answer) {
    // The seconds and the moment they were heard belong together: the time left is the seconds
    // less the real time passed since. With 90 seconds heard at 100, 60 are left at 130. An answer
    // without the field sets -1 and leaves the old moment, so a reader must check for -1 before
    // doing the sum.
    Self& self = Self::Instance();
    if (answer.Has("refresh_time_secs")) {
        self.lastConfirmInviteRemainSeconds = CountOf(answer["refresh_time_secs"]);
        self.getConfirmInviteRealtimeSinceStartUp = engine::Time::RealNow();
    } else {
        self.lastConfirmInviteRemainSeconds = -1;
    }
}

// The same test that Answer makes when data is needed, for the two functions that bypass Answer.
// They drop a refusal without a log line or a callback.
bool IsOkWithData(const Json& answer) {
    return answer["result"].IsString() && answer["result"].AsString() == "ok" && answer.Has("data");
}

} // namespace

// --- Lists ---

void FriendsCloudFunctions::FriendsSystem_MyFriends(TextAction successedCB, TextAction failedCB) {
    // The flags follow the order of Wrapped: no progress indicator, and "data" is required, since
    // the success callback is given its text.
    CallForData({"social-my_friends", false, true}, Json::Object(), &Self::onFriendsSystem_MyFriendsSuccessCB,
                &Self::onFriendsSystem_MyFriendsFailCB, std::move(successedCB), std::move(failedCB));
}

void FriendsCloudFunctions::FriendsSystem_FriendMessages(TextAction successedCB, TextAction failedCB) {
    CallForData({"social-friend_messages", false, true}, Json::Object(), &Self::onFriendsSystem_FriendMessagesSuccessCB,
                &Self::onFriendsSystem_FriendMessagesFailCB, std::move(successedCB), std::move(failedCB));
}

void FriendsCloudFunctions::FriendsSystem_RecommendFriends(TextAction successedCB, TextAction failedCB) {
    // The waiting time stands beside "data" in the answer, not inside it, so the success
    // callback's text does not contain it; the last argument stores it on the singleton instead.
    CallForData({"social-recommend_friends", false, true}, Json::Object(),
                &Self::onFriendsSystem_RecommendFriendsSuccessCB, &Self::onFriendsSystem_RecommendFriendsFailCB,
                std::move(successedCB), std::move(failedCB), [](const Json& answer) {
                    Self& self = Self::Instance();
                    if (answer.Has("recommend_refresh_time_secs")) {
                        self.lastRecommendFriendRemainTime = CountOf(answer["recommend_refresh_time_secs"]);
                        // Kept with the seconds for the same sum as in HearConfirmCountdown.
                        self.getRecommendFriendRealtimeSinceStartUp = engine::Time::RealNow();
                    } else {
                        self.lastRecommendFriendRemainTime = -1;
                    }
                });
}

void FriendsCloudFunctions::FriendsSystem_SearchFriendByTag(const std::string& tag, TextAction successedCB,
                                                            TextAction failedCB) {
    // The fourth flag has a refusal logged as information instead of an error, as a tag that
    // nobody has is an ordinary outcome. The failure callback still hears "error".
    CallForData({"social-search_friend_by_tag", false, true, true}, Json::Object({{"tag", tag}}),
                &Self::onFriendsSystem_SearchFriendByTagSuccessCB, &Self::onFriendsSystem_SearchFriendByTagFailCB,
                std::move(successedCB), std::move(failedCB));
}

// --- Requests about one friend ---

void FriendsCloudFunctions::FriendsSystem_AcceptFriend(const std::string& friendUID, Action successedCB,
                                                       TextAction failedCB) {
    // As in the other requests about one friend, the indicator is shown and a bare "ok" is enough,
    // because the success callback takes no data.
    CallForFriend({"social-accept_friend", true, false}, friendUID, &Self::onFriendsSystem_AcceptFriendSuccessCB,
                  &Self::onFriendsSystem_AcceptFriendFailCB, std::move(successedCB), std::move(failedCB));
}

void FriendsCloudFunctions::FriendsSystem_DeclineFriend(const std::string& friendUID, Action successedCB,
                                                        TextAction failedCB) {
    CallForFriend({"social-decline_friend", true, false}, friendUID, &Self::onFriendsSystem_DeclineFriendSuccessCB,
                  &Self::onFriendsSystem_DeclineFriendFailCB, std::move(successedCB), std::move(failedCB));
}

void FriendsCloudFunctions::FriendsSystem_SendGift(const std::string& friendUID, Action successedCB,
                                                   TextAction failedCB) {
    // The gift is counted for the daily goals only once the cloud has said "ok", and before the
    // success callback runs.
    CallForFriend({"social-send_gift", true, false}, friendUID, &Self::onFriendsSystem_SendGiftSuccessCB,
                  &Self::onFriendsSystem_SendGiftFailCB, std::move(successedCB), std::move(failedCB), [](const Json&) {
                      // The cloud has already accepted the gift here. An exception let through
                      // would skip the success callback, so a failure to count is only logged.
                      try {
                          DailyGoalsManager::RegistActionSatisfyOnce(GameActionTypeID::GiveGifts);
                      } catch (const std::exception& error) {
                          engine::Log::Warning("a sent gift was not counted for the daily goals: {}", error.what());
                      }
                  });
}

void FriendsCloudFunctions::FriendsSystem_DeclineGift(const std::string& friendUID, Action successedCB,
                                                      TextAction failedCB) {
    CallForFriend({"social-decline_gift", true, false}, friendUID, &Self::onFriendsSystem_DeclineGiftSuccessCB,
                  &Self::onFriendsSystem_DeclineGiftFailCB, std::move(successedCB), std::move(failedCB));
}

void FriendsCloudFunctions::FriendsSystem_AcceptGift(const std::string& friendUID, Action successedCB,
                                                     TextAction failedCB) {
    // The claim is stored before the success callback runs, so PayAcceptedGift can be called from
    // there and find the claim of this gift. The next accepted gift overwrites it.
    CallForFriend(
        {"social-accept_gift", true, false}, friendUID, &Self::onFriendsSystem_AcceptGiftSuccessCB,
        &Self::onFriendsSystem_AcceptGiftFailCB, std::move(successedCB), std::move(failedCB),
        [](const Json& answer) { Self::Instance().acceptedGiftClaim = answer["data"].GetString("claim_id"); });
}

void FriendsCloudFunctions::FriendsSystem_InviteFriend(const std::string& friendUID, Action successedCB,
                                                       TextAction failedCB) {
    CallForFriend({"social-invite_friend", true, false}, friendUID, &Self::onFriendsSystem_InviteFriendsSuccessCB,
                  &Self::onFriendsSystem_InviteFriendsFailCB, std::move(successedCB), std::move(failedCB));
}

void FriendsCloudFunctions::FriendsSystem_DeleteFriend(const std::string& friendUID, Action successedCB,
                                                       TextAction failedCB) {
    CallForFriend({"social-delete_friend", true, false}, friendUID, &Self::onFriendsSystem_DeleteFriendSuccessCB,
                  &Self::onFriendsSystem_DeleteFriendFailCB, std::move(successedCB), std::move(failedCB));
}

// --- Who the player is ---

void FriendsCloudFunctions::FriendsSystem_SocialInit(TextAction showPipSuccessedCB, TextAction myTagCB) {
    // Both callbacks are kept after the answer, because a later LookForWaitingMail runs them
    // again. They are set before the request so that its answer finds them.
    onFriendsSystem_ShowPipSuccessCB = std::move(showPipSuccessedCB);
    onFriendsSystem_MyTagSuccessCB = std::move(myTagCB);
    LookForWaitingMail();
}

void FriendsCloudFunctions::LookForWaitingMail() {
    // The interval starts at the asking, not at the answer, so a request that fails or is never
    // answered also waits out the full interval before the next look is due.
    MailLookedFor();
    // Sends the stored tag along with the profile; it is empty while the player has none.
    Json parameters = Profile().Set("tag", MyselfTag());
    FirebaseSystem::Instance().ExecuteCloudFunctionAsync(
        "social-init", std::move(parameters), [](const std::string& reply) {
            const Json answer = Json::TryParse(reply).value_or(Json());
            // A refusal leaves the count, the tag and the countdown as they were and does not
            // raise MailCountHeard.
            if (!IsOkWithData(answer))
                return;
            Self& self = Self::Instance();
            const Json& data = answer["data"];
            // An answer without "num" counts as no mail, and a negative number is raised to 0.
            self.WaitingMailCount = data.Has("num") ? std::max(0, CountOf(data["num"])) : 0;
            // Runs only when mail waits, so this callback can show a mark but cannot clear one.
            // MailCountHeard below is raised for a count of 0 too, after the field is set.
            if (self.WaitingMailCount >= 1)
                Run(self.onFriendsSystem_ShowPipSuccessCB, "");
            self.MailCountHeard.Raise();
            if (data.Has("tag")) {
                // An empty tag is not stored, so the check below reads the stored tag and not the
                // answer's: if the cloud sends an empty text while a tag is saved, the callback
                // still hears the saved one.
                self.SetMyselfTag(data["tag"].AsString());
                if (!self.MyselfTag().empty())
                    Run(self.onFriendsSystem_MyTagSuccessCB, self.MyselfTag());
            }
            // An answer without "invite_num" keeps the last known count, unlike the mail count,
            // which falls to 0.
            if (data.Has("invite_num"))
                self.ConfirmInviteNum = CountOf(data["invite_num"]);
            // Given the whole answer, because "refresh_time_secs" stands at its top level and not
            // in "data".
            HearConfirmCountdown(answer);
        });
}

bool FriendsCloudFunctions::MailLookIsDue() const {
    // A configured interval of 0 or less would make a look due at every check, so it is at least
    // one second. With an interval of 60 and mail last asked for at 100, a look is due from 160
    // on. LookForWaitingMail does not ask this itself; its callers must.
    const int interval = std::max(1, MergeGameAppConfig::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL());
    return engine::Time::PreciseRealNow() - mailLookedForAt >= interval;
}

void FriendsCloudFunctions::MailLookedFor() {
    mailLookedForAt = engine::Time::PreciseRealNow();
}

void FriendsCloudFunctions::FriendsSystem_ConfirmInvite(Action successedCB) {
    onFriendsSystem_ConfirmInviteCB = std::move(successedCB);
    FirebaseSystem::Instance().ExecuteCloudFunctionAsync(
        "social-confirm_invite", Json::Object(), [](const std::string& reply) {
            const Json answer = Json::TryParse(reply).value_or(Json());
            // A refused or unreadable answer ends here without running the callback, so the caller
            // hears only of a successful confirm.
            if (!IsOkWithData(answer))
                return;
            Self& self = Self::Instance();
            // The count must be set before the callback runs:
            // FriendsSystem::OnShareFriendSuccessCB compares it there with the count from before
            // the request to decide whether a reward is due.
            if (answer["data"].Has("invite_num"))
                self.ConfirmInviteNum = CountOf(answer["data"]["invite_num"]);
            HearConfirmCountdown(answer);
            Run(self.onFriendsSystem_ConfirmInviteCB);
        });
}

void FriendsCloudFunctions::FriendsSystem_UpdateProfile() {
    // The answer is ignored, and the panel below is refreshed at once without waiting for it. The
    // HUD or its main panel may not exist at this moment, hence the check.
    FirebaseSystem::Instance().ExecuteCloudFunctionAsync("social-update_profile", Profile(), [](const std::string&) {});
    const Ref<CommonUISystem> ui = CommonUISystem::Instance();
    if (ui && ui->mainPanel)
        ui->mainPanel->UpdatePlayerProfile();
}

std::string FriendsCloudFunctions::MyselfTag() const {
    return Consts::SaveKey_MyselfTag.Get();
}

void FriendsCloudFunctions::SetMyselfTag(const std::string& tag) {
    if (!tag.empty())
        Consts::SaveKey_MyselfTag.Set(tag);
}
