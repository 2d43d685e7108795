/*
 * Runs the daily quest: it draws a request from a remotely configured pool, brings in the ship,
 * flies the requested objects to it and closes the request when enough have arrived.
 * UpdateQuestAction decides whether the ship comes, on entering the camp and when the server's
 * time is known. ChooseNewQuest fills `quest.activeQuestInfo`, which the queries, the hand-over
 * and the saved record share. Between CollectItems and HandOver an object sits in `m_inFlight`,
 * which keeps it from being counted or sent twice. The trade pass is told of each arrival and of
 * the finished exchange.
 */
#include "game/quests/daily_quest_manager.h"

#include "data/catalogues/shop_menus.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "engine/async/aside.h"
#include "engine/async/waits.h"
#include "engine/values/numbers.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"
#include "fx/components/component_daily_quest_ship.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/quests/ship_pass.h"
#include "garden/objects/drawn_object.h"
#include "platform/config/remote_config_system.h"
#include "platform/time/timer_system.h"
#include "services/config/app_config.h"
#include "services/save/player_data_record.h"
#include "services/save/progress_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

namespace Harrowick::Garden {

using engine::DateTime, engine::Json;

namespace {

// For a quest whose amount range is missing or unreadable.
constexpr int kDefaultRequestCount = 2;
// From this format of the player's record on, the refresh time is in Unix seconds; before it, in
// ticks counted from the year 1601.
constexpr int kPlayerFormatWithUnixTimes = 19;
// 584,388 days of 864,000,000,000 ticks, a tick being 100 nanoseconds.
constexpr int64_t kTicksFrom1To1601 = 504'911'232'000'000'000;
// Both the tween and the wait after it use this, so that objects are handed over when they land.
constexpr float kFlightSeconds = 1;

ShipPass& TradePass() {
    return ShipPass::Current();
}

// The pool's text as ReadPoolAhead found it, and the tree that a thread reads it into, or what reading it threw.
struct PoolReading {
    // Kept to tell whether the configuration has changed since the thread was started.
    std::string text;
    std::future<Json> tree;
};
std::optional<PoolReading> poolAhead;

Json ReadPool(const std::string& text) {
    // Taken out whether it fits or not, so a reading serves once and later calls parse for
    // themselves.
    std::optional<PoolReading> ahead = std::exchange(poolAhead, std::nullopt);
    if (ahead && ahead->text == text)
        return engine::Waits::Get("the daily quests' pool being read", ahead->tree);
    return Json::Parse(text);
}

// The ship's requests are drawn from a generator of their own, which follows the run's seed: when the ship comes
// changes nothing of the garden's chances.
engine::Random& Draws() {
    static engine::Random draws;
    return draws;
}

// "min,max", exactly two whole numbers.
std::optional<RangeI> ReadRange(const Json& value) {
    // "6,99" gives 6 to 99; "6", "6,x" and "6,7,8" give none.
    const std::vector<std::string> parts = engine::Split(value.AsString(), ',');
    if (parts.size() != 2)
        return std::nullopt;
    const auto min = engine::TryParseInt(parts[0]), max = engine::TryParseInt(parts[1]);
    return min && max ? std::optional(RangeI(*min, *max)) : std::nullopt;
}

// Reads the form that RangeJson writes, so the two have to agree on the keys. The pool uses the
// "min,max" text instead.
std::optional<RangeI> ReadRangeObject(const Json& value) {
    const auto min = value["Min"].TryInt(), max = value["Max"].TryInt();
    return min && max ? std::optional(RangeI(*min, *max)) : std::nullopt;
}

Json RangeJson(const std::optional<RangeI>& range) {
    return range ? Json::Object({{"Min", range->Min}, {"Max", range->Max}}) : Json();
}

// An empty cell of the pool counts as absent, so the field keeps its default.
bool Present(const Json& row, std::string_view key) {
    const Json& value = row[key];
    return !value.IsNull() && !(value.IsString() && value.AsString().empty());
}

void Play(const Shared<engine::AudioClip>& clip) {
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(clip);
}

// For the log.
// clang-format off
constexpr std::string_view kQuestStateText = "NumOfTimesPlayerEnteredCamp: {0}, NumOfQuestsCompleted: {1}, IsEnabled: {2}, PlayerHasLookedAtQuest: {3}, LastRefreshTime: {4}, ActiveQuestInfo: {5}, PreviousQuestId: {6}";
// clang-format on

DailyQuestData FallbackQuest() {
    // Used without a draw when the pool gives no quest, so its weight and level range decide
    // nothing.
    DailyQuestData quest;
    quest.questId = "Daily-001";
    quest.levelRange = RangeI(6, 99);
    quest.weight = 100;
    quest.requestedItemId = "Dreamflower_1";
    quest.requestItemCount = RangeI(3, 7);
    return quest;
}

} // namespace

// --- A quest of the pool ---

Shared<DailyQuestData> DailyQuestData::FromPoolRow(const Json& row) {
    auto quest = MakeShared<DailyQuestData>();
    // A cell that throws ends the row there: the fields before it stay, and those after it keep
    // their defaults. ReadJson then refuses the row if it has no id.
    try {
        if (Present(row, "Quest ID"))
            quest->questId = row["Quest ID"].AsString();
        if (Present(row, "Level Range"))
            quest->levelRange = ReadRange(row["Level Range"]);
        if (Present(row, "Weight"))
            quest->weight = row["Weight"].TryInt().value_or(0);
        if (Present(row, "Requested Item ID"))
            quest->requestedItemId = row["Requested Item ID"].AsString();
        if (Present(row, "Requested Amount Range"))
            quest->requestItemCount = ReadRange(row["Requested Amount Range"]);
    } catch (const std::exception&) {
    }
    return quest;
}

DailyQuestData::DailyQuestData(const std::string& text, bool load) {
    if (!load)
        return;
    // The keys are those of ToJson, not the column titles of the pool.
    const Json json = Json::Parse(text);
    questId = json.GetString("questId");
    levelRange = ReadRangeObject(json["levelRange"]);
    weight = json.GetInt("weight");
    requestedItemId = json.GetString("requestedItemId");
    requestItemCount = ReadRangeObject(json["requestItemCount"]);
    rewardItemCount = json.GetInt("rewardItemCount");
}

Json DailyQuestData::ToJson() const {
    return Json::Object({{"questId", questId},
                         {"levelRange", RangeJson(levelRange)},
                         {"weight", weight},
                         {"requestedItemId", requestedItemId},
                         {"requestItemCount", RangeJson(requestItemCount)},
                         {"rewardItemCount", rewardItemCount}});
}

// Draws the amount at once, so it is fixed for the life of the request. The upper bound of Next is
// exclusive, hence the + 1: a range of 3 to 7 calls Next(3, 8). The max keeps a reversed range
// from passing an upper bound below the lower one: 7 to 3 calls Next(7, 7).
DailyQuestActiveInfo::DailyQuestActiveInfo(const DailyQuestData& quest, std::string textKey)
    : questId(quest.questId),
      questTextKey(std::move(textKey)),
      requestedItemId(quest.requestedItemId),
      requestedItemCount(quest.requestItemCount
                             ? Draws().Next(quest.requestItemCount->Min,
                                            std::max(quest.requestItemCount->Min, quest.requestItemCount->Max + 1))
                             : kDefaultRequestCount) {}

std::string DailyQuest::ToString() const {
    return fmt::format(kQuestStateText, numOfTimesPlayerEnteredCamp, numOfQuestsCompleted, isEnabled,
                       playerHasLookedAtQuest, lastRefreshTime.ToString(),
                       activeQuestInfo ? activeQuestInfo->questId : "null", previousQuestId);
}

// --- The manager ---

const std::array<std::string, 10> DailyQuestManager::QUEST_TEXT_KEYS{
    "Daily_Quest_Giver_Intro_01", "Daily_Quest_Giver_Intro_02", "Daily_Quest_Giver_Intro_03",
    "Daily_Quest_Giver_Intro_04", "Daily_Quest_Giver_Intro_05", "Daily_Quest_Giver_Intro_06",
    "Daily_Quest_Giver_Intro_07", "Daily_Quest_Giver_Intro_08", "Daily_Quest_Giver_Intro_09",
    "Daily_Quest_Giver_Intro_10"};

DailyQuestManager::DailyQuestManager() {
    InitHandle();
}

DailyQuestManager::DailyQuestManager(const Shared<SaveData_PlayerData>& data) {
    // Comes before the check for a record, so a player without a saved quest gets the server time
    // handler too.
    InitHandle();
    const Shared<SaveData_DailyQuest> record = data ? data->m_dailyQuestData : nullptr;
    if (!record)
        return;
    quest.numOfTimesPlayerEnteredCamp = record->numOfTimesPlayerEnteredCamp;
    quest.numOfQuestsCompleted = record->numOfQuestsCompleted;
    quest.isEnabled = record->isEnabled;
    quest.hasFeature = true;
    quest.playerHasLookedAtQuest = record->playerHasLookedAtQuest;
    // An old value of 0 ticks is the start of 1601, so the distance from year 1 is added to get
    // what DateTime counts.
    quest.lastRefreshTime = data->getFormat >= kPlayerFormatWithUnixTimes
                                ? engine::DateTimeOffset::FromUnixTimeSeconds(record->lastRefreshTime).UtcDateTime()
                                : DateTime(record->lastRefreshTime + kTicksFrom1To1601, engine::DateTimeKind::Utc);
    quest.previousQuestId = record->previousQuestId;
    // Otherwise activeQuestInfo stays empty, and RequireQuest chooses a quest when one is needed.
    if (record->hasActiveQuest) {
        DailyQuestActiveInfo active;
        active.questId = record->questId;
        active.questTextKey = record->questTextKey;
        active.requestedItemId = record->requestedItemId;
        active.requestedItemCount = record->requestedItemCount;
        active.collectedItemCount = record->collectedItemCount;
        quest.activeQuestInfo = active;
    }
}

Shared<SaveData_DailyQuest> DailyQuestManager::GetSaveDataObject() const {
    auto record = MakeShared<SaveData_DailyQuest>();
    record->numOfTimesPlayerEnteredCamp = quest.numOfTimesPlayerEnteredCamp;
    record->numOfQuestsCompleted = quest.numOfQuestsCompleted;
    record->isEnabled = quest.isEnabled;
    record->hasFeature = quest.hasFeature;
    record->playerHasLookedAtQuest = quest.playerHasLookedAtQuest;
    // Written in Unix seconds, which the constructor expects only from a player record of format
    // 19 or later.
    record->lastRefreshTime = engine::DateTimeOffset(quest.lastRefreshTime).ToUnixTimeSeconds();
    record->previousQuestId = quest.previousQuestId;
    record->hasActiveQuest = HasQuest();
    // Without an active quest the fields keep the record's defaults, and hasActiveQuest tells the
    // reader to pass over them.
    if (const auto& active = quest.activeQuestInfo) {
        record->questId = active->questId;
        record->questTextKey = active->questTextKey;
        record->requestedItemId = active->requestedItemId;
        record->requestedItemCount = active->requestedItemCount;
        record->collectedItemCount = active->collectedItemCount;
    }
    return record;
}

void DailyQuestManager::InitHandle() {
    if (std::exchange(isInitHandle, true))
        return;
    // The handler captures no `this`, as the manager may have been replaced by the time it runs.
    // It looks up the current one, and acts only in the player's own home area and not in a
    // friend's camp.
    TimerSystem::TryExcuteWithServerUtc([] {
        const auto& game = Game::Instance();
        if (!game || !game->DailyQuestManager_ || !Game::InAHomeArea() ||
            Game::GameState == GameStateID::LoadingFriendCamp || Game::GameState == GameStateID::InFriendCamp)
            return;
        game->DailyQuestManager_->UpdateQuestAction();
    });
}

// --- The pool ---

void DailyQuestManager::ReadJson() {
    // Emptied first, or a second reading would take its own earlier ids for duplicates.
    allData.clear();
    dataById.Clear();
    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(kPoolKey, kPoolKey);
    // With no pool the trade pass is told that it failed, and ChooseNewQuest falls back to its
    // built-in quest.
    if (text.empty()) {
        TradePass().FailInit();
        return;
    }
    try {
        const Json rows = ReadPool(text);
        if (!rows.IsArray())
            throw engine::JsonError("the pool is no array");
        for (const Json& row : rows.Items()) {
            const Shared<DailyQuestData> data = DailyQuestData::FromPoolRow(row);
            // A bad row ends the reading and fails the pass, but the quests before it stay in the
            // pool and can still be drawn.
            if (data->questId.empty() || dataById.Contains(data->questId))
                throw engine::JsonError("a quest without an id, or with one that is taken: " + data->questId);
            allData.push_back(data);
            dataById.Add(data->questId, data);
        }
    } catch (const std::exception& error) {
        TradePass().FailInit();
        Log::Warning("Parse error in class:DailyQuestManager function:ReadJson __{}", error.what());
    }
}

void DailyQuestManager::ReadPoolAhead() {
    std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(kPoolKey, kPoolKey);
    if (text.empty())
        return;
    // The thread gets a copy of the text, because the original is moved into `poolAhead` while it
    // may still be parsing.
    std::future<Json> tree = engine::RunAside([text] { return Json::Parse(text); });
    poolAhead = PoolReading{std::move(text), std::move(tree)};
}

// --- Choosing ---

const DailyQuestActiveInfo& DailyQuestManager::ChooseNewQuest() {
    // Read at the first choice. After a reading that gave nothing, the next choice tries again.
    if (allData.empty())
        ReadJson();
    DailyQuestData chosen = FallbackQuest();
    if (!allData.empty()) {
        // After CompleteQuest there is no active quest, and the id that it noted stands.
        if (quest.activeQuestInfo)
            quest.previousQuestId = quest.activeQuestInfo->questId;
        // The level ranges are compared with the number of levels won, not with the level being
        // played.
        const int won = LevelDataManager::GetNumLevelsWon();
        std::vector<Shared<DailyQuestData>> candidates;
        for (const Shared<DailyQuestData>& row : allData) {
            if (row->levelRange && row->levelRange->Contains(won))
                candidates.push_back(row);
        }
        // The last quest is left out only while another candidate remains, so it can come twice in
        // a row when it is the only one that fits.
        if (!quest.previousQuestId.empty() && candidates.size() >= 2 && dataById.Contains(quest.previousQuestId))
            std::erase_if(candidates, [this](const auto& row) { return row->questId == quest.previousQuestId; });
        // When no range fits, the first quest of the pool is taken whatever its range.
        if (candidates.empty())
            candidates.push_back(allData.front());
        int total = 0;
        for (const auto& row : candidates)
            total += row->weight;
        // Each candidate owns a stretch of 0 to total - 1 as long as its weight. With weights 50,
        // 30 and 20 and a draw of 60, the first is passed, 10 is left, and the second is chosen as
        // 30 > 10. A quest of weight 0 has no stretch and is not drawn.
        int r = Draws().Next(0, total);
        for (const auto& row : candidates) {
            if (row->weight > r) {
                chosen = *row;
                break;
            }
            r -= row->weight;
        }
    }
    const auto textKey =
        QUEST_TEXT_KEYS[static_cast<size_t>(Draws().Next(0, static_cast<int>(QUEST_TEXT_KEYS.size())))];
    // The amount is drawn in this constructor, after the quest and the text key. Another order of
    // draws would give other requests for the same seed.
    quest.activeQuestInfo = DailyQuestActiveInfo(chosen, textKey);
    // The server's time, not the device's. The refresh period runs from here.
    quest.lastRefreshTime = TimerSystem::ServerUtcNow().UtcDateTime();
    quest.playerHasLookedAtQuest = false;
    // Lets HandOver close the new request, which it does once for each choice.
    m_exchangeStarted = false;
    TradePass().ResetUnlockCount();
    // Last, so that the stored record holds the new request whole.
    Keep();
    // The reference points into `quest` and goes stale when CompleteQuest clears the request.
    return *quest.activeQuestInfo;
}

void DailyQuestManager::CompleteQuest() {
    Play(AudioManager::SFX_Vuzi_TapCollectReward);
    ++quest.numOfQuestsCompleted;
    // Noted before the reset, which drops the id that the next choice wants to avoid.
    if (quest.activeQuestInfo)
        quest.previousQuestId = quest.activeQuestInfo->questId;
    quest.activeQuestInfo.reset();
    Keep();
}

// The quest lives in the player's record, which the game writes now and then, while the trade pass writes its own at
// every change: a kill in between would bring back the request of an exchange or a window gone by. So a new request,
// or one met, is written at once.
void DailyQuestManager::Keep() {
    const Ref<Game> game = Game::Instance();
    // The record is built from the running game, so nothing is stored while its data is not yet
    // loaded, is being reloaded or is being shut down.
    if (game && game->m_gameDataLoaded && !Game::m_gameDataReloadLevel && !Game::IsShuttingDown)
        QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// --- The flow ---

void DailyQuestManager::OnEnterCamp(bool /*forceSpawn*/) {
    ++quest.numOfTimesPlayerEnteredCamp;
    // The ship comes in once the trade pass has started, some while after the camp shows: its pictures are read
    // meanwhile.
    if (!VuziShip && !GetShip()) {
        if (const Shared<MatchObjectDefinition> ship = MatchObjectDefinition::GetDefinition(kShipName))
            pictures_ahead::ReadNamedBy(ship->PrefabName);
    }
    UpdateQuestAction();
}

Task<> DailyQuestManager::UpdateQuestAction() {
    // Without the server's time, or before that step of the tutorial has started, there is no
    // quest, and a ship already in the camp is hidden.
    if (!TimerSystem::IsGetServerUtcSuccess() || !hud::HasStarted(hud::kTutorTapEggNests)) {
        if (const Ref<DrawnObject> ship = GetShip())
            ship->Object()->SetActive(false);
        co_return;
    }
    // Before the branches below, as SpawnShip gives up while the pass is not initialised.
    if (!TradePass().IsInit())
        TradePass().Init();
    // A quest that is already enabled gets its timed shop back from the save; one enabled just now
    // has new items generated for it.
    if (IsEnabled()) {
        if (CanEnable()) {
            Enable();
            co_await SpawnShip();
        }
        Component_NGUI_TimedShopMenu::LoadItemsForSmartTimedShopFromSave();
    } else if (CanEnable()) {
        Enable();
        co_await SpawnShip();
        Component_NGUI_TimedShopMenu::GenerateItemsForSmartTimedShop();
    }
}

Task<> DailyQuestManager::SpawnShip() {
    const Ref<Game> game = Game::Instance();
    // The exchange has to stay last. It marks a spawn as begun only when all else allows one; set
    // earlier, the mark would outlast a refusal and block later spawns. It also covers the await
    // below, during which the ship cannot be found yet.
    if (!TradePass().IsInit() || VuziShip || GetShip() || (game && game->isInLoadingScene()) ||
        !TradePass().IsInitSuccess() || std::exchange(m_spawning, true))
        co_return;
    const Ref<DrawnObject> ship = co_await DrawnObject::CreateAsync(std::string(kShipName), nullptr, -0.5f, true);
    // Cleared before the check, so that a creation that failed can be tried again.
    m_spawning = false;
    if (!ship)
        co_return;
    ship->SetRootPosition(k_VuziSpawnPoint.x, k_VuziSpawnPoint.y, k_VuziSpawnPoint.z);
    VuziShip = ship->Object()->GetComponentInChildren<Component_DailyQuest_Ship>();
}

void DailyQuestManager::OnTap() {
    if (!TradePass().IsInitSuccess())
        return;
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_VuziShipBattlePassPanel", UIShowLayer::Popup));
    // The popup counts as opened for a new quest only if the pass still had its indicator to give.
    if (TradePass().TakeNewQuestIndicator()) {
        if (VuziShip)
            VuziShip->SetQuestIndicator();
        OnQuestPopupOpen();
    }
}

// --- Queries ---

void DailyQuestManager::RequireQuest() {
    // A quest that names no item counts as none. After this call there is an active quest, which
    // the callers read without a check.
    if (!quest.activeQuestInfo || quest.activeQuestInfo->requestedItemId.empty())
        ChooseNewQuest();
}

bool DailyQuestManager::IsCompleted() const {
    // Counts what has arrived; objects still in flight do not complete a request.
    return HasQuest() && quest.activeQuestInfo->collectedItemCount >= quest.activeQuestInfo->requestedItemCount;
}

int DailyQuestManager::GetRemainingItemCount() const {
    // With 7 requested, 3 collected and 2 in flight, 2 remain, so a second hand-over during a
    // flight does not send too many.
    return HasQuest() ? quest.activeQuestInfo->requestedItemCount - quest.activeQuestInfo->collectedItemCount -
                            static_cast<int>(m_inFlight.size())
                      : 0;
}

int DailyQuestManager::GetRequestItemCount() const {
    return HasQuest() ? quest.activeQuestInfo->requestedItemCount : 0;
}

int DailyQuestManager::GetCollectedItemCount() const {
    return HasQuest() ? quest.activeQuestInfo->collectedItemCount : 0;
}

std::string DailyQuestManager::GetQuestText() const {
    return HasQuest() ? "Script/" + quest.activeQuestInfo->questTextKey : std::string();
}

std::string DailyQuestManager::GetRequestedItemName() {
    const Shared<MatchObjectDefinition> definition = GetRequestedItemDefinition();
    return definition ? definition->Name() : std::string();
}

Shared<MatchObjectDefinition> DailyQuestManager::GetItemDefinition(const std::string& name) {
    return MatchObjectDefinition::GetDefinition(name);
}

Shared<MatchObjectDefinition> DailyQuestManager::GetRequestedItemDefinition() {
    // This lookup can choose a new quest, and store it, when there is none.
    RequireQuest();
    return GetItemDefinition(quest.activeQuestInfo->requestedItemId);
}

std::string DailyQuestManager::GetRequestItemPrefab() {
    const Shared<MatchObjectDefinition> definition = GetRequestedItemDefinition();
    return definition ? definition->PrefabName : std::string();
}

Ref<DrawnObject> DailyQuestManager::GetShip() const {
    const DrawnObjects* ships = DrawnObject::GetDefObject(kShipName);
    return ships && !ships->empty() ? ships->front() : nullptr;
}

std::vector<Ref<DrawnObject>> DailyQuestManager::RequestedObjectsInCamp() const {
    std::vector<Ref<DrawnObject>> objects;
    if (!quest.activeQuestInfo)
        return objects;
    if (const DrawnObjects* registered = DrawnObject::GetDefObject(quest.activeQuestInfo->requestedItemId)) {
        for (const Ref<DrawnObject>& object : *registered) {
            // Objects on their way are still registered, so they have to be left out here.
            if (object && !object->Dead() && !InFlight(object))
                objects.push_back(object);
        }
    }
    return objects;
}

int DailyQuestManager::GetCountOfRequestedItemAvailableInCamp() {
    RequireQuest();
    const Shared<MatchObjectDefinition> definition = GetItemDefinition(quest.activeQuestInfo->requestedItemId);
    if (!definition || !DrawnObject::GetDefObject(definition->PrefabName))
        return 0;
    // No more than the request still needs: 5 in the camp with 2 remaining counts as 2.
    return std::min(static_cast<int>(RequestedObjectsInCamp().size()), GetRemainingItemCount());
}

bool DailyQuestManager::ShouldShowCollectItemsButton() {
    // HasQuest comes first because the count below would otherwise choose a new quest just to
    // decide on a button.
    return HasQuest() && !IsCompleted() && GetCountOfRequestedItemAvailableInCamp() > 0;
}

DateTime DailyQuestManager::GetNextRefreshTime() const {
    return quest.lastRefreshTime.AddHours(MergeGameAppConfig::VUZI_REFRESH_TIME());
}

double DailyQuestManager::GetFractionOfTimeLeft() const {
    const DateTime now = TimerSystem::ServerUtcNow().UtcDateTime();
    // A clock at or behind the last refresh reads as a full period, not as more than one.
    if (now <= quest.lastRefreshTime)
        return 1;
    // The share of the period still to run: near 1 just after the choice, 0 when it is due, below 0 after that.
    const DateTime next = GetNextRefreshTime();
    // With a period of 8 hours, 2 hours after the choice, it is 360 / 480 = 0.75.
    return (next - now).TotalMinutes() / (next - quest.lastRefreshTime).TotalMinutes();
}

// --- Handing over ---

Task<> DailyQuestManager::CollectAvailableItemsFromCamp(Ref<SceneObject> target) {
    int count = GetCountOfRequestedItemAvailableInCamp();
    const int remaining = GetRemainingItemCount();
    const Ref<DrawnObject> ship = GetShip();
    if (!HasQuest() || !DrawnObject::GetDefObject(quest.activeQuestInfo->requestedItemId))
        co_return;
    std::vector<Ref<DrawnObject>> objects = RequestedObjectsInCamp();
    if (objects.empty())
        co_return;
    count = std::min(count, remaining);
    // The destination is read once, here, and a target that moves later is not followed. With
    // neither a target nor a ship, nothing is sent and nothing is reserved.
    if (target)
        co_await CollectItems(count, target->Position(), std::move(objects));
    else if (ship)
        co_await CollectItems(count, ship->DrawnCenter(), std::move(objects));
}

Task<> DailyQuestManager::CollectItems(int count, Vector3 destination, std::vector<Ref<DrawnObject>> objects) {
    // Each object is reserved for the ship as it is chosen, so that a second hand-over neither counts nor sends it.
    std::vector<Ref<DrawnObject>> chosen;
    // `count` limits the objects looked at, so one that is passed over is not replaced by a later
    // one.
    for (int i = 0; i < count && i < static_cast<int>(objects.size()); ++i) {
        const Ref<DrawnObject>& object = objects[static_cast<size_t>(i)];
        if (object && object->Object() && !InFlight(object) && !object->Dead()) {
            m_inFlight.push_back(object);
            chosen.push_back(object);
        }
    }
    std::vector<Ref<DrawnObject>> flying;
    for (const Ref<DrawnObject>& object : chosen) {
        // It may have gone while the trail of an earlier object was awaited. Its reservation is
        // given back, or GetRemainingItemCount would stay too low.
        if (!object || !object->Object()) {
            std::erase(m_inFlight, object);
            continue;
        }
        // Nothing may pick it up, merge it or tap it on its way, and it is saved in the camp until it arrives.
        object->SetMatchState(MatchStateID::DrawOnly);
        object->KeepSavedWhileDrawOnly();
        const Ref<SceneObject> trail = co_await PrefabDB::InstantiatePrefabAsync(
            "ItemTrailFX", object->Root() ? object->Root() : object->Object());
        // Checked again, as the await just above gives the object time to go as well.
        if (!object) {
            std::erase(m_inFlight, object);
            continue;
        }
        if (trail)
            trail->SetLocalPosition({0, 0, 0});
        // The root is moved where there is one, and the trail is attached to the same object so
        // that it travels along.
        const Ref<SceneObject> root = object->Root() ? object->Root() : object->Object();
        GameTween::MoveTo(root, "vuzi_give", false, kFlightSeconds, destination.x, destination.y,
                          GameTween::Ease::InOutCubic);
        flying.push_back(object);
    }
    if (flying.empty())
        co_return;
    // Counted from the last start. The flights begin one after another, each after its trail, so
    // the earlier ones have landed by then too.
    co_await WaitSeconds(kFlightSeconds);
    HandOver(flying, destination);
}

bool DailyQuestManager::InFlight(const Ref<DrawnObject>& object) const {
    return std::ranges::find(m_inFlight, object) != m_inFlight.end();
}

// What arrives together is handed over in one save, and the arrival that meets the request closes it in the same one:
// the objects, what the slot pays, its mark and the quest finished reach the store in one commit. That save is made as
// the automatic save is, its text on the worker, where each arrival stored the garden and waited for its text in its
// frame, and the exchange's mark and finished quest were stored only after the reward's drop, so that a kill during it
// lost the coins or left the request met and never closed.
void DailyQuestManager::HandOver(const std::vector<Ref<DrawnObject>>& arrived, Vector3 destination) {
    // The reservations go first, as the same objects are about to be counted as collected and
    // GetRemainingItemCount subtracts both.
    for (const Ref<DrawnObject>& object : arrived)
        std::erase(m_inFlight, object);
    if (!quest.activeQuestInfo)
        return;
    // Filled inside the save and used after it, so that effects and sounds stay out of the stored
    // step.
    int landed = 0;
    bool meets = false;
    // Each arrival and the exchange tell the pass, which is stored once, whole, with them.
    QzSaveLoad::SaveTogether([&] {
        TradePass().StoreOnceAfter([&] {
            for (const Ref<DrawnObject>& object : arrived) {
                // The request is looked at again for each object, since closing it at one arrival
                // can leave none for the next.
                if (!object || !quest.activeQuestInfo)
                    continue;
                object->DestroyDrawnObject(DeathReasonID::None);
                ++quest.activeQuestInfo->collectedItemCount;
                // The pass gets the new total, not a step of one. With 5 requested and 4
                // collected, this arrival passes 5 and goes on to close the request.
                TradePass().SetCount(quest.activeQuestInfo->collectedItemCount);
                ++landed;
                // The request is closed once, by the arrival that meets it.
                if (IsCompleted() && !std::exchange(m_exchangeStarted, true)) {
                    meets = true;
                    TradePass().FinishExchange();
                }
            }
        });
    });
    // Not awaited, so one arrival's effect does not hold up the next.
    for (int i = 0; i < landed; ++i)
        ShowArrival(destination);
    // Asks `meets` and not IsCompleted, because the quest may be closed and gone by now.
    if (meets)
        Play(AudioManager::SFX_Vuzi_QuestConditionComplete);
}

Task<> DailyQuestManager::ShowArrival(Vector3 destination) {
    const Ref<SceneObject> hit = co_await PrefabDB::InstantiatePrefabAsync("ItemHitFX");
    // The effect is optional: without it the sound and the vibration still mark the arrival.
    if (hit)
        hit->SetPosition(destination);
    Play(AudioManager::SFX_Vuzi_ItemHitsShip);
    VibrateSystem::PlayHaptic(HapticType::LightImpact);
}

} // namespace Harrowick::Garden
