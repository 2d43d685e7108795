/*
 * Turns taps on mushrooms into event points and clears up the mushrooms left when no run is open.
 * A tap reaches CountMushroom, which passes the object to AddTaskPoints while the event is
 * playing; the points are saved first and, at home, then flown to the HUD, where the callback
 * claims rewards. WorkOutState and StopWithoutSavedRun settle the event's state, and the clean-up
 * depends on it, since it acts only on a state of Closed.
 */
#include "events/points/activity_system_mushroom.h"

#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/random.h"
#include "events/points/points_event_packs.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/config/config_service.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace {

constexpr auto kFlyPicture = "EventIcon_MushroomPoint";
constexpr int kMostPictures = 10;
// Matches the five add_point fields that ParseExtraKeys fills; a sixth level would need a change
// in both places.
constexpr int kMushroomLevels = 5;

std::string TextOf(const engine::Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// A mushroom of the walk counts its points while the event runs, and is worth a coin at any other time.
void CountMushroom(const facts::EventObjectTapped& tapped) {
    // The hub reports other tapped event objects too; only this call name belongs to mushrooms.
    if (tapped.call != "CustomCall_MushroomAdventure")
        return;
    ActivitySystem_Mushroom& event = ActivitySystem_Mushroom::Instance();
    // The choice rests on the state alone: while playing, a mushroom that AddTaskPoints turns down
    // earns neither points nor a coin.
    if (event.ActivityState_ == ActivityState::Playing)
        event.AddTaskPoints(tapped.object);
    else
        Currencies::Credit(CurrencyID::Emblems, 1, "CustomCall_MushroomAdventure");
}

// Initialising this constant runs the lambda, which makes the subscription without any call from
// elsewhere.
[[maybe_unused]] const bool kListens = [] {
    facts::OnEventObjectTapped.Subscribe(&CountMushroom);
    return true;
}();

} // namespace

ActivitySystem_Mushroom& ActivitySystem_Mushroom::Instance() {
    static auto* const instance = new ActivitySystem_Mushroom; // outlives everything that might use it
    return *instance;
}

ActivitySystem_Mushroom::ActivitySystem_Mushroom()
    : PointsActivity(
          {"mushroom", "mushroom", &PointsEventRecord::Mushrooms, "total", "ma_free", "ma_pay", false, false},
          ThreePointsEventPacks({"Mushroom_Pack1", "Mushroom_Pack2", "Mushroom_Pack3"})) {}

void ActivitySystem_Mushroom::ParseExtraKeys(const engine::Json& data, PointsActivityConfig& config) const {
    // Pairs each key with a pointer to its config field, so one loop reads all five. A missing key
    // leaves its field at the value it already had.
    const std::pair<const char*, int PointsActivityConfig::*> levels[] = {
        {"add_point_1", &PointsActivityConfig::add_point_1},
        {"add_point_2", &PointsActivityConfig::add_point_2},
        {"add_point_3", &PointsActivityConfig::add_point_3},
        {"add_point_4", &PointsActivityConfig::add_point_4},
        {"add_point_5", &PointsActivityConfig::add_point_5}};
    for (const auto& [key, field] : levels) {
        // Unreadable text fails the whole reading; a missing key gives nothing.
        if (const engine::Json* value = data.Find(key))
            config.*field = engine::ParseInt(TextOf(*value));
    }
}

void ActivitySystem_Mushroom::RefreshHud() {
    if (const Ref<CommonUISystem> hud = CommonUISystem::Instance()) {
        hud->ShowOrHideMushroom();
        hud->RefreshMushroomProgress();
    }
}

bool ActivitySystem_Mushroom::StopWithoutSavedRun() {
    if (HasOpenEvent)
        return false;
    // Must precede the clean-up below, which returns at once in any state but Closed.
    ActivityState_ = ActivityState::Closed;
    RefreshMainUI(false);
    ReplaceLastEventDrawnObjects();
    return true;
}

void ActivitySystem_Mushroom::WorkOutState() {
    if (!HasOpenEvent) {
        ActivityState_ = ActivityState::Closed;
        RefreshMainUI(false);
        ReplaceLastEventDrawnObjects();
        return;
    }
    if (HasCurrentRun()) {
        // Starts from Closed, so RefreshActivityState works from a known state and not from one
        // left by an earlier call.
        ActivityState_ = ActivityState::Closed;
        RefreshActivityState();
        engine::Json data;
        // The run's own name is the config key. Without that entry the state becomes Error, and
        // the leftover mushrooms stay because the clean-up isn't reached.
        if (!ConfigService::TryGetValue(currentEventNameID, data)) {
            ActivityState_ = ActivityState::Error;
            RefreshMainUI(false);
            return;
        }
        // The config is parsed before the interface is refreshed, so the refresh can draw on the
        // new values.
        ParseActivity_EventJson(&data);
        RefreshMainUI(true);
        return;
    }
    ActivityState_ = ActivityState::Closed;
    RefreshMainUI(false);
    ReplaceLastEventDrawnObjects();
}

void ActivitySystem_Mushroom::ShowLastRewardFinish() {
    // Lets the restart happen once: the state leaves ShowLastReward straight away, so a repeated
    // call returns here.
    if (ActivityState_ != ActivityState::ShowLastReward)
        return;
    ActivityState_ = ActivityState::None;
    // The old run's data is wiped before InitSystem starts the event again, so that it doesn't
    // begin with the finished run's points.
    ResetData();
    InitSystem();
}

// --- Points from tapped mushrooms ---

void ActivitySystem_Mushroom::AddTaskPoints(const Ref<DrawnObject>& drawnObject) {
    // Catches standard exceptions here so that they don't travel back into the tap hub. Points
    // saved before the throw are kept.
    try {
        if (!drawnObject || !drawnObject->Definition || ActivityState_ != ActivityState::Playing ||
            !HasActivityConfig || !IsUnlock())
            return;
        const int level = drawnObject->Definition->ItemLevel;
        // An object of level 0 or 6, say, earns nothing; only 1 to 5 have points in the config.
        if (level < 1 || level > kMushroomLevels)
            return;
        const int points = ActivityConfig.PointsForMushroomLevel(level);
        CurrentPoints += points;
        Save_CurrentPoints();
        int tier = 0, inside = 0, span = 0;
        GetCurrentProgress(tier, inside, span);
        // Away from home the points are still counted and saved; only the rewards panel and the
        // flight are left out.
        if (Game::InAHomeArea()) {
            MakeRewardsPanelBeforeTheClaim();
            FlyToEventIcon(points, drawnObject->Object()->Position());
        }
    } catch (const std::exception& error) {
        Log::Warning("mushroom points: {}", error.what());
    }
}

void ActivitySystem_Mushroom::FlyToEventIcon(int addCount, Vector3 worldPos) {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    if (!Game::InAHomeArea() || addCount <= 0 || ActivityState_ != ActivityState::Playing || !hud || !hud->mainPanel)
        return;
    const Ref<HudEntry> btn_Mushroom = hud::FindEntry("mushroomRoot");
    if (!btn_Mushroom)
        return;
    UISystem& ui = UISystem::Instance();
    // The cap affects only the picture count: 25 points fly as 10 pictures, while CurrentPoints
    // has already grown by 25.
    ui.PlayFlyTweenAsync({{kFlyPicture, std::min(addCount, kMostPictures)}}, ui.MainCameraToUICamera(worldPos),
                         btn_Mushroom->Object(), {}, Guard(this, [this] {
                             if (HasRewardCollected())
                                 TryAutoGiveReward();
                             RefreshHud();
                         }));
}

void ActivitySystem_Mushroom::TryAutoGiveReward() {
    TryGiveRewards(true, true);
    TryGiveRewards(false, true);
}

// --- Mushrooms as rewards, and what is left of them ---

std::vector<RewardPackItem> ActivitySystem_Mushroom::GetRandomReward() {
    // A copy, because picks are erased from it and randomRewardList must stay whole for the next
    // call.
    std::vector<std::string> left = randomRewardList;
    // The upper bound is excluded, so this gives 1, 2 or 3; the index below relies on the same
    // rule to stay inside the list.
    const int count = engine::Random::Range(1, 4);
    std::vector<RewardPackItem> rewards;
    for (int i = 0; i < count && !left.empty(); ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        rewards.emplace_back(left[pick], 1);
        // Removing the pick keeps the rewards different: if index 1 of the three is drawn,
        // CrazyMush_2 goes and the next draw is between CrazyMush_1 and CrazyMush_3.
        left.erase(left.begin() + pick);
    }
    return rewards;
}

void ActivitySystem_Mushroom::ReplaceLastEventDrawnObjects() {
    try {
        // Runs only at home, with objects present and no scene change under way. The state test
        // protects the mushrooms of a run that is still open.
        if (Game::IsChangingScenes || !Game::InAHomeArea() || DrawnObject::DrawnObjectLists.empty() ||
            ActivityState_ != ActivityState::Closed)
            return;
        Shared<MatchObjectDefinition> coin;
        // Looked up before the loop, so if the coin has no definition no mushroom is destroyed.
        if (!MatchObjectDefinition::TryGetValue(CoinReplacement, coin))
            return;
        for (const std::string& name : eventItemList) {
            Shared<MatchObjectDefinition> mushroom;
            DrawnObjects objects;
            if (!MatchObjectDefinition::TryGetValue(name, mushroom) ||
                !DrawnObject::DrawnObjectLists.TryGetValue(mushroom, objects))
                continue;
            // Goes from the last index down, so that an object leaving the list doesn't shift
            // those still to be visited. Empty entries and those without a definition are passed
            // over.
            for (int i = static_cast<int>(objects.size()) - 1; i >= 0; --i) {
                if (objects[i] && objects[i]->Definition)
                    objects[i]->DestroyAndReplaceWith(coin, false);
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("leftover mushrooms: {}", error.what());
    }
}
