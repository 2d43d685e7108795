// Gifts between friends, five a day, and the rewards for invites that the cloud confirmed.

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/claimed_rewards.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/values/numbers.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"
#include "game/consts.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/storage/save_utils.h"
#include "services/analytics/econ_types.h"
#include "services/module/time_system.h"
#include "settings/text/script_localization.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"

using engine::Json;

namespace {

// The row of the invite ladder that a confirmed count pays, if any.
std::optional<int> PayingRow(int count) {
    // Counts 1, 3 and 5 pay rows 0, 1 and 2, and from there on each multiple of five pays row 3:
    // 10, 15, 20. Counts such as 2, 4 and 7 pay nothing. GetCurrentRewardProgress shows the way to
    // these same steps, so the two must change together.
    if (count == 1)
        return 0;
    if (count == 3)
        return 1;
    if (count == 5)
        return 2;
    if (count >= 6 && count % 5 == 0)
        return 3;
    return std::nullopt;
}

// A gift that the game was killed before saving is paid from the cloud's push after the restart.
[[maybe_unused]] const bool kPaysGifts =
    (ClaimedRewards::Instance().SetPayer("gift", [](const Json&) { FriendsSystem::Instance().GiveGiftReward(); }),
     true);

} // namespace

// --- The daily count ---

void FriendsSystem::LoadFriendsSystemData() {
    TotalGiveGiftCountToday = SaveUtils::GetInt(FriendSystem_TotalGiveGiftCountTodayKey, 0);
    const std::int64_t ticks =
        engine::TryParseLong(SaveUtils::GetString(FriendSystem_LastGiveGiftCountSaveDateTimeKey, "0")).value_or(0);
    // Ticks outside the range of a DateTime become the earliest date. That is never today's, so
    // the next refresh with a known server time starts a new count.
    LastGiveGiftCountSaveDateTime = ticks >= 0 && ticks <= engine::DateTime::MaxTicks
                                        ? engine::DateTime(ticks, engine::DateTimeKind::Utc)
                                        : engine::DateTime::MinValue();
}

void FriendsSystem::SaveFriendsSystemData() {
    SaveUtils::SetInt(FriendSystem_TotalGiveGiftCountTodayKey, TotalGiveGiftCountToday);
    SaveUtils::SetString(FriendSystem_LastGiveGiftCountSaveDateTimeKey,
                         std::to_string(LastGiveGiftCountSaveDateTime.Ticks()));
}

void FriendsSystem::RefreshTodayTotalCanGiveCount() {
    // Reads the store again each time, so a change to the count that was not saved with
    // SaveFriendsSystemData is lost here.
    LoadFriendsSystemData();
    if (!TimeSystem::IsGetServerSuccess()) {
        // Only the field in memory is set to the maximum. It is not saved, so the true count
        // returns with the first refresh after the server's time is known.
        TotalGiveGiftCountToday = MaxGiveGiftCountOneDay; // no gift before the day is known
        return;
    }
    const engine::DateTime now = TimeSystem::ServerUtcNow();
    // The days are compared by their UTC dates, not by 24 hours passed: five gifts counted at
    // 23:50 are back to 0 at 00:10. On the same date the loaded count stands.
    if (LastGiveGiftCountSaveDateTime.Date() == now.Date())
        return;
    TotalGiveGiftCountToday = 0;
    // The new date is saved together with the count of 0; without it the next refresh would find
    // the old date and reset the count again.
    LastGiveGiftCountSaveDateTime = now;
    SaveFriendsSystemData();
}

// --- A received gift ---

Task<> FriendsSystem::GiveGiftReward() {
    giftRewardConfig = Json::Parse(GiftRewardConfig);
    int total = 0;
    // The config maps reward names to weights, and the sum of the weights is the range of the
    // draw.
    for (const auto& [name, weight] : giftRewardConfig.Members())
        total += weight.AsInt();
    std::string chosen;
    if (total > 0) {
        const int drawn = engine::Random::Range(1, total + 1);
        int runningTotal = 0;
        for (const auto& [name, weight] : giftRewardConfig.Members()) {
            runningTotal += weight.AsInt();
            // Takes the first name whose running total reaches the number drawn. With weights 3
            // and 1, the draws 1 to 3 take the first name and 4 the second, so each name's chance
            // follows its weight.
            if (runningTotal >= drawn) {
                chosen = name;
                break;
            }
        }
    }
    // Empty when the weights add up to 0 or less; no reward is given then.
    if (chosen.empty())
        co_return;
    // The two lambdas in this file that start this task do not wait for it, so a failure is caught
    // and logged here.
    try {
        co_await UIGlobal::GiveRewardInGarden_ByNameCount(chosen, 1, EnumEconEarnType::FRIEND, true);
    } catch (const std::exception& error) {
        engine::Log::Warning("a friend's gift was not given: {}", error.what());
    }
}

void FriendsSystem::ReadGiftsAhead() {
    // The reward is drawn only when the gift is paid, so the pictures of all possible kinds are
    // read. A name without a definition is skipped.
    const Json kinds = Json::Parse(GiftRewardConfig);
    for (const auto& [name, weight] : kinds.Members()) {
        if (const Shared<MatchObjectDefinition> kind = MatchObjectDefinition::GetDefinition(name))
            pictures_ahead::ReadNamedBy(kind->PrefabName);
    }
}

void FriendsSystem::PayAcceptedGift() {
    // Uses the claim that FriendsSystem_AcceptGift stored, so this must run after that answer and
    // before the next accepted gift replaces the claim.
    ClaimedRewards::Instance().Pay(FriendsCloudFunctions::Instance().acceptedGiftClaim, [this] { GiveGiftReward(); });
}

// --- Invites ---

void FriendsSystem::ShareToFriend() {
    const std::string links = engine::Replace(ScriptLocalization::Get("Dialogs/Friend_Invite_Links"), "{tag}",
                                              FriendsCloudFunctions::Instance().MyselfTag());
    PlatformSdk::Instance().InvitePlayers(ScriptLocalization::Get("Dialogs/Friend_Email_Invitation"), links);
}

// The count the cloud confirmed pays only when this confirm raised it: a confirm that found the count where it
// stood (the day's share already counted) pays nothing again.
void FriendsSystem::OnShareFriendSuccessCB() {
    // The count is noted before the request, because the answer overwrites it before the callback
    // runs. Going from 2 to 3 pays row 1; staying at 3 pays nothing, though 3 is a paying count.
    const int before = FriendsCloudFunctions::Instance().ConfirmInviteNum;
    FriendsCloudFunctions::Instance().FriendsSystem_ConfirmInvite([this, before] {
        if (FriendsCloudFunctions::Instance().ConfirmInviteNum > before)
            CheckAndTryGiveShareReward();
        // The event is raised whether or not a reward was paid, but only while there is a friends
        // panel.
        if (uiPanel_Friends)
            ShareConfirmed.Raise();
    });
}

void FriendsSystem::CheckAndTryGiveShareReward() {
    const auto row = PayingRow(FriendsCloudFunctions::Instance().ConfirmInviteNum);
    if (!row)
        return;
    // PayingRow gives rows 0 to 3, so the ladder needs at least four entries, or at() throws.
    const ShareReward& reward = shareRewards.at(*row);
    RewardPackSystem::Instance().GiveReward({RewardPackItem("gems", reward.gems), RewardPackItem(reward.item, 1)}, true,
                                            "", false, {});
}

void FriendsSystem::GetCurrentRewardProgress(int& currentProgress, int& endProgress, int& gems,
                                             std::string& rewardName) const {
    // Shows the reward being worked towards, not the one last paid, with progress counted from the
    // last paid step. A count of 1 gives 0 of 2 towards row 1, 4 gives 1 of 2 towards row 2, 5
    // gives 0 of 5 and 7 gives 2 of 5 towards row 3.
    const int count = FriendsCloudFunctions::Instance().ConfirmInviteNum;
    int row = 0;
    if (count <= 0) {
        currentProgress = count;
        endProgress = 1;
    } else if (count <= 2) {
        currentProgress = count - 1;
        endProgress = 2;
        row = 1;
    } else if (count <= 4) {
        currentProgress = count - 3;
        endProgress = 2;
        row = 2;
    } else {
        currentProgress = count % 5;
        endProgress = 5;
        row = 3;
    }
    gems = shareRewards.at(row).gems;
    rewardName = shareRewards.at(row).item;
}
