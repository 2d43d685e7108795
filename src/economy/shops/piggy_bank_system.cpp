/*
 * Runs piggy banks, timed offers that collect points as the player spends, merges and collects,
 * until they can be bought. The remote configuration fills totalPiggyBankDic with windows, rates
 * and thresholds, while saveDataDic holds the player's counts per bank and is stored as JSON.
 * InitSystem loads both, matches records to windows and registers the event handlers, in that
 * order. The handlers add raw amounts to the records, and GetScoreNum turns them into points only
 * when asked, with the rates of the configuration.
 */
#include "economy/shops/piggy_bank_system.h"

#include "engine/core/errors.h"
#include "engine/values/format.h"
#include "engine/values/json.h"
#include "platform/common/event_manager.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"

using engine::DateTimeOffset;
using engine::Json;

namespace {

// A field that reads: a JSON value of the kind, or its text.
template <typename T>
void ReadField(const Json& bank, std::string_view key, T& field) {
    const Json& value = bank[key];
    // An absent or null value leaves the field as it was, so the defaults of the struct stand. The
    // same holds for a number that does not read.
    if (value.IsNull())
        return;
    if constexpr (std::is_same_v<T, std::string>) {
        field = value.AsString();
    } else if constexpr (std::is_same_v<T, float>) {
        if (const auto number = value.TryDouble())
            field = static_cast<float>(*number);
    } else {
        if (const auto number = value.TryInt())
            field = *number;
    }
}

void ReadDateField(const Json& bank, std::string_view key, DateTimeOffset& field) {
    if (const auto date = DateTimeOffset::TryParse(bank[key].AsString()))
        field = *date;
}

// "true", true, or the text of a JSON that reads so.
bool ReadsTrue(const Json& value) {
    // Only a boolean, or text that parses to one, can count as true. The text "true" does, while
    // the number 1 and the text "1" do not.
    if (value.IsBool())
        return value.AsBool();
    if (value.IsString()) {
        const auto parsed = Json::TryParse(value.AsString());
        return parsed && parsed->IsBool() && parsed->AsBool();
    }
    return false;
}

} // namespace

void PiggyBankSystem::InitSystem() {
    // A failure here is logged and the start goes on with the banks read before it.
    try {
        LoadRemoteConfig();
    } catch (const std::exception&) {
        engine::LogException(std::current_exception(), "the piggy bank's configuration");
    }
    try {
        LoadData();
    } catch (const std::exception&) {
        // A record whose window does not read: what was read stays, and no handler is registered.
        engine::LogException(std::current_exception(), "the piggy bank's records");
        return;
    }
    // With the feature closed, the stored records stay as loaded: none is dropped or added, and no
    // event is counted.
    if (!isOpen_RemoteConfig)
        return;
    // The records are matched to the windows now, so that a new window has its record before the first spending.
    UpdataDataOnLoad();
    AddEvent();
}

void PiggyBankSystem::LoadRemoteConfig() {
    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(RemoteKey);
    if (text.empty())
        return;
    const auto config = Json::TryParse(text);
    if (!config || !config->IsObject())
        return;
    if (!config->Has("isOpen") || !ReadsTrue((*config)["isOpen"]))
        return;
    isOpen_RemoteConfig = true;
    // The list may come as an array or as the text of one, which is parsed first.
    Json data = (*config)["data"];
    if (data.IsString())
        data = Json::TryParse(data.AsString()).value_or(Json());
    if (!data.IsArray() || data.Count() == 0)
        return;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    for (const Json& item : data.Items()) {
        piggyBankStruct bank;
        ReadDateField(item, "startTime", bank.startTime);
        ReadDateField(item, "endTime", bank.endTime);
        ReadField(item, "cycle", bank.cycle);
        ReadField(item, "progress_1", bank.progress_1);
        ReadField(item, "progress_2", bank.progress_2);
        ReadField(item, "saveId", bank.saveId);
        ReadField(item, "payId", bank.payId);
        ReadField(item, "price", bank.price);
        ReadField(item, "discount", bank.discount);
        ReadField(item, "spendGems", bank.spendGems);
        ReadField(item, "spendCoins", bank.spendCoins);
        ReadField(item, "merge", bank.merge);
        ReadField(item, "collect", bank.collect);
        // A bank without a positive cycle cannot repeat: once its window has passed it stays closed, where rolling
        // forward by nothing would never end.
        if (bank.cycle >= 1) {
            const auto step = engine::TimeSpan::FromDays(bank.cycle);
            // Rolls a passed window forward by whole cycles, rounded up, and keeps its length.
            // With a cycle of 7 days and an end 10 days ago, steps is 2 and the jump 14 days, so
            // the new end lies 4 days ahead. If the window is shorter than its cycle, the new
            // start can still lie in the future, and UpdataDataOnLoad then makes no record yet.
            if (now > bank.endTime) {
                const int64_t behind = (now - bank.endTime).Ticks();
                const int64_t steps = (behind + step.Ticks() - 1) / step.Ticks();
                const auto jump = engine::TimeSpan::FromTicks(steps * step.Ticks());
                bank.startTime = bank.startTime + jump;
                bank.endTime = bank.endTime + jump;
            }
        }
        totalPiggyBankDic.Add(bank.saveId, bank); // a second bank of one id ends the reading here
    }
}

void PiggyBankSystem::LoadData() {
    const auto saved = Json::TryParse(SaveUtils::GetString(SaveKey));
    if (!saved || !saved->IsObject())
        return;
    for (const auto& [saveId, item] : saved->Members()) {
        PiggyBankSaveData record;
        // Parse throws on text that is no date, unlike the TryParse used for the configuration.
        // InitSystem catches that, and the records set before it stay.
        record.startTime = DateTimeOffset::Parse(item.GetString("startTime"));
        record.endTime = DateTimeOffset::Parse(item.GetString("endTime"));
        record.hasBuy = item.GetBool("hasBuy");
        record.spendGems = item.GetInt("spendGems");
        record.spendCoins = item.GetInt("spendCoins");
        record.merge = item.GetInt("merge");
        record.collect = item.GetInt("collect");
        saveDataDic.Set(saveId, record);
    }
}

void PiggyBankSystem::SaveData() {
    Json all = Json::Object();
    for (const auto& [saveId, record] : saveDataDic) {
        // The field names and the date text have to match what LoadData reads back.
        all.Set(saveId, Json::Object({{"startTime", record.startTime.ToString()},
                                      {"endTime", record.endTime.ToString()},
                                      {"hasBuy", record.hasBuy},
                                      {"spendGems", record.spendGems},
                                      {"spendCoins", record.spendCoins},
                                      {"merge", record.merge},
                                      {"collect", record.collect}}));
    }
    // All records share one stored string, so each save rewrites the whole set.
    SaveUtils::SetString(SaveKey, all.Dump());
}

void PiggyBankSystem::UpdataDataOnLoad() {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    bool changed = false;
    if (!saveDataDic.IsEmpty()) {
        for (const std::string& saveId : saveDataDic.Keys()) {
            const PiggyBankSaveData& record = saveDataDic.At(saveId);
            // A record carries its own copy of the window. When a bank has rolled on to its next
            // cycle, the old record falls out here by its own end, bought or not.
            if (now < record.startTime || now > record.endTime || !totalPiggyBankDic.Contains(saveId)) {
                saveDataDic.Remove(saveId);
                changed = true;
            }
        }
    }
    // Runs after the removal, since a stale record under the same id would keep the new window
    // from getting its own. The new record takes only the window from the bank, so no earlier
    // counts or purchase carry over.
    for (const auto& [saveId, bank] : totalPiggyBankDic) {
        if (bank.startTime < now && now < bank.endTime && !saveDataDic.Contains(saveId)) {
            saveDataDic.Add(saveId, {.startTime = bank.startTime, .endTime = bank.endTime});
            changed = true;
        }
    }
    if (changed)
        SaveData();
    // InitSystem calls AddEvent again after this; hasAddEvent keeps the handlers from being
    // registered twice and so from counting each event double.
    if (!hasAddEvent)
        AddEvent();
}

void PiggyBankSystem::AddEvent() {
    // Leaving here does not set the flag, so a later call can still register once there is a
    // record.
    if (hasAddEvent || !isOpen_RemoteConfig || saveDataDic.IsEmpty())
        return;
    // An action gets a handler only if some configured bank gives points for it; the others cost
    // no counting and no saving.
    if (NeedAddNumByAction("spendGems"))
        EventManager::RegisterEvent(Event_PiggyBank_SpendGems, this, &PiggyBankSystem::OnSpendGems);
    if (NeedAddNumByAction("spendCoins"))
        EventManager::RegisterEvent(Event_PiggyBank_SpendCoins, this, &PiggyBankSystem::OnSpendCoins);
    if (NeedAddNumByAction("merge"))
        EventManager::RegisterEvent(Event_PiggyBank_Merge, this, &PiggyBankSystem::OnMerge);
    if (NeedAddNumByAction("collect"))
        EventManager::RegisterEvent(Event_PiggyBank_Collect, this, &PiggyBankSystem::OnCollect);
    hasAddEvent = true;
}

bool PiggyBankSystem::NeedAddNumByAction(std::string_view actionName) const {
    for (const auto& [saveId, bank] : totalPiggyBankDic) {
        // An action name that matches none of the four counts as rate 0 and so needs no handler.
        const int rate = actionName == "spendGems"    ? bank.spendGems
                         : actionName == "spendCoins" ? bank.spendCoins
                         : actionName == "merge"      ? bank.merge
                         : actionName == "collect"    ? bank.collect
                                                      : 0;
        if (rate > 0)
            return true;
    }
    return false;
}

void PiggyBankSystem::OnSpendGems(int amount) {
    // The amount goes to each record, also where its bank has no rate for gems; GetScoreNum leaves
    // such amounts out. The other handlers work the same way.
    for (auto& [saveId, record] : saveDataDic)
        record.spendGems += amount;
    SaveData();
}

void PiggyBankSystem::OnSpendCoins(int amount) {
    for (auto& [saveId, record] : saveDataDic)
        record.spendCoins += amount;
    SaveData();
}

void PiggyBankSystem::OnMerge(int count) {
    for (auto& [saveId, record] : saveDataDic)
        record.merge += count;
    SaveData();
}

void PiggyBankSystem::OnCollect() {
    // The event brings no amount, so each one counts as a single collect.
    for (auto& [saveId, record] : saveDataDic)
        record.collect += 1;
    SaveData();
}

bool PiggyBankSystem::IsPiggyBankOpen(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    // The window is not checked here; passed records go when UpdataDataOnLoad runs.
    return record && !record->hasBuy;
}

std::string PiggyBankSystem::GetRemainTime(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    if (!record)
        return {};
    return UIGlobal::GetFormatTime_BySecond_TwoUnit(record->endTime - TimerSystem::ServerUtcNow());
}

int PiggyBankSystem::GetScoreNum(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    const piggyBankStruct* bank = totalPiggyBankDic.Find(saveId);
    if (!record || !bank)
        return 0;
    // Each kind is divided by its own rate before the sum, so remainders are not pooled. 250 gems
    // at rate 100 give 2 points and 45 merges at rate 10 give 4, together 6; with progress_2 at 5
    // the result is 5. The wide sum keeps four large counts from overflowing before the cap.
    int64_t points = 0;
    for (const auto [amount, rate] : {std::pair{record->spendGems, bank->spendGems},
                                      {record->spendCoins, bank->spendCoins},
                                      {record->merge, bank->merge},
                                      {record->collect, bank->collect}}) {
        // Skips a kind that earns nothing and keeps a rate of 0 out of the division.
        if (rate >= 1)
            points += amount / rate;
    }
    return static_cast<int>(std::min<int64_t>(points, bank->progress_2));
}

std::string PiggyBankSystem::GetDesc(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    if (!record)
        return {};
    std::string kinds;
    // Names the kinds with a positive count, in this order and parted by commas. It goes by the
    // raw counts, not by points, so a kind appears before it has earned its first point.
    for (const auto [amount, term] : {std::pair{record->spendCoins, "EventPack/PiggyBank/ConsumeTypeCoin"},
                                      {record->spendGems, "EventPack/PiggyBank/ConsumeTypeGems"},
                                      {record->merge, "EventPack/PiggyBank/ConsumeTypeMerge"},
                                      {record->collect, "EventPack/PiggyBank/ConsumeTypeCollect"}}) {
        if (amount <= 0)
            continue;
        if (!kinds.empty())
            kinds += ",";
        kinds += ScriptLocalization::Get(term);
    }
    // With nothing counted yet there is no sentence at all, rather than one with a gap.
    if (kinds.empty())
        return {};
    return engine::Format(ScriptLocalization::Get("EventPack/PiggyBank/TopTips"), kinds);
}

bool PiggyBankSystem::CanBuy(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    const piggyBankStruct* bank = totalPiggyBankDic.Find(saveId);
    // progress_1 is the least score for buying and progress_2 the cap on the score. A progress_1
    // above progress_2 could therefore never be reached.
    return record && bank && !record->hasBuy && GetScoreNum(saveId) >= bank->progress_1;
}

void PiggyBankSystem::BuyCB(const std::string& saveId) {
    PiggyBankSaveData* record = saveDataDic.Find(saveId);
    if (!totalPiggyBankDic.Contains(saveId) || !record)
        return;
    // The record is marked, not removed: UpdataDataOnLoad would otherwise find the window without
    // a record and open the same bank again. The score is not checked here, so a caller asks
    // CanBuy beforehand.
    record->hasBuy = true;
    SaveData();
}

std::string PiggyBankSystem::FirstOpenBank() const {
    for (const auto& [saveId, record] : saveDataDic) {
        // A record can outlive its bank's place in the configuration, so both are checked. The
        // first match in the order of the records wins, and an empty id means that no bank is
        // open.
        if (IsPiggyBankOpen(saveId) && totalPiggyBankDic.Contains(saveId))
            return saveId;
    }
    return {};
}
