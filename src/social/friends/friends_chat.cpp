// The friends' room: what the player says in it, the level notices, and the match-3 energy that others help with.

#include "economy/rewards/claimed_rewards.h"
#include "engine/canvas/ui.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "game/consts.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/level/level_controller.h"
#include "platform/common/event_manager.h"
#include "platform/firebase/firebase_system.h"
#include "platform/time/timer_system.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "services/module/time_system.h"
#include "social/friends/friends_system.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

using engine::Json;
using namespace Qelm::Chat;

namespace {

// UTC ticks of the player's last request for energy; it holds the once-a-day limit across
// restarts.
const StoredLong kLastEnergyRequest{"lastRequestMatch3EnergyDate"};
// The time of the newest line of the room that the game has heard, so that the lines the room tells again when it opens
// in a later run are not taken for new ones. An older device has none, and hears the room's lines as new once.
const StoredLong kNewestChatHeard{"FriendsChat_NewestHeard"};

// Helps that the game was killed before saving are paid from the cloud's push after the restart.
[[maybe_unused]] const bool kPaysHelps =
    (ClaimedRewards::Instance().SetPayer(
         "helps", [](const Json& push) { Match3EnergyManager::Instance().AddEnergy(push["helps"].AsInt(), true); }),
     true);

// The sender's part of a message, gathered once per send and handed to whichever message
// constructor is used.
struct Speaker {
    std::string uid;
    std::string name;
    NullableText avatar;
};

// Who the player's messages say they are from.
Speaker Me() {
    const auto friends = QzServices::GetFriendService();
    // The service or its user model can be missing. The message then still carries the player's
    // id, with an empty name and the default picture.
    const auto me = friends ? friends->GetMyUserModel() : nullptr;
    return {FirebaseSystem::Instance().FirebaseID(), me ? me->CampName() : std::string(),
            me ? NullableText(me->ProfilePicUrl) : NullableText(Consts::playerDefaultAvator)};
}

engine::DateTimeOffset UtcFromTicks(std::int64_t ticks) {
    // A stored value outside the valid range is read as the zero date, which the energy check
    // treats like never having asked.
    if (ticks < 0 || ticks > engine::DateTime::MaxTicks)
        ticks = 0;
    return engine::DateTimeOffset(engine::DateTime(ticks, engine::DateTimeKind::Utc));
}

// Milliseconds since the Unix epoch by the device's clock, not the server's; the division drops
// any part of a millisecond. Both cloud calls below send it along.
std::string DeviceUnixMilliseconds() {
    return std::to_string((engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) /
                          engine::TimeSpan::TicksPerMillisecond);
}

// The helps fly from the claim button to the HUD's match-3 energy; they are counted already.
void FlyEnergyHome(int count, Vector3 from) {
    // The flight is only for show and the energy is already added, so a failure here is logged and
    // must not reach the code that paid.
    try {
        const Ref<CommonUISystem> ui = CommonUISystem::Instance();
        // Any link of the chain can be missing while the HUD is not up; the target is then null.
        const Ref<SceneObject> target = ui && ui->mainPanel && ui->mainPanel->btn_Match3Energy
                                            ? ui->mainPanel->btn_Match3Energy->Object()
                                            : nullptr;
        UISystem::Instance().PlayFlyTweenAsync(
            {{"MatchEnergy_1", count}}, from, target,
            [] {
                // The count is read when this callback runs, not when the flight starts, so it
                // includes energy gained or spent meanwhile.
                EventManager::ExecuteEvent(Consts::Match3EnergyChange_UIAddOne,
                                           Match3EnergyManager::Instance().EnergyCount());
            },
            [] { EventManager::ExecuteEvent(Consts::Match3EnergyChange); }, true);
    } catch (const std::exception& error) {
        engine::Log::Warning("the helps could not fly to the HUD: {}", error.what());
    }
}

} // namespace

// --- Sending ---

void FriendsSystem::SendChatMessage(FriendsChatMsgType messageType, const std::string& content) {
    const engine::DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    // One limit for all kinds of message. After a send at 10.0 s, one at 10.4 s is dropped because
    // 10.5 > 10.4, while one at exactly 10.5 s goes through. The caller is not told of a drop.
    if (lastSendDatetimeOffset + engine::TimeSpan::FromSeconds(0.5) > now)
        return;
    lastSendDatetimeOffset = now; // a refused message still starts a new half second
    const Speaker me = Me();
    MessagePtr message;
    switch (messageType) {
    case FriendsChatMsgType::text:
        // Blank text leaves the message null, and the check after the switch then sends nothing.
        if (!engine::IsBlank(content))
            message = engine::MakeShared<ChatMsg_Text>(me.uid, me.name, me.avatar, content, std::nullopt);
        break;
    case FriendsChatMsgType::emoji:
        if (!engine::IsBlank(content))
            message = engine::MakeShared<ChatMsg_Emoji>(me.uid, me.name, me.avatar, content, std::nullopt);
        break;
    case FriendsChatMsgType::notice:
        // A notice carries its level as a number, so content that does not parse as an integer
        // sends nothing.
        if (const auto level = engine::IsBlank(content) ? std::nullopt : engine::TryParseInt(content))
            message = engine::MakeShared<ChatMsg_Notice>(me.uid, me.name, me.avatar, *level);
        break;
    case FriendsChatMsgType::helps:
        // A request ignores the content and asks for five helpers. It sends for itself and
        // returns, because the day may be marked as used only when a request was really passed on.
        if (CanRequestMatch3Energy()) {
            m_chatModule.SendChatMessage(
                engine::MakeShared<ChatMsg_Helps>(me.uid, me.name, me.avatar, 5, std::nullopt));
            SaveRequestMatch3EnergyData();
        }
        return;
    default: break;
    }
    if (message)
        m_chatModule.SendChatMessage(message);
}

void FriendsSystem::TrySendLevelNotice() {
    // The level travels as text and is parsed back in SendChatMessage, so a notice also falls
    // under the half-second limit there.
    const int level = match3::LevelController::CurrentLevel();
    if (std::ranges::find(noticeLevelList, level) != noticeLevelList.end())
        SendChatMessage(FriendsChatMsgType::notice, std::to_string(level));
}

// --- Hearing the room ---

// What the room tells while the game runs is news; of what it tells again as it opens, only the lines said since the
// last run, and a request of the player's own that others have helped and that waits to be claimed.
bool FriendsSystem::IsChatNews(const ChatMsgBase& message) {
    // The stored time is copied once, before the first message moves it on, and stays the boundary
    // for the whole run. With 100 stored, messages timed 90, 120 and 110 give old, new, new: 110
    // is behind the newest by then but still later than 100. Comparing with the moving value would
    // lose it.
    if (!m_chatHeardBefore)
        m_chatHeardBefore = kNewestChatHeard.Get();
    const std::int64_t time = message.sendDate.UtcTicks();
    if (time > kNewestChatHeard.Get())
        kNewestChatHeard.Set(time);
    if (time > *m_chatHeardBefore)
        return true;
    // An old request can still need the player, so it counts as news for as long as CanClaim
    // holds.
    const auto* helps = dynamic_cast<const ChatMsg_Helps*>(&message);
    return helps && helps->CanClaim();
}

// The room's message event calls this for what it hears. The news mark and the display are
// separate steps: an old message is still shown, it just does not light the pip.
void FriendsSystem::AddOneChatMessageAndShow(const MessagePtr& chatData) {
    const Ref<CommonUISystem> ui = CommonUISystem::Instance();
    if (chatData && IsChatNews(*chatData)) {
        hasNewChatMessage = true;
        if (ui && ui->mainPanel)
            ui->mainPanel->ShowOrHideFriendPip(true);
    }
    Ref<UIPanelBase> topmost;
    // A message takes one way only: to the listeners of NewChatMessage while the friends' panel is
    // in front, otherwise to the main panel as a tip, if there is one.
    if (UISystem::Instance().IsFirstUI_UGUI("UIPanel_Friends", topmost)) {
        NewChatMessage.Raise(chatData);
    } else if (ui && ui->mainPanel) {
        ui->mainPanel->ShowChatMessageTip(chatData);
    }
}

bool FriendsSystem::CanShowLeaguePip(bool) const {
    return hasNewChatMessage;
}

// --- Asking for match-3 energy ---

bool FriendsSystem::CanRequestMatch3Energy() {
    const Match3EnergyManager& energy = Match3EnergyManager::Instance();
    // A player whose energy is full may not ask, whatever the date.
    if (energy.EnergyCount() >= Match3EnergyManager::MaxEnergyCount())
        return false;
    // The stored date must be loaded before the comparison, or a restart would forget today's
    // request and allow a second one.
    if (!hasLoadClaimedDate)
        LoadRequestMatch3EnergyData();
    // Compares calendar days in UTC by the server's clock, not a span of 24 hours: after a request
    // at 23:50 the next is allowed at 00:00, ten minutes later.
    return lastRequestEnergyDate.UtcDateTime().Date() != TimerSystem::ServerUtcNow().UtcDateTime().Date();
}

void FriendsSystem::SaveRequestMatch3EnergyData() {
    // The date in memory and the stored one change together, so a load that comes later reads the
    // same day.
    lastRequestEnergyDate = TimerSystem::ServerUtcNow();
    kLastEnergyRequest.Set(lastRequestEnergyDate.UtcTicks());
}

void FriendsSystem::LoadRequestMatch3EnergyData() {
    hasLoadClaimedDate = true;
    // With nothing stored the ticks are 0, a date that differs from today, so the first request is
    // allowed.
    lastRequestEnergyDate = UtcFromTicks(kLastEnergyRequest.Get(0));
}

engine::DateTimeOffset FriendsSystem::GetNextRequestDate() {
    if (!hasLoadClaimedDate)
        LoadRequestMatch3EnergyData();
    // Midnight UTC after the day of the last request, the moment from which CanRequestMatch3Energy
    // sees another date. For a player who never asked it lies far in the past.
    return engine::DateTimeOffset(lastRequestEnergyDate.UtcDateTime().Date() + engine::TimeSpan::FromDays(1));
}

// --- Helping and claiming ---

FriendsSystem::AddHelpsParams::AddHelpsParams(int add_helps_, NullableText message_id_, NullableText playerId,
                                              NullableText playerName, NullableText playerAvatar)
    : add_helps(add_helps_),
      message_id(std::move(message_id_)),
      player_id(std::move(playerId)),
      player_name(std::move(playerName)),
      player_avatar(std::move(playerAvatar)) {}

namespace {

// The function of the same name in the chat messages' source is private to that file, so this one
// has its own.
Json NullOr(const NullableText& text) {
    return text ? Json(*text) : Json(nullptr);
}

} // namespace

// All five keys are written, with null for a text that is not there.
Json FriendsSystem::AddHelpsParams::ToJson() const {
    return Json::Object({{"add_helps", add_helps},
                         {"message_id", NullOr(message_id)},
                         {"player_id", NullOr(player_id)},
                         {"player_name", NullOr(player_name)},
                         {"player_avatar", NullOr(player_avatar)}});
}

FriendsSystem::ClaimHelpsParams::ClaimHelpsParams(NullableText message_id_) : message_id(std::move(message_id_)) {}

Json FriendsSystem::ClaimHelpsParams::ToJson() const {
    return Json::Object({{"message_id", NullOr(message_id)}});
}

void FriendsSystem::HelpOthersAsync(const std::optional<AddHelpsParams>& addHelpParms, TextAction completedCallBack,
                                    TextAction errorCallBack) {
    // Without a message id, or with add_helps at 0 or less, nothing is sent and neither callback
    // runs, so callers must not wait for one.
    if (!addHelpParms || !addHelpParms->message_id || addHelpParms->message_id->empty() || addHelpParms->add_helps <= 0)
        return;
    try {
        // The callbacks are captured by value, so they are still there if the reply comes after
        // this function has returned.
        FirebaseSystem::Instance().ExecuteCloudFunctionAsync(
            CloudFuncKey_Helps_Add, addHelpParms->ToJson(),
            [completedCallBack, errorCallBack](const std::string& reply) {
                Json data;
                // Only whether the reply parses matters here. Its data is not used, and the
                // success callback gets an empty text.
                if (TryParseResultDataJson(reply, data)) {
                    if (completedCallBack)
                        completedCallBack({});
                } else if (errorCallBack) {
                    errorCallBack("parse_player_json_error");
                }
            },
            errorCallBack, DeviceUnixMilliseconds());
    } catch (const std::exception& error) {
        // Catches what the call itself throws; this path logs and does not run errorCallBack.
        engine::Log::Warning("a help was not sent: {}", error.what());
    }
}

void FriendsSystem::ClaimHelpsAsync(const std::optional<ClaimHelpsParams>& claimHelpParms,
                                    std::function<void(const Speakers&, const std::string&)> completedCallBack,
                                    TextAction errorCallBack) {
    // As with helping, a missing or empty id ends the claim without running a callback.
    if (!claimHelpParms || !claimHelpParms->message_id || claimHelpParms->message_id->empty())
        return;
    try {
        FirebaseSystem::Instance().ExecuteCloudFunctionAsync(
            CloudFuncKey_Helps_Claim, claimHelpParms->ToJson(),
            [completedCallBack, errorCallBack](const std::string& reply) {
                Json data;
                if (!TryParseResultDataJson(reply, data)) {
                    if (errorCallBack)
                        errorCallBack("parse_json_error");
                    return;
                }
                Speakers helpers;
                // The reply lists the helpers that this claim covers, and their number decides the
                // payment, so the list is passed on in full together with the claim's id.
                for (const Json& helper : data["claim"].Items())
                    helpers.push_back(ChatMsgProfileCore::FromJson(helper));
                if (completedCallBack)
                    completedCallBack(helpers, data.GetString("claim_id"));
            },
            errorCallBack, DeviceUnixMilliseconds());
    } catch (const std::exception& error) {
        engine::Log::Warning("the helps were not claimed: {}", error.what());
    }
}

void FriendsSystem::TryChaimMatch3Energy(const MessagePtr& chatMsgBase, Vector3 worldPos) {
    const auto helps = chatMsgBase.As<ChatMsg_Helps>();
    // Only the asker's own request with something left to claim goes to the cloud; a message of
    // another type, or another player's request, ends here.
    if (!helps || helps->msgType != ChatMsg_Helps::kType || !helps->speakerUID ||
        *helps->speakerUID != FirebaseSystem::Instance().FirebaseID() || !helps->CanClaim())
        return;
    ClaimHelpsAsync(ClaimHelpsParams(helps->messageID),
                    [worldPos](const Speakers& helpers, const std::string& claimId) {
                        // The cloud has the last word: if it returns no helpers, nothing is paid
                        // and nothing flies.
                        if (helpers.empty())
                            return;
                        // Each helper is worth one energy, so a reply with three helpers adds 3.
                        const int count = static_cast<int>(helpers.size());
                        // The payment goes through ClaimedRewards under the claim's id and adds
                        // energy with the same call as the "helps" payer registered above; keep
                        // the two alike.
                        ClaimedRewards::Instance().Pay(
                            claimId, [count] { Match3EnergyManager::Instance().AddEnergy(count, true); });
                        // Comes after the payment, since the flight reports EnergyCount to the HUD
                        // and does not add anything itself.
                        FlyEnergyHome(count, worldPos);
                    },
                    {});
}
