/*
 * Turns the remote configuration into banks and keeps, for each bank whose window is open, a saved
 * record of what the player has gathered. Banks and records sit in two maps joined by the same
 * save id, and UpdataDataOnLoad brings them into step by dropping records that are over and
 * starting new ones. Events then add raw amounts to the records, and points are worked out from
 * them only when asked for. The configuration has to be read before the records are matched, since
 * a record without a bank is removed.
 */
#include "economy/piggy_bank/piggy_bank_system.h"

#include "core/time/repeating_window.h"
#include "engine/core/errors.h"
#include "engine/values/format.h"
#include "engine/values/json.h"
#include "platform/common/event_manager.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"

#include <vector>

using engine::DateTimeOffset;
using engine::Json;

namespace {

// All records share this one stored text, a JSON object keyed by save id.
const StoredText kRecords{PiggyBankSystem::SaveKey};

// A field that reads: a JSON value of the kind, or its text.
template <typename T>
void ReadField(const Json& bank, std::string_view key, T& field) {
    // A missing or null key leaves the field as it was, so a bank without "cycle" keeps 0 and does
    // not repeat.
    const Json& value = bank[key];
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

// A text that is no date leaves the field unchanged instead of ending the reading.
void ReadDateField(const Json& bank, std::string_view key, DateTimeOffset& field) {
    if (const auto date = DateTimeOffset::TryParse(bank[key].AsString()))
        field = *date;
}

// "true", true, or the text of a JSON that reads so.
bool ReadsTrue(const Json& value) {
    if (value.IsBool())
        return value.AsBool();
    if (value.IsString()) {
        const auto parsed = Json::TryParse(value.AsString());
        return parsed && parsed->IsBool() && parsed->AsBool();
    }
    return false;
}
} // namespace

// Each name is the key both in the configuration and in the saved records, so renaming one loses
// the amounts saved under it. DescriptionOrder picks entries by position, so a reordering here has
// to be matched there.
const std::array<PiggyBankSystem::CountedKind, 4> PiggyBankSystem::CountedKinds{{
    {"spendGems", &piggyBankStruct::spendGems, &PiggyBankSaveData::spendGems, "EventPack/PiggyBank/ConsumeTypeGems"},
    {"spendCoins", &piggyBankStruct::spendCoins, &PiggyBankSaveData::spendCoins, "EventPack/PiggyBank/ConsumeTypeCoin"},
    {"merge", &piggyBankStruct::merge, &PiggyBankSaveData::merge, "EventPack/PiggyBank/ConsumeTypeMerge"},
    {"collect", &piggyBankStruct::collect, &PiggyBankSaveData::collect, "EventPack/PiggyBank/ConsumeTypeCollect"},
}};

// A failure in the configuration is logged and the records are still read, with whatever banks
// were added before it. A failure in the records ends the start.
void PiggyBankSystem::InitSystem() {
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
    if (!isOpen_RemoteConfig)
        return;
    // The records are matched to the windows now, so that a new window has its record before the first spending.
    UpdataDataOnLoad();
    AddEvent();
}

void PiggyBankSystem::ReadAgain() {
    // LoadRemoteConfig only ever raises this flag, so it is lowered here; otherwise a
    // configuration that is now closed would leave the feature open. The banks are cleared because
    // adding an id already present would end the reading.
    isOpen_RemoteConfig = false;
    totalPiggyBankDic.Clear();
    saveDataDic.Clear();
    // The handlers registered already stay, and count by the rates read now.
    InitSystem();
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
    // The list may come as an array or as a text that holds one. A text that does not parse
    // becomes a null value and is turned away by the array test below.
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
        for (const CountedKind& kind : CountedKinds)
            ReadField(item, kind.name, bank.*kind.rate);
        // Rolled before it is stored, so that records are started from the current window and not
        // from the first one configured.
        RollToCurrentWindow(bank, now);
        totalPiggyBankDic.Add(bank.saveId, bank); // a second bank of one id ends the reading here
    }
}

void PiggyBankSystem::RollToCurrentWindow(piggyBankStruct& bank, DateTimeOffset now) {
    // A bank without a positive cycle cannot repeat: once its window has passed it stays closed, where rolling
    // forward by nothing would never end.
    const auto cycle = engine::TimeSpan::FromDays(std::max(bank.cycle, 0));
    if (const auto behind =
            RepeatingWindow::RepetitionsToReach(bank.endTime, cycle, now, RepeatingWindow::Reach::AtOrAfter)) {
        // Both ends move by the same number of cycles, which keeps the window's length. With a
        // cycle of 7, a window from day 1 to day 4 seen on day 6 becomes day 8 to day 11: it has
        // not begun yet, and no record can start until it does.
        bank.startTime = RepeatingWindow::Repeated(bank.startTime, cycle, *behind);
        bank.endTime = RepeatingWindow::Repeated(bank.endTime, cycle, *behind);
    }
}

void PiggyBankSystem::RefreshWindows() {
    if (!isOpen_RemoteConfig)
        return;
    // One reading of the time serves all banks, so they are rolled against the same moment.
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    for (auto& [saveId, bank] : totalPiggyBankDic)
        RollToCurrentWindow(bank, now);
    UpdataDataOnLoad();
}

void PiggyBankSystem::LoadData() {
    const auto saved = Json::TryParse(kRecords.Get());
    if (!saved || !saved->IsObject())
        return;
    for (const auto& [saveId, item] : saved->Members()) {
        PiggyBankSaveData record;
        // Unlike the configuration's dates, a date that does not parse here throws. InitSystem
        // catches it, and the records set before it stay in the map.
        record.startTime = DateTimeOffset::Parse(item.GetString("startTime"));
        record.endTime = DateTimeOffset::Parse(item.GetString("endTime"));
        record.hasBuy = item.GetBool("hasBuy");
        for (const CountedKind& kind : CountedKinds)
            record.*kind.amount = item.GetInt(kind.name);
        saveDataDic.Set(saveId, record);
    }
}

// Writes the whole map over the stored text. The field names and date texts have to remain ones
// that LoadData can read back.
void PiggyBankSystem::SaveData() {
    Json all = Json::Object();
    for (const auto& [saveId, record] : saveDataDic) {
        Json saved = Json::Object({{"startTime", record.startTime.ToString()},
                                   {"endTime", record.endTime.ToString()},
                                   {"hasBuy", record.hasBuy}});
        for (const CountedKind& kind : CountedKinds)
            saved.Set(kind.name, record.*kind.amount);
        all.Set(saveId, std::move(saved));
    }
    kRecords.Set(all.Dump());
}

// Removal comes before adding: when a bank has rolled to its next window, the old record goes
// first and a new one starts from zero in the same call. Points not bought by then go with the old
// record.
void PiggyBankSystem::UpdataDataOnLoad() {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    bool changed = false;
    if (!saveDataDic.IsEmpty()) {
        for (const std::string& saveId : saveDataDic.Keys()) {
            const PiggyBankSaveData& record = saveDataDic.At(saveId);
            // A record is judged by the window it was started with, even if the bank's window has
            // since changed. At the exact end it is still kept.
            if (now < record.startTime || now > record.endTime || !totalPiggyBankDic.Contains(saveId)) {
                saveDataDic.Remove(saveId);
                changed = true;
            }
        }
    }
    for (const auto& [saveId, bank] : totalPiggyBankDic) {
        // A record starts only strictly inside the window, and an existing one is never replaced,
        // so its amounts and purchase mark survive repeated calls.
        if (bank.startTime < now && now < bank.endTime && !saveDataDic.Contains(saveId)) {
            saveDataDic.Add(saveId, {.startTime = bank.startTime, .endTime = bank.endTime});
            changed = true;
        }
    }
    // The HUD leads here every second through RefreshWindows, so the store is written only when a
    // record came or went.
    if (changed)
        SaveData();
    // Tried again on later calls, because AddEvent does nothing while there are no records, as
    // when the game starts between two windows.
    if (!hasAddEvent)
        AddEvent();
}

// Registers a handler only for the kinds that some bank counts. The flag keeps a later call from
// registering them twice, which would count each action double.
void PiggyBankSystem::AddEvent() {
    if (hasAddEvent || !isOpen_RemoteConfig || saveDataDic.IsEmpty())
        return;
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
    const auto kind = std::ranges::find(CountedKinds, actionName, &CountedKind::name);
    if (kind == CountedKinds.end())
        return false;
    // Looks at all configured banks, also those whose window is not open, since handlers are
    // registered once and have to serve later windows too.
    for (const auto& [saveId, bank] : totalPiggyBankDic) {
        if (bank.*kind->rate > 0)
            return true;
    }
    return false;
}

// Stores raw amounts and leaves the division to GetScoreNum, so remainders add up: at a rate of
// 50, two spendings of 30 gems make one point, where dividing each would make none.
void PiggyBankSystem::Gather(int PiggyBankSaveData::* amount, int count) {
    for (auto& [saveId, record] : saveDataDic)
        record.*amount += count;
    SaveData();
}

void PiggyBankSystem::OnSpendGems(int amount) {
    Gather(&PiggyBankSaveData::spendGems, amount);
}

void PiggyBankSystem::OnSpendCoins(int amount) {
    Gather(&PiggyBankSaveData::spendCoins, amount);
}

void PiggyBankSystem::OnMerge(int count) {
    Gather(&PiggyBankSaveData::merge, count);
}

void PiggyBankSystem::OnCollect() {
    // The harvest event carries no amount, so each one counts as 1.
    Gather(&PiggyBankSaveData::collect, 1);
}

// Says only that a record exists and is not bought. The window is not looked at, which is why
// FirstOpenBank tests it separately.
bool PiggyBankSystem::IsPiggyBankOpen(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    return record && !record->hasBuy;
}

std::string PiggyBankSystem::GetRemainTime(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    if (!record)
        return {};
    return countdown::Until(record->endTime);
}

// Each kind is divided and rounded down by itself before the sum. With rates of 50 gems and 10
// merges, 120 gems and 35 merges give 2 + 3 = 5 points, while 49 gems and 9 merges give none.
int PiggyBankSystem::GetScoreNum(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    const piggyBankStruct* bank = totalPiggyBankDic.Find(saveId);
    if (!record || !bank)
        return 0;
    // The sum is 64 bits wide so that several large amounts cannot overflow it; the cap at
    // progress_2 brings it back into the range of an int.
    int64_t points = 0;
    for (const CountedKind& kind : CountedKinds) {
        // A rate of 0 means the kind is not counted, and skipping it also avoids dividing by zero.
        if (const int rate = bank->*kind.rate; rate >= 1)
            points += record->*kind.amount / rate;
    }
    return static_cast<int>(std::min<int64_t>(points, bank->progress_2));
}

std::string PiggyBankSystem::GetDesc(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    if (!record)
        return {};
    return Describe([record](const CountedKind& kind) { return record->*kind.amount > 0; });
}

std::string PiggyBankSystem::Describe(const std::function<bool(const CountedKind&)>& named) {
    std::vector<std::string> names;
    for (const int index : DescriptionOrder) {
        const CountedKind& kind = CountedKinds[static_cast<std::size_t>(index)];
        if (named(kind))
            names.push_back(ScriptLocalization::Get(kind.term));
    }
    // Has to come before names.front(), which is undefined on an empty vector.
    if (names.empty())
        return {};
    // "a, b and c": the language's own word goes before the last name.
    const std::string separator = ScriptLocalization::Get("EventPack/PiggyBank/ListSeparator");
    const std::string lastSeparator = ScriptLocalization::Get("EventPack/PiggyBank/ListLastSeparator", separator);
    std::string kinds = names.front();
    // The first name is already in place. Of three names, the second gets the plain separator and
    // the third the last one; of two, only the last separator is used.
    for (std::size_t i = 1; i < names.size(); ++i)
        kinds += (i + 1 == names.size() ? lastSeparator : separator) + names[i];
    return engine::Format(ScriptLocalization::Get("EventPack/PiggyBank/TopTips"), kinds);
}

bool PiggyBankSystem::CanBuy(const std::string& saveId) const {
    const PiggyBankSaveData* record = saveDataDic.Find(saveId);
    const piggyBankStruct* bank = totalPiggyBankDic.Find(saveId);
    // Reaching progress_1 exactly is enough; the bank need not be full.
    return record && bank && !record->hasBuy && GetScoreNum(saveId) >= bank->progress_1;
}

void PiggyBankSystem::BuyCB(const std::string& saveId) {
    PiggyBankSaveData* record = saveDataDic.Find(saveId);
    if (!totalPiggyBankDic.Contains(saveId) || !record)
        return;
    // The record stays until its window is over, and while it stays no new one is started, so a
    // bank can be bought once per window.
    record->hasBuy = true;
    SaveData();
}

std::string PiggyBankSystem::FirstOpenBank() const {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    for (const auto& [saveId, record] : saveDataDic) {
        // Records leave the map only when UpdataDataOnLoad runs, so one that has just ended may
        // still be here and is passed over.
        const bool running = record.startTime < now && now < record.endTime;
        if (running && IsPiggyBankOpen(saveId) && totalPiggyBankDic.Contains(saveId))
            return saveId;
    }
    return {};
}
