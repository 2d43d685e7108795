/*
 * Runs the trade pass from its stored record through exchanges and purchases to the change of
 * windows. Init loads the record, RefreshTime works out which window runs now, and Start compares
 * that with the window the record belongs to: it opens a first window, replaces an old one, or
 * takes up the cooldown again. FinishExchange moves the pass one slot on and pays it, and two
 * timers lead back in, one when the cooldown ends and one when the window does. Saves made inside
 * StoreOnceAfter are held and written once. A pass replaced while unfinished or unpaid lives on in
 * a record of its own for the end panel.
 */
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"

#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/async/aside.h"
#include "engine/async/waits.h"
#include "engine/values/json.h"
#include "events/daily_trade/ui_panel_vuzi_ship_battle_pass_panel.h"
#include "fx/components/component_daily_quest_ship.h"
#include "game/game.h"
#include "game/quests/daily_quest_manager.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/stored_key.h"
#include "progress/ship_quest/component_daily_quest_progress.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/cloud/server_manager.h"
#include "services/module/time_system.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"

#include <future>
#include <optional>
#include <string>
#include <utility>

using engine::DateTimeOffset, engine::Json, engine::TimeSpan;

namespace {

constexpr std::string_view kDealsKey = "daily_deals";
constexpr std::string_view kElfKey = "daily_deals_elf";
// PaySucessAction fills a first presentation up to this number and puts the rest in a second: 14
// gold rewards become 10 and 4.
constexpr size_t kRewardsInOnePresentation = 10;

const StoredText kSaveData{std::string(VuziShipBattlePassManager::SaveID)};
const StoredText kLastDailyEventID{std::string(VuziShipBattlePassManager::SaveID_LastDailyEventID)};
const StoredInt kDailyEventReplaceTimes{std::string(VuziShipBattlePassManager::SaveID_DailyEventReplaceTimes)};
// Kept apart from the running pass, so that ResetData and the saves of a new window leave the
// ended pass as it was.
const StoredText kEndedData{std::string(VuziShipBattlePassManager::SaveID_Ended)};

// A text as it was read ahead (the stored pass, the configuration's deals), and the tree that a thread reads it into,
// or what reading it threw.
struct TextReading {
    // Kept beside the tree so that ReadTree can tell whether the text has changed since the
    // reading began.
    std::string text;
    std::future<Json> tree;
};
std::optional<TextReading> saveAhead;
std::optional<TextReading> dealsAhead;

// The lambda takes its own copy of the text before the original is moved into the result, so the
// thread never reads a string that is being moved.
TextReading ReadAside(std::string text) {
    std::future<Json> tree = engine::RunAside([text] { return Json::Parse(text); });
    return {std::move(text), std::move(tree)};
}

// The tree of a text: the one read ahead if that read this text, and otherwise one read now.
Json ReadTree(std::optional<TextReading>& slot, const std::string& text, const char* what) {
    // The slot is emptied whether or not its text matches: a reading ahead serves one request, and
    // later ones parse for themselves.
    std::optional<TextReading> ahead = std::exchange(slot, std::nullopt);
    // A pass saved again, or a configuration fetched anew, after the reading ahead gives another
    // text here, and the old tree is dropped instead of being used as current.
    if (ahead && ahead->text == text)
        return engine::Waits::Get(what, ahead->tree);
    return Json::Parse(text);
}

Json ReadSave(const std::string& text) {
    return ReadTree(saveAhead, text, "the daily trade pass's save being read");
}

// The timers of the cooldown and of the window's end; each new one takes the place of the one before.
Shared<ZarizIveva::Timer_DeadTime> coldingTimer;
Shared<ZarizIveva::Timer_DeadTime> endTimer;

// Null while there is no game, so every caller tests the result before using it.
Shared<DailyQuestManager> Quests() {
    const Ref<Game> game = Game::Instance();
    return game ? game->DailyQuestManager_ : nullptr;
}

DateTimeOffset Now() {
    return TimeSystem::ServerDateTimeOffsetNow();
}

// The earlier timer is removed first, because its handle is overwritten here and its callback
// would otherwise still fire beside the new one's.
void Replace(Shared<ZarizIveva::Timer_DeadTime>& slot, DateTimeOffset at, std::function<void()> finish) {
    if (slot)
        TimeSystem::RemoveTimer(slot);
    slot = TimeSystem::AddTimer(at, {}, std::move(finish));
}

Json GiftJson(const GiftItem& gift) {
    return Json::Object({{"name", gift.name}, {"num", gift.num}, {"target", gift.target}});
}

std::vector<GiftItem> ReadGifts(const Json& list) {
    std::vector<GiftItem> gifts;
    for (const Json& item : list.Items())
        gifts.push_back({item.GetString("name"), item.GetInt("num"), item.GetString("target")});
    return gifts;
}

// Gives nothing for a text that is no time, so that callers keep the value they had rather than
// overwrite it.
std::optional<DateTimeOffset> ReadTime(const Json& value) {
    const auto time = DateTimeOffset::TryParse(value.AsString(), engine::DateTimeKind::Utc);
    return time ? std::optional(time->ToUniversalTime()) : std::nullopt;
}

// Passes on the name and the count; the gift's `target` does not go into the reward.
RewardPackItem AsReward(const GiftItem& gift) {
    return RewardPackItem(gift.name, gift.num);
}

} // namespace

// --- The stored pass ---

Json VuziShipBattlePassManager::VuziShipBattlePassData::ToJson() const {
    Json normalList = Json::Array(), goldList = Json::Array(), pool = Json::Array(), byId = Json::Object();
    for (const GiftItem& gift : normals)
        normalList.Add(GiftJson(gift));
    for (const GiftItem& gift : golds)
        goldList.Add(GiftJson(gift));
    // Each quest is written twice, in the list and by its id. The copy by id is made first, since
    // the row is moved into the list after it.
    for (const auto& quest : allData) {
        Json row = quest->ToJson();
        byId.Set(quest->questId, row);
        pool.Add(std::move(row));
    }
    // The lists are moved in after the figures, in the same order, rather than copied through the list of members.
    Json pass = Json::Object({{"startId", startId},
                              {"isPay", isPay},
                              {"payID", payID},
                              {"unLockCount", unLockCount},
                              {"lastCompletedTime", lastCompletedTime},
                              {"lastUnlockCount", lastUnlockCount},
                              {"isnewQuestIndicator", isnewQuestIndicator},
                              {"lastUnlockIcon", lastUnlockIcon},
                              {"lastUnlockIconCount", lastUnlockIconCount},
                              {"_startTime", _startTime},
                              {"_endTime", _endTime},
                              {"cycle", cycle}});
    pass.Set("normals", std::move(normalList));
    pass.Set("golds", std::move(goldList));
    pass.Set("gems", Json(gems));
    pass.Set("allData", std::move(pool));
    pass.Set("dataById", std::move(byId));
    return pass;
}

// The quest rows go to `pool` and not into `allData`, so the caller decides what becomes of them:
// LoadData gives them to the quest manager, LoadEndedData drops them. A gift or price list that is
// absent from the record leaves the present one in place.
void VuziShipBattlePassManager::VuziShipBattlePassData::ReadJson(const Json& json,
                                                                 std::vector<Shared<DailyQuestData>>& pool) {
    startId = json.GetString("startId");
    json["isPay"].Into(isPay);
    json["payID"].Into(payID);
    json["unLockCount"].Into(unLockCount);
    if (const auto time = ReadTime(json["lastCompletedTime"]))
        lastCompletedTime = *time;
    json["lastUnlockCount"].Into(lastUnlockCount);
    json["isnewQuestIndicator"].Into(isnewQuestIndicator);
    lastUnlockIcon = json.GetString("lastUnlockIcon");
    json["lastUnlockIconCount"].Into(lastUnlockIconCount);
    if (const auto time = ReadTime(json["_startTime"]))
        _startTime = *time;
    if (const auto time = ReadTime(json["_endTime"]))
        _endTime = *time;
    json["cycle"].Into(cycle);
    if (json["normals"].IsArray())
        normals = ReadGifts(json["normals"]);
    if (json["golds"].IsArray())
        golds = ReadGifts(json["golds"]);
    if (json["gems"].IsArray()) {
        gems.clear();
        for (const Json& price : json["gems"].Items())
            gems.push_back(price.AsInt());
    }
    // Cleared even when no rows follow, so an empty pool tells the caller that the record held
    // none. The rows are read from the list; of `dataById` just its presence is asked.
    pool.clear();
    if (json.Has("dataById") && json["allData"].Count() > 0) {
        for (const Json& row : json["allData"].Items())
            pool.push_back(MakeShared<DailyQuestData>(row.Dump(), true));
    }
}

// Slots count from 0. The result is null past the end of the list, which may be shorter than the
// pass, and it points into the vector, so it must not be kept across a change of `normals`.
const GiftItem* VuziShipBattlePassManager::VuziShipBattlePassData::Normal(int slot) const {
    return slot >= 0 && slot < static_cast<int>(normals.size()) ? &normals[static_cast<size_t>(slot)] : nullptr;
}

const GiftItem* VuziShipBattlePassManager::VuziShipBattlePassData::Gold(int slot) const {
    return slot >= 0 && slot < static_cast<int>(golds.size()) ? &golds[static_cast<size_t>(slot)] : nullptr;
}

// --- Its life ---

// Starting, the pass is saved up to six times over as it is read, renewed and given its quest; the last record holds
// all of them, and nothing reads the record in between but a new start, which finds it stored first.
void VuziShipBattlePassManager::Init() {
    // Once a start has run, further calls do nothing until ReInfo or OnWindowEnd lowers the flag.
    if (isInit)
        return;
    try {
        // Start catches its own standard exceptions, so one that arrives here comes from writing
        // the record afterwards.
        StoreOnceAfter([this] { Start(); });
    } catch (const std::exception& error) {
        Log::Warning("The daily trade pass was not saved: {}", error.what());
    }
}

void VuziShipBattlePassManager::Start() {
    try {
        // The order matters: ReadJson looks at the start time that LoadData restored to decide
        // whether to read the configuration, and TryRefrehElfReward below compares with the event
        // that LoadElfData restored.
        LoadData();
        LoadElfData();
        // Read once in a run. On later starts the ended pass in memory is the current one, and
        // reading the record again could undo it.
        if (!std::exchange(isEndedRead, true))
            LoadEndedData();
        ReadJson();
        // A window that had to be read again has been through a whole Init of its own.
        if (isInit)
            return;
        // Raised before the result is tested, so a start that found no running window also counts
        // as done and is not repeated by each call of Init.
        isInit = true;
        if (!isInitSuccess)
            return;
        VuziShipBattlePassData& pass = battlePassData;
        // The two ids are compared as times, not as texts, so the same moment written in two ways
        // does not count as a new window.
        const auto saved = DateTimeOffset::TryParse(pass.startId), running = DateTimeOffset::TryParse(startIdFromJson);
        // An empty id means that the pass has not belonged to a window yet: nothing has ended, so
        // one is opened without an end panel.
        if (pass.startId.empty() && pass.startId != startIdFromJson) {
            OpenWindow();
        } else if (saved && running && *saved != *running) {
            StartNewWindow();
        } else if (pass.unLockCount > 0 && pass.unLockCount < kSlotCount) {
            // A cooldown can be pending only between the first and the last slot: at 0 nothing has
            // been exchanged, and at 14 nothing is left to wait for.
            AddColdingTimer(false);
        }
        SetEndTimer();
        // Comes after the window is settled, because OpenWindow may just have changed `startId`,
        // and a changed id is what turns the creatures on.
        TryRefrehElfReward(pass.startId);
        if (const auto quests = Quests(); quests && quests->CanEnable()) {
            quests->Enable();
            quests->SpawnShip();
        }
        // Lowered at the end, as StartNewWindow above reads it to keep the end panel from opening
        // by itself during a renewed start.
        isReInit = false;
    } catch (const std::exception& error) {
        Log::Warning("The daily trade pass did not start: {}", error.what());
    }
}

void VuziShipBattlePassManager::StartNewWindow() {
    VuziShipBattlePassData& pass = battlePassData;
    // A pass with all slots reached and bought has nothing left to sell, so it is reset without an
    // end panel. With 14 slots but no purchase, or with 13 and a purchase, the end state is still
    // shown.
    if (pass.unLockCount == kSlotCount && pass.isPay) {
        ResetData();
    } else {
        // Copied before ResetData, which clears the purchase and the slot count that the end panel
        // needs. The quest pool is left out, since LoadEndedData would drop it anyway.
        VuziShipBattlePassData ended = pass;
        ended.allData.clear();
        battlePassEndata = std::move(ended);
        pass.isnewQuestIndicator = true;
        UpdateShipMark();
        ShowShipPopup(false);
        ResetData();
        isShowEndPanel = true;
        // The first flag says that the panel has still to be queued and is lowered by
        // QueueEndPanel; the second is the one stored, so that a later start can owe the panel
        // again.
        isEndPanelOwed = endPanelOpensItself = !ServerManager::FirestoreRestoring && Game::InAHomeArea() && !isReInit;
        // Stored in the frame that stored the new window, so that neither is found without the other.
        SaveEndedData();
        if (const Ref<CommonUISystem> hud = CommonUISystem::Instance(); hud && isEndPanelOwed)
            QueueEndPanel(*hud);
    }
    OpenWindow();
}

// Away from home it returns with the debt still standing, so the step run on arrival at home can
// ask again.
void VuziShipBattlePassManager::QueueEndPanel(CommonUISystem& hud) {
    if (!isEndPanelOwed || !isShowEndPanel || !battlePassEndata || !Game::InAHomeArea())
        return;
    // The debt is settled only once the panel has been accepted into the queue; a refusal leaves
    // it owed for the next call.
    if (hud.QueueOnce(std::string(kEndPanelKey),
                      MakeShared<UIPanelDataBase>(std::string(kPanelName), UIShowLayer::Popup))) {
        isEndPanelOwed = false;
        UIPanel_VuziShipBattlePassPanel::ReadSlotIconsAhead(*battlePassEndata);
    }
}

void VuziShipBattlePassManager::OpenWindow() {
    VuziShipBattlePassData& pass = battlePassData;
    // From here on the record carries the running window's id, so the next start finds the two
    // equal and continues this pass.
    pass.startId = startIdFromJson;
    if (const auto quests = Quests())
        quests->ChooseNewQuest();
    pass.isnewQuestIndicator = true;
    ShowShipPopup(false);
    SaveData();
}

// The success flag is raised before Init because UpdateJson gives up when it is already down; a
// failure of the previous start would otherwise block this one.
void VuziShipBattlePassManager::ReInfo() {
    isInit = false;
    isInitSuccess = true;
    startIdFromJson.clear();
    isReInit = true;
    Init();
}

// With the event id empty, the next TryRefrehElfReward begins the rotation at the first creature
// again.
void VuziShipBattlePassManager::ResetElfReplaceData() {
    elfReplaceTimes = 0;
    lastDailyEventID.clear();
    dailyElfItem_v2.clear();
    dailyElfNum_v2.clear();
}

// --- The configuration ---

void VuziShipBattlePassManager::ReadElfForm() {
    // Emptied first, so a configuration that is no list leaves no names, and ReadJson then treats
    // the start as failed.
    dailyElfForm.clear();
    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(kElfKey, kElfKey);
    const auto names = Json::TryParse(text);
    if (!names || !names->IsArray())
        return;
    for (const Json& name : names->Items()) {
        // Entries that are empty or no text are skipped, so the list's size, which the rotation
        // takes its remainder by, counts usable names.
        if (const auto text = name.TryString(); text && !text->empty())
            dailyElfForm.push_back(*text);
    }
}

void VuziShipBattlePassManager::ReadJson() {
    ReadElfForm();
    if (dailyElfForm.empty()) {
        isInitSuccess = false;
        return;
    }
    // The deals are read here when no start time is stored or a reload was asked for. Otherwise
    // the stored pass keeps its own rewards and prices, and a changed configuration takes effect
    // at the next ResetData.
    if (battlePassData._startTime == DateTimeOffset::MinValue() || isNeedReloadJson) {
        // Marks that the reload has been made. RefreshTime asks for none while this is set, which
        // keeps a configuration with a reversed window from restarting the pass endlessly.
        if (std::exchange(isNeedReloadJson, false))
            isReloadJson = true;
        UpdateJson();
    } else {
        packRemoteConfigPriceInfo = PackRemoteConfigPriceInfo{.isPay = true, .payID = battlePassData.payID};
    }
    RefreshTime(battlePassData._startTime, battlePassData._endTime, battlePassData.cycle);
}

// The creature names come first: the rotation's patterns are kept only beside them.
void VuziShipBattlePassManager::UpdateJson() {
    ReadElfForm();
    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(kDealsKey, kDealsKey);
    if (text.empty()) {
        isInitSuccess = false;
        return;
    }
    if (const auto quests = Quests())
        quests->ReadJson();
    if (!isInitSuccess)
        return;
    try {
        const Json config = ReadTree(dealsAhead, text, "the daily trade's deals being read");
        VuziShipBattlePassData& pass = battlePassData;
        // An id that is missing or no number leaves the former one standing, both in the pass and
        // in the price information.
        if (const auto payID = config["payid"].TryInt(); payID && !config["payid"].AsString().empty()) {
            packRemoteConfigPriceInfo = PackRemoteConfigPriceInfo{.isPay = true, .payID = *payID};
            pass.payID = *payID;
        }
        if (const auto start = ReadTime(config["start"]))
            pass._startTime = *start;
        if (const auto end = ReadTime(config["end"]))
            pass._endTime = *end;
        config["cycle"].Into(pass.cycle);
        dailyElfItem_v2.clear();
        dailyElfNum_v2.clear();
        // The rows of the pass are replaced only if the configuration has rewards; otherwise the
        // stored ones stay, while the patterns above are emptied in either case.
        if (config.Has("rewards")) {
            pass.normals.clear();
            pass.golds.clear();
            pass.gems.clear();
            for (const Json& entry : config["rewards"].Items()) {
                if (!entry["point"].IsInteger())
                    continue;
                // Each list is filled on its own, so an entry without one of the rewards adds
                // nothing to that list and the places in it move up. This is why
                // TryRefrehElfReward compares lengths before it matches patterns to gold rewards.
                if (const auto num = entry["num"].TryInt(); entry.Has("item") && num && entry["num"].IsInteger())
                    pass.normals.push_back({entry.GetString("item"), *num, {}});
                if (const auto num = entry["buy_num"].TryInt();
                    entry.Has("buy_item") && num && entry["buy_num"].IsInteger())
                    pass.golds.push_back({entry.GetString("buy_item"), *num, {}});
                if (!dailyElfForm.empty() && !entry.GetString("buy_item_v2").empty())
                    dailyElfItem_v2.push_back(entry.GetString("buy_item_v2"));
                if (entry["buy_num_v2"].IsInteger())
                    dailyElfNum_v2.push_back(entry.GetInt("buy_num_v2"));
                if (entry["gems"].IsInteger())
                    pass.gems.push_back(entry.GetInt("gems"));
            }
        }
        SaveData();
    } catch (const std::exception& error) {
        isInitSuccess = false;
        Log::Warning("The daily trade's deals could not be read: {}", error.what());
    }
}

// Finds the window that holds the present moment by moving the first one on by whole cycles. With
// a window from day 1 to day 4 and a cycle of 7, day 16 is reached over 8 to 11 and lies in 15 to
// 18, so day 15 becomes the id. Day 12 falls between two windows, and no pass runs.
void VuziShipBattlePassManager::RefreshTime(DateTimeOffset start, DateTimeOffset end, int cycle) {
    // A start that is not before its end cannot be a window: the configuration is read once more
    // through a full new start, and if that is no better the check below ends it.
    if (start >= end && !isReloadJson) {
        isNeedReloadJson = true;
        ReInfo();
        return;
    }
    if (!TimeSystem::IsGetServerSuccess() || start >= end || !isInitSuccess) {
        isInitSuccess = false;
        return;
    }
    // Lowered for the search and raised only where a window is found, so every other way out of
    // the loop means that no pass runs.
    isInitSuccess = false;
    const DateTimeOffset now = Now();
    while (start <= now) {
        // The end itself no longer belongs to the window: at exactly that moment the search goes
        // on to the next one.
        if (end > now) {
            isInitSuccess = true;
            endTime = end;
            startIdFromJson = start.ToString();
            return;
        }
        // A window that does not move on would be looked at forever: such a pass does not run.
        if (cycle <= 0)
            return;
        start = start.AddDays(cycle);
        end = end.AddDays(cycle);
    }
}

// --- The rotating creatures ---

std::string VuziShipBattlePassManager::GetElfReward_NO1() const {
    return dailyElfForm.empty() ? std::string() : dailyElfForm.at(static_cast<size_t>(elfReplaceTimes));
}

std::string VuziShipBattlePassManager::GetElfReward_NO2() const {
    if (dailyElfForm.empty())
        return {};
    // The second creature follows the first and wraps round: with 5 names and index 4 the first is
    // number 4 and the second number 0.
    const size_t next = static_cast<size_t>(elfReplaceTimes) + 1;
    return dailyElfForm.at(next < dailyElfForm.size() ? next : 0);
}

void VuziShipBattlePassManager::TryRefrehElfReward(const std::string& eventName) {
    // A restart within the same window stops here, so the creatures change once for each window.
    if (eventName == lastDailyEventID || dailyElfForm.empty())
        return;
    const int size = static_cast<int>(dailyElfForm.size());
    // Moves on by two because each window uses two creatures. With 5 names the index runs 0, 2, 4,
    // 1, 3 and back to 0; the remainder also keeps it within the list.
    const int r = lastDailyEventID.empty() ? 0 : (elfReplaceTimes + 2) % size;
    lastDailyEventID = eventName;
    elfReplaceTimes = r;
    std::vector<GiftItem>& golds = battlePassData.golds;
    // Patterns belong to the gold rewards by position, so lists of different lengths are not
    // applied and the rewards stay as they are.
    if (dailyElfItem_v2.size() != golds.size() || dailyElfNum_v2.size() != golds.size())
        return;
    for (size_t i = 0; i < golds.size(); ++i) {
        std::string name = dailyElfItem_v2[i];
        // The four letters of the mark give way to the creature's name: with the creature "Fox",
        // "Elf1_Big" becomes "Fox_Big". A pattern without either mark leaves the reward's name
        // alone but still sets its count below.
        if (const size_t at = name.find("Elf1"); at != std::string::npos)
            golds[i].name = name.replace(at, 4, GetElfReward_NO1());
        else if (const size_t at2 = name.find("Elf2"); at2 != std::string::npos)
            golds[i].name = name.replace(at2, 4, GetElfReward_NO2());
        golds[i].num = dailyElfNum_v2[i];
    }
    SaveData();
    SaveElfData();
}

void VuziShipBattlePassManager::SaveElfData() {
    kLastDailyEventID.Set(lastDailyEventID);
    kDailyEventReplaceTimes.Set(elfReplaceTimes);
}

void VuziShipBattlePassManager::LoadElfData() {
    if (kLastDailyEventID.Exists())
        lastDailyEventID = kLastDailyEventID.Get();
    if (kDailyEventReplaceTimes.Exists())
        elfReplaceTimes = kDailyEventReplaceTimes.Get();
}

// --- Saving ---

void VuziShipBattlePassManager::SaveData() {
    // While saves are held this only notes that one is due; the record is then made from the state
    // at the release, not from the state now.
    if (savesHeld > 0)
        saveDue = true;
    else
        WriteSave();
}

// Calls may be nested: a start that restarts itself raises the count to 2, and the record is
// written when it is back at 0.
void VuziShipBattlePassManager::StoreOnceAfter(const std::function<void()>& change) {
    ++savesHeld;
    try {
        change();
    } catch (...) {
        // What was changed before the failure is still stored, and the exception then goes on to
        // the caller.
        if (--savesHeld == 0 && saveDue)
            WriteSave();
        throw;
    }
    if (--savesHeld == 0 && saveDue)
        WriteSave();
}

void VuziShipBattlePassManager::WriteSave() {
    saveDue = false;
    // The quest manager holds the live pool, so it is fetched at the moment of writing; the pass's
    // own list may be older.
    if (const auto quests = Quests())
        battlePassData.allData = quests->GetAllData();
    kSaveData.Set(battlePassData.ToJson().Dump());
}

void VuziShipBattlePassManager::LoadData() {
    // A held save is written before reading, or the older record would overwrite the changes that
    // are still in memory.
    if (saveDue)
        WriteSave();
    if (!kSaveData.Exists()) {
        // Without a record, ResetData fills the pass from the configuration, and the empty
        // `startId` makes Start open a first window.
        ResetData();
        battlePassData.isnewQuestIndicator = true;
        SaveData();
        return;
    }
    const std::string text = kSaveData.Get();
    if (text.empty())
        return;
    try {
        std::vector<Shared<DailyQuestData>> pool;
        battlePassData.ReadJson(ReadSave(text), pool);
        // An empty pool does not clear the quests that the manager has. The list and the map are
        // made from the same row objects, so a change to a quest is seen through both.
        if (const auto quests = Quests(); quests && !pool.empty()) {
            engine::OrderedMap<std::string, Shared<DailyQuestData>> byId;
            for (const auto& row : pool)
                byId.Set(row->questId, row);
            quests->SetAllData(pool);
            quests->SetDataById(std::move(byId));
        }
    } catch (const std::exception& error) {
        Log::Warning("The daily trade pass was read in part: {}", error.what());
    }
}

// The first start of a run, as the home is entered, reads the stored pass, which took a good share of the frame that
// the cover lifts in: the loading's steps have it read meanwhile.
void VuziShipBattlePassManager::ReadSaveAhead() {
    if (!kSaveData.Exists())
        return;
    std::string text = kSaveData.Get();
    if (text.empty())
        return;
    saveAhead = ReadAside(std::move(text));
}

void VuziShipBattlePassManager::ReadConfigAhead() {
    if (std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(kDealsKey, kDealsKey); !text.empty())
        dealsAhead = ReadAside(std::move(text));
    DailyQuestManager::ReadPoolAhead();
}

// A panel that is to open by itself stays so in the store until it has been seen and closed: one that was queued,
// or open, when the game stopped opens again on the next start.
void VuziShipBattlePassManager::SaveEndedData() {
    // Also the way to remove the record: once the panel is no longer to be shown, a call deletes
    // it, and the next start finds no ended pass.
    if (!isShowEndPanel || !battlePassEndata) {
        kEndedData.Delete();
        return;
    }
    kEndedData.Set(
        Json::Object(
            {{"pass", battlePassEndata->ToJson()}, {"endIndex", end_Index}, {"opensItself", endPanelOpensItself}})
            .Dump());
}

void VuziShipBattlePassManager::LoadEndedData() {
    if (!kEndedData.Exists())
        return;
    try {
        const Json stored = Json::Parse(kEndedData.Get());
        // Read into a separate object, so a record that fails halfway leaves the ended pass in
        // memory untouched.
        VuziShipBattlePassData ended;
        std::vector<Shared<DailyQuestData>> unused;
        ended.ReadJson(stored["pass"], unused);
        battlePassEndata = std::move(ended);
        isShowEndPanel = true;
        stored["endIndex"].Into(end_Index);
        // Keeps a stored index within the slots; 14 is allowed and means that none is left to
        // sell.
        end_Index = std::clamp(end_Index, 0, kSlotCount);
        stored["opensItself"].Into(endPanelOpensItself);
        isEndPanelOwed = endPanelOpensItself;
    } catch (const std::exception& error) {
        Log::Warning("The ended daily trade pass could not be read: {}", error.what());
        return;
    }
    // On an early start there may be no hud yet; the panel then stays owed until the step at the
    // end of this file queues it.
    if (const Ref<CommonUISystem> hud = CommonUISystem::Instance())
        QueueEndPanel(*hud);
}

// Clears the progress and the purchase but not `startId`, which OpenWindow sets. It also sets
// `end_Index` to 0, so the ended pass has to be stored after this call to start its sale at the
// first slot.
void VuziShipBattlePassManager::ResetData() {
    if (const auto quests = Quests()) {
        quests->SetAllData({});
        quests->SetDataById({});
    }
    VuziShipBattlePassData& pass = battlePassData;
    pass.isPay = false;
    pass.unLockCount = 0;
    pass.lastCompletedTime = DateTimeOffset::MinValue();
    pass.lastUnlockIcon.clear();
    pass.lastUnlockCount = 0;
    pass.isnewQuestIndicator = true;
    pass.lastUnlockIconCount = 0;
    end_Index = 0;
    UpdateJson();
    SaveData();
}

// --- Queries ---

bool VuziShipBattlePassManager::isAllowed() const {
    const VuziShipBattlePassData& pass = battlePassData;
    // The lowest time stands for a pass without an exchange so far, which has no cooldown to wait
    // for.
    if (pass.lastCompletedTime == DateTimeOffset::MinValue())
        return true;
    return Now() >= pass.lastCompletedTime.AddHours(cd) && pass.unLockCount < kSlotCount;
}

TimeSpan VuziShipBattlePassManager::LeftSecondTime() const {
    return endTime - Now();
}

// Negative once the cooldown is over, and far below zero when nothing has been exchanged, so
// callers must not expect a positive span.
TimeSpan VuziShipBattlePassManager::LeftColdingTime() const {
    return battlePassData.lastCompletedTime.AddHours(cd) - Now();
}

Shared<PremiumCurrencyPackDefinition> VuziShipBattlePassManager::PremiumPackDef() {
    const int payID = packRemoteConfigPriceInfo.payID > 0 ? packRemoteConfigPriceInfo.payID : kDefaultPayID;
    // The definition is kept as long as the id stays the same; a configuration with another id
    // makes a new one at the next call.
    if (_premiumPackDef && _premiumPackDef->PayID() == payID)
        return _premiumPackDef;
    _premiumPackDef = MakeShared<PremiumCurrencyPackDefinition>(std::string(SaveID_PremiumPackDef_Prefix),
                                                                std::to_string(payID), 0.0f);
    _premiumPackDef->SetPayID(payID);
    return _premiumPackDef;
}

// --- The exchange ---

void VuziShipBattlePassManager::SetCount(int count) {
    battlePassData.lastUnlockCount = count;
    if (const auto quests = Quests())
        battlePassData.lastUnlockIconCount = quests->GetRequestItemCount();
    SaveData();
}

Task<> VuziShipBattlePassManager::FinishExchange() {
    const Shared<DailyQuestManager> quests = Quests();
    VuziShipBattlePassData& pass = battlePassData;
    // The busy flag is taken last, so that a refusal by one of the earlier tests does not leave it
    // raised.
    if (!quests || !quests->HasQuest() || pass.unLockCount >= kSlotCount || std::exchange(isExchanging, true))
        co_return;
    // Lowers the flag however the coroutine ends, by an exception as well, so a second exchange is
    // refused while the first is still showing its rewards.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isExchanging};

    // The slot's mark, what it pays, the quest finished and the next one chosen are all made before the first wait, and
    // what follows only shows them: a caller's SaveTogether stores them in one commit.
    ++pass.unLockCount;
    // Read before CompleteQuest and ChooseNewQuest, while the request is still the one that was
    // delivered.
    pass.lastUnlockIcon = quests->GetRequestItemPrefab();
    pass.lastUnlockIconCount = quests->GetRequestItemCount();
    std::vector<RewardPackItem> rewards;
    // The count has already gone up, so the slot just reached is one below it: at a count of 3 the
    // reward is that of index 2.
    if (const GiftItem* normal = pass.Normal(pass.unLockCount - 1))
        rewards.push_back(AsReward(*normal));
    // Without the purchase the gold reward is not lost: PaySucessAction pays those of all unlocked
    // slots when the pass is bought.
    if (const GiftItem* gold = pass.Gold(pass.unLockCount - 1); gold && pass.isPay)
        rewards.push_back(AsReward(*gold));
    // Begun here and awaited further down, so the panel can show the new state while the rewards
    // are being presented.
    Task<> drop = GiveGifts(std::move(rewards));
    quests->CompleteQuest();
    // Set before the timer is made, since AddColdingTimer counts the cooldown from this time.
    pass.lastCompletedTime = Now();
    pass.lastUnlockCount = 0;
    if (pass.unLockCount < kSlotCount) {
        AddColdingTimer(true);
        quests->ChooseNewQuest();
    }
    pass.isnewQuestIndicator = false;
    SaveData();

    if (IsPanelOpen())
        co_await RefreshOpenPanel();
    co_await drop;
    // After the last slot the panel is drawn once more when the rewards are done. It is asked for
    // again, because it may have been closed during the wait.
    if (pass.unLockCount == kSlotCount && Game::InLevelOrHome() && IsPanelOpen())
        co_await RefreshOpenPanel();
    UpdateShipMark();
    ShowShipPopup(false);
}

Task<> VuziShipBattlePassManager::GiveGifts(std::vector<RewardPackItem> rewards) {
    // Rewards that are not valid are dropped, and with none left no presentation is begun; an
    // empty list may therefore be passed.
    std::erase_if(rewards, [](const RewardPackItem& reward) { return !reward.IsValid(); });
    if (!rewards.empty())
        co_await RewardPackSystem::Instance().GiveReward(std::move(rewards), true);
}

// --- The purchase ---

// The pass that is bought pays its own gold rewards: the ended one those of its slots unlocked or bought with gems,
// the current one those of its unlocked slots.
Task<> VuziShipBattlePassManager::PaySucessAction(Shared<PremiumCurrencyPackDefinition> pack) {
    const bool ended = battlePassEndata && isShowEndPanel;
    VuziShipBattlePassData& bought = ended ? *battlePassEndata : battlePassData;
    // The purchase is marked and saved before the first wait, so it does not depend on the
    // presentations reaching their end.
    bought.isPay = true;
    if (ended)
        SaveEndedData();
    else
        SaveData();
    // An ended pass counts the slots sold for gems too: with 5 unlocked and an `end_Index` of 8,
    // the gold rewards of 8 slots are paid.
    const int slots = std::min(ended ? std::max(end_Index, bought.unLockCount) : bought.unLockCount, kSlotCount);
    std::vector<RewardPackItem> first, second;
    for (int slot = 0; slot < slots; ++slot) {
        if (const GiftItem* gold = bought.Gold(slot))
            (first.size() < kRewardsInOnePresentation ? first : second).push_back(AsReward(*gold));
    }
    co_await GiveGifts(std::move(first));
    co_await GiveGifts(std::move(second));
    if (pack)
        QzAnalyticsHelper::Track_Event_GoldPass("dailytradepass", pack);
    if (IsPanelOpen())
        co_await RefreshOpenPanel();
}

// --- Timers ---

void VuziShipBattlePassManager::AddColdingTimer(bool afterExchange) {
    // The callback reaches the pass through Instance() when it fires and captures just the flag,
    // which tells whether a quest may have to be chosen then.
    Replace(coldingTimer, battlePassData.lastCompletedTime.AddHours(cd), [afterExchange] {
        if (afterExchange)
            Instance().OnColdingEndAfterExchange();
        else
            Instance().OnColdingEndAfterLoad();
    });
}

void VuziShipBattlePassManager::SetEndTimer() {
    Replace(endTimer, endTime, [] { Instance().OnWindowEnd(); });
}

void VuziShipBattlePassManager::OnColdingEndAfterLoad() {
    ColdingEnd(true);
}

void VuziShipBattlePassManager::OnColdingEndAfterExchange() {
    ColdingEnd(false);
}

void VuziShipBattlePassManager::ColdingEnd(bool chooseQuest) {
    const Shared<DailyQuestManager> quests = Quests();
    // A ship left without a request shows its new-request mark; after a load it is given one, while after an exchange
    // the exchange has chosen it already.
    if (quests && (!quests->HasQuest() || quests->State().activeQuestInfo->requestedItemId.empty())) {
        battlePassData.isnewQuestIndicator = true;
        if (chooseQuest)
            quests->ChooseNewQuest();
        UpdateShipMark();
        ShowShipPopup(false);
    }
    // With the panel open the new request is already in view, so the mark that may have been set
    // above is taken back; this block has to come second.
    if (Game::InLevelOrHome() && IsPanelOpen()) {
        battlePassData.isnewQuestIndicator = false;
        UpdateShipMark();
        ShowShipPopup(true);
        if (const auto panel = UISystem::Instance().TryGetUI<UIPanel_VuziShipBattlePassPanel>(kPanelName))
            panel->ForceRefresh();
    }
    SaveData();
}

void VuziShipBattlePassManager::OnWindowEnd() {
    if (const auto panel = UISystem::Instance().TryGetUI<UIPanel_VuziShipBattlePassPanel>(kPanelName)) {
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
            Wording::Term("Dialogs/Settings_OpenTipsButton"), Wording::Term("OnlineRewards/Activity_Update"),
            UIBtnType::Green, Wording::Term("UI/Btn/OK"), UIAction(), UIAction(), UIShowLayer::Popup));
        isClosePanelByRefresh = true;
        UISystem::Instance().HideUI(panel);
    }
    // Restarts as ReInfo does but without marking a renewed start, so StartNewWindow may let the
    // end panel open by itself.
    ShowShipPopup(false);
    isInit = false;
    isInitSuccess = true;
    startIdFromJson.clear();
    Init();
}

// --- The ship and the panel ---

void VuziShipBattlePassManager::UpdateShipMark() {
    if (const auto quests = Quests(); quests && quests->VuziShip)
        quests->VuziShip->SetQuestIndicator();
}

void VuziShipBattlePassManager::ShowShipPopup(bool shown) {
    const auto quests = Quests();
    if (quests && quests->VuziShip && quests->VuziShip->progressPopup)
        quests->VuziShip->progressPopup->Object()->SetActive(shown);
}

bool VuziShipBattlePassManager::IsPanelOpen() {
    return static_cast<bool>(UISystem::Instance().TryGetUI<UIPanel_VuziShipBattlePassPanel>(kPanelName));
}

Task<> VuziShipBattlePassManager::RefreshOpenPanel() {
    // Looked up at each call rather than kept, so a panel closed in the meantime simply leaves
    // nothing to redraw.
    if (const auto panel = UISystem::Instance().TryGetUI<UIPanel_VuziShipBattlePassPanel>(kPanelName))
        co_await panel->OnRefresh();
}

namespace {

// An end panel owed from the store, which a start reads before the home is up, opens on the arrival at home, after the
// events' panels.
[[maybe_unused]] const bool kEndPanelStep =
    hud::AddAutoShow({48, true, [](CommonUISystem& hud) { VuziShipBattlePassManager::Instance().QueueEndPanel(hud); }});

} // namespace
