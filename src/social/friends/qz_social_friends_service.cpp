/*
 * Counts gifts, invites and friend searches on the live player object and measures their cooldowns
 * against the server's clock. Reset times are tick counts, compared with Now or turned into spans
 * by Until. The ids gifted in the current period are also kept in the database, loaded by Start
 * and written by StoreGifted. The game and its player must exist before a method that reads a
 * counter is called. Camp visits go through a cloud function, with a progress indicator up until
 * the answer comes.
 */
#include "social/friends/qz_social_friends_service.h"

#include "core/time/timer.h"
#include "engine/values/format.h"
#include "game/game.h"
#include "game/qz_player.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "progress/daily/daily_goals_manager.h"
#include "services/config/qz_event_definition.h"
#include "services/module/qz_services.h"
#include "services/module/time_system.h"
#include "settings/text/script_localization.h"

using engine::Json;
using engine::TimeSpan;

namespace {

constexpr int GiftLimit = 5;

// The server's time in ticks.
std::int64_t Now() {
    return TimeSystem::ServerUtcNow().Ticks();
}

// Zero or negative once the moment has come.
TimeSpan Until(std::int64_t ticks) {
    return TimeSpan(ticks - Now());
}

} // namespace

QzSocialFriendsService::QzSocialFriendsService() = default;

// Gives a reference to the live player, so a counter changed through it takes effect at once.
QzPlayer& QzSocialFriendsService::Player() {
    return *Game::Instance()->player;
}

void QzSocialFriendsService::Start() {
    const auto db = QzServices::GetDB();
    if (!db)
        return;
    if (!db->HasKey("")) {
        StoreGifted();
        return;
    }
    // Cleared before parsing, so stored text that does not parse leaves an empty list and not the
    // earlier ids.
    m_giftedThisCooldown.clear();
    if (const auto list = Json::TryParse(db->GetString("")))
        for (const Json& id : list->Items())
            m_giftedThisCooldown.push_back(id.AsString());
}

// Writes the whole list, so it has to run after each change to m_giftedThisCooldown. Without a
// database the list stays in memory only.
void QzSocialFriendsService::StoreGifted() const {
    Json list = Json::Array();
    for (const std::string& id : m_giftedThisCooldown)
        list.Add(id);
    if (const auto db = QzServices::GetDB())
        db->SetItem("", list.Dump());
}

void QzSocialFriendsService::Authenticate(Done callback) {
    if (callback)
        callback(true);
}

// --- Gifts ---

void QzSocialFriendsService::EndGiftCooldownWhenDue() {
    // Starts a new allowance only when all 5 gifts are used and the reset time has come. With 3
    // sent nothing is cleared, however old the reset time is.
    QzPlayer& player = Player();
    if (player.giftsSent < GiftLimit || player.giftResetTime > Now())
        return;
    player.giftsSent = 0;
    m_sentGifts.clear();
    m_giftedThisCooldown.clear();
    StoreGifted();
}

// Ends a finished period before counting, so this query can change the player. 2 sent gives 3; 5
// sent gives 0 until the reset time and 5 from then on.
int QzSocialFriendsService::GetNumberOfGiftsLeftToSend() {
    EndGiftCooldownWhenDue();
    const int sent = Player().giftsSent;
    return sent > GiftLimit ? 0 : GiftLimit - sent;
}

bool QzSocialFriendsService::IsGiftingInCooldown() const {
    return Player().giftResetTime > Now();
}

std::string QzSocialFriendsService::GetFormattedGiftCooldown() const {
    return engine::Format(
        ScriptLocalization::Get("Script/Event_Camp_Side_Button_Before"),
        "\n" + Timer::GetDisplayString(static_cast<float>(Until(Player().giftResetTime).TotalSeconds())));
}

bool QzSocialFriendsService::HasUserBeenSentGift(const Shared<QzUserModel>& user) const {
    return user && std::ranges::find(m_sentGifts, user->Id) != m_sentGifts.end();
}

// --- Invites ---

int QzSocialFriendsService::GetSocialInvitesSent() const {
    return Player().invitesSent;
}

// Counts one invite in 23 hours at most and tells the callback whether this one counted. An invite
// during the cooldown leaves the reset time alone, so repeating it does not lengthen the wait.
void QzSocialFriendsService::SocialInviteSent(Done callback) {
    QzPlayer& player = Player();
    // Has to be read before the reset time moves, after which the cooldown would already be
    // running.
    const bool counted = !IsSocialInviteInCooldown();
    if (counted) {
        player.inviteResetTime = Now() + TimeSpan::FromHours(23).Ticks();
        ++player.invitesSent;
    }
    if (callback)
        callback(counted);
}

bool QzSocialFriendsService::IsSocialInviteInCooldown() const {
    return Player().inviteResetTime > Now();
}

bool QzSocialFriendsService::CanClaimSocialDragon() const {
    return Player().invitesSent > 3;
}

void QzSocialFriendsService::TryClaimSocialDragon(Done callback) {
    // Kept before the counter is reset, or the callback would be told false. The claim spends the
    // whole count: 6 invites become 0, not 2.
    const bool claimable = CanClaimSocialDragon();
    if (claimable)
        Player().invitesSent = 0;
    if (callback)
        callback(claimable);
}

std::string QzSocialFriendsService::GetFormattedInviteCooldown() const {
    return engine::Format(ScriptLocalization::Get("Script/Friend_Social_Dragon_Come_Back"),
                          QzEventDefinition::FormatTimeSpan(Until(Player().inviteResetTime)));
}

// --- Finding friends ---

void QzSocialFriendsService::ResetFindFriendsCooldown() {
    Player().findFriendsResetTime = Now() + TimeSpan::FromDays(1).Ticks();
}

bool QzSocialFriendsService::IsFindFriendsResetInCooldown() const {
    return Until(Player().findFriendsResetTime) > TimeSpan();
}

std::string QzSocialFriendsService::GetFormattedFindFriendsCooldown() const {
    return QzEventDefinition::FormatTimeSpan(Until(Player().findFriendsResetTime));
}

void QzSocialFriendsService::SetUserShowHideStatus(const Shared<QzUserModel>&, bool, Action i_successCallback, Action) {
    if (i_successCallback)
        i_successCallback();
}

void QzSocialFriendsService::SetAsSecondaryDevice(const std::string&, Done callback) {
    if (callback)
        callback(true);
}

// --- The camp visit ---

void QzSocialFriendsService::SendVisitCampRequest(const std::string& userID,
                                                  std::function<void(const std::string&)> onReply,
                                                  std::function<void(const std::string&)> onFail) {
    // Neither callback runs for an empty id, so a caller must not wait for one.
    if (userID.empty())
        return;
    // Registered before the request goes out, so a failed visit does not take it back.
    DailyGoalsManager::RegistActionSatisfyOnce(GameActionTypeID::VisitOthers);
    // The answer ends the progress indicator either way, so that a visit never leaves the game waiting.
    FirebaseSystem::Instance().ExecuteCloudFunctionAsync(
        "social-visit_camp", Json::Object({{"friend_uid", userID}}),
        [onReply = std::move(onReply)](const std::string& reply) {
            // Hidden before onReply runs, so an indicator that the callback puts up is not taken
            // down here.
            PlatformSdk::Instance().HideProgressBar();
            if (onReply)
                onReply(reply);
        },
        [onFail = std::move(onFail)](const std::string& error) {
            PlatformSdk::Instance().HideProgressBar();
            if (onFail)
                onFail(error);
        });
    // This order relies on the answer coming after the call above has returned; a callback run
    // inside it would hide the indicator before it was shown.
    PlatformSdk::Instance().ShowProgressBar();
}
