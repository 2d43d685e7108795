/*
 * Turns merges reported by the game-action hub into event points. InitSystem subscribes the
 * handler once the event is unlocked; the handler tests each report against the mission and target
 * that ParseExtraKeys read, adds to CurrentPoints and saves. Only then do the points fly to the
 * HUD, and the end of that flight claims reached rewards and redraws the entry. The rest decides
 * which unreached tiers are offered when a run ends and when the pack is on sale, both worked out
 * from the run state kept by PointsActivity.
 */
#include "events/points/activity_system_find_treasure.h"

#include "data/definitions/category_id.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/weekend/weekend_hud_entry.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace {

// Used for both the window test and the end date handed out, so the two can't disagree.
constexpr int kPackDays = 3;

// Takes a string's bare text, since Dump would keep its quotes; 5 and "5" in the config therefore
// read alike.
std::string TextOf(const engine::Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// A name (or number) of the enumeration; a missing key gives its zero value, any other text throws.
template <class Enum>
Enum EnumOf(const engine::Json& data, std::string_view key) {
    const engine::Json* value = data.Find(key);
    if (!value)
        return Enum{};
    const std::optional<Enum> parsed = ParseEnum<Enum>(TextOf(*value));
    if (!parsed)
        throw std::runtime_error(fmt::format("{} is no {}", TextOf(*value), key));
    return *parsed;
}

// A decimal number; a missing key gives 0, unreadable text throws.
int StrictNumber(const engine::Json& data, std::string_view key) {
    const engine::Json* value = data.Find(key);
    return value ? engine::ParseInt(TextOf(*value)) : 0;
}

} // namespace

ActivitySystem_FindTreasure& ActivitySystem_FindTreasure::Instance() {
    static auto* const instance = new ActivitySystem_FindTreasure; // outlives everything that might use it
    return *instance;
}

ActivitySystem_FindTreasure::ActivitySystem_FindTreasure()
    : PointsActivity({"merge5", "mergerush", &PointsEventRecord::Treasure, "point", "ft_free_", "ft_pay_", true},
                     {{183,
                       "MergeRush_Pack1",
                       "-75%",
                       {{"GardenElf_009_Nest", 1}, {"Mystic_Topiary_1", 9}, {"Bush_2", 9}, {"Gems", 2500}}}}) {}

void ActivitySystem_FindTreasure::InitSystem() {
    // The flag keeps repeated calls to one subscription. A call made while the event is locked
    // leaves it false, so a later call can still subscribe; the base set-up below runs either way.
    if (IsUnlock() && !isAddListener) {
        AddActivityListener();
        isAddListener = true;
    }
    PointsActivity::InitSystem();
}

void ActivitySystem_FindTreasure::AddActivityListener() {
    GameActionHandler::OnAction.Subscribe(this, &ActivitySystem_FindTreasure::FindTreasure_CategoryBasedGoalAction);
}

void ActivitySystem_FindTreasure::ParseExtraKeys(const engine::Json& data, PointsActivityConfig& config) const {
    // Bad text in any of these keys throws out of this method, leaving the fields after it unread.
    // A missing key is no error and gives zero.
    config.MissionType = EnumOf<GameActionTypeID>(data, "mission");
    config.TargetType = EnumOf<CategoryID>(data, "target");
    config.add_point_merge5 = StrictNumber(data, "add_point_merge5");
    config.add_point = StrictNumber(data, "add_point");
}

void ActivitySystem_FindTreasure::RefreshHud() {
    if (const Ref<CommonUISystem> hud = CommonUISystem::Instance()) {
        hud->ShowOrHideFindTreasure();
        hud->RefreshFindTreasureProgress();
    }
}

// --- Points from merges ---

void ActivitySystem_FindTreasure::FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType,
                                                                       const Ref<DrawnObject>& targetObject) {
    // HasActivityConfig is tested before ActivityConfig is read, and a report without an object is
    // dropped because the category test and the flight both need one.
    if (!targetObject || ActivityState_ != ActivityState::Playing || !HasActivityConfig || !ActivityConfig.Active ||
        !IsUnlock())
        return;
    const GameActionTypeID mission = ActivityConfig.MissionType;
    // Every merge is reported twice, as its own kind and as Merge3Or5; under that mission the first report counts,
    // so that a merge earns once.
    const bool eitherMerge = actionType == GameActionTypeID::Merge3 || actionType == GameActionTypeID::Merge5;
    // With mission Merge3Or5, a merge of five passes on its Merge5 report, and its second report,
    // Merge3Or5, fails eitherMerge. Any other mission needs an exact match.
    const bool missionMet = mission == GameActionTypeID::Merge3Or5 ? eitherMerge : actionType == mission;
    if (!missionMet)
        return;
    const CategoryID target = ActivityConfig.TargetType;
    // ANY skips the category test altogether, while NONE earns nothing whatever the object is.
    if (target != CategoryID::ANY && (target == CategoryID::NONE || !targetObject->HasCategory(target)))
        return;
    // The amount follows the reported action, not the mission: with add_point 1 and
    // add_point_merge5 3, a merge of three earns 1 and a merge of five earns 3.
    const int points =
        actionType == GameActionTypeID::Merge5 ? ActivityConfig.add_point_merge5 : ActivityConfig.add_point;
    CurrentPoints += points;
    // Saved before anything is shown, so the points stand even if the flight below is never
    // started.
    Save_CurrentPoints();
    int tier = 0, inside = 0, span = 0;
    GetCurrentProgress(tier, inside, span);
    MakeRewardsPanelBeforeTheClaim();
    FlyToFindTreasure(targetObject, points);
}

void ActivitySystem_FindTreasure::FlyToFindTreasure(const Ref<DrawnObject>& drawnObject, int addCount) {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    // Returning here also skips the callback, so no reward is claimed and the HUD isn't refreshed
    // by this call. It happens, for instance, when the config has no add_point and the merge
    // earned 0.
    if (addCount < 1 || !drawnObject || !hud || !hud->mainPanel)
        return;
    // In the weekend's garden the points fly to its way out, elsewhere to the hunt's own button.
    Ref<SceneObject> target;
    // The target stays null when the wanted entry isn't found; the flight is still requested, with
    // the same callback.
    if (Game::InAnEventArea()) {
        const auto weekend = hud::FindEntry("weekendRoot").As<WeekendHudEntry>();
        const Ref<SceneObject> btn_Weekend_Exit = weekend ? weekend->ExitButton() : nullptr;
        target = btn_Weekend_Exit;
    } else if (const Ref<HudEntry> btn_MatchRush = hud::FindEntry("matchRushRoot")) {
        target = btn_MatchRush->Object();
    }
    UISystem& ui = UISystem::Instance();
    // The object sits in the main camera's space and the target in the UI's, so the start position
    // is converted first. Rewards are claimed in the callback rather than here, so that they
    // follow the flying points.
    ui.PlayFlyTweenAsync({{ActivityConfig.EventIconName, addCount}},
                         ui.MainCameraToUICamera(drawnObject->Object()->Position()), target, {}, Guard(this, [this] {
                             if (HasRewardCollected())
                                 AutoGiveReward();
                             RefreshHud();
                         }));
}

void ActivitySystem_FindTreasure::AutoGiveReward() {
    TryGiveRewards(true, true);
    TryGiveRewards(false, true);
}

// --- The run's end ---

bool ActivitySystem_FindTreasure::TryGetLastBuyItems(std::vector<Shared<RewardItem>>& rewards, bool& hasFinishTask) {
    // Both outputs are reset before any test, so a caller that gets false holds an empty list and
    // not its earlier contents.
    rewards.clear();
    hasFinishTask = false;
    if (ActivityState_ != ActivityState::ShowLastReward)
        return false;
    int tier = 0, inside = 0, span = 0;
    GetCurrentProgress(tier, inside, span);
    // CurrentLevel serves as the index of the first unreached tier; once it equals TotalLevel
    // nothing is left to offer.
    if (CurrentLevel > TotalLevel - 1 || !HasActivityConfig || !ActivityConfig.Rewards)
        return false;
    const auto& tiers = *ActivityConfig.Rewards;
    if (BuyGoldPass) {
        // Gold-pass rewards go in ahead of the free ones. With 10 tiers and CurrentLevel 7,
        // indexes 7 to 9 give three gold and then three free items, or just the three free ones
        // without the pass.
        for (int i = CurrentLevel; i < static_cast<int>(tiers.size()); ++i)
            rewards.push_back(MakeShared<RewardItem>(tiers[i].goldPassPrefabName, tiers[i].goldPassNum, "secret"));
    }
    for (int i = CurrentLevel; i < static_cast<int>(tiers.size()); ++i)
        rewards.push_back(MakeShared<RewardItem>(tiers[i].freePrefabName, tiers[i].freeNum, "secret"));
    return true;
}

// --- The pack: once a calendar day over the first three days ---

bool ActivitySystem_FindTreasure::CanShowExtraPack(int pack, engine::DateTimeOffset& endDate) const {
    endDate = engine::DateTimeOffset::MinValue();
    // PackTestsPass has to come before CurrentRun(), whose result is dereferenced below without a
    // test of its own.
    if (pack != 1 || !PackTestsPass())
        return false;
    const engine::DateTimeOffset start = CurrentRun()->time_Start;
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    // Both ends are inclusive: a run that starts on Monday at 10:00 offers the pack up to and
    // including Thursday at 10:00.
    if (now < start || now > start.AddDays(kPackDays))
        return false;
    // Set before the purchase test, so a pack already bought today returns false with a real
    // endDate; the earlier returns leave MinValue.
    endDate = start.AddDays(kPackDays);
    LoadAllPacks();
    const PackState state = Pack(1);
    // Compares calendar dates, not elapsed hours: a pack bought at 23:50 is on offer again at
    // 00:10, if the window is still open.
    return !(state.hasBuy && state.buyTime.Date() == now.Date());
}
