/*
 * Runs a dated pass: a JSON configuration gives the tasks and reward positions, stored keys give
 * the player's progress, and both are merged into one info object for the screen. InitActivity
 * sets the order: parse the configuration, load the saved data, find the current period, reset
 * what belongs to an old one, then fill the info and report Success. Progress and purchases go
 * into the data first, are saved, and are then copied to the info. Before Success, progress is
 * refused and a purchase is written straight to the stored keys.
 */
#include "events/activity/activity_task_pass.h"

#include "engine/values/json.h"
#include "events/activity/activity_system.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

namespace Qelm::Activity::TaskPass {

using engine::DateTimeOffset;
using engine::Json;
using namespace ActivityText;

namespace {

// These names serve twice, as the keys of the local store and as the members looked up in the
// cloud copy. Renaming one would lose both the saved value and its cloud counterpart.
const StoredInt kVersionKey{"A_TaskPass_Version"};
const StoredText kEndDateKey{"A_TaskPass_EndDate"};
const StoredInt kTotalPayKey{"A_TaskPass_TotalPayCount"};
const StoredFlag kIsPayKey{"A_TaskPass_IsPay"};
const StoredInt kPointsKey{"A_TaskPass_Points"};
const StoredText kTaskDatasKey{"A_TaskPass_TaskDatas"};
const StoredText kCollectedKey{"A_TaskPass_CollectedPass"};

// Tier n is read from the member "n" and lands at index n - 1. With only tiers 1 and 3 given,
// MaxStar is 3 and tier 2 keeps a target count of 0, which RefreshCurrentTask passes over.
TaskConfig ReadTask(const Json& task) {
    TaskConfig config{task.GetString("id"), task.GetString("type"), task.GetString("target"), task.GetString("icon"),
                      task.GetString("desc")};
    for (int tier = 1; tier <= 3; ++tier) {
        if (const Json* star = task["stars"].Find(std::to_string(tier))) {
            config.Stars.at(static_cast<std::size_t>(tier - 1)) = {star->GetInt("count"), star->GetInt("point")};
            config.MaxStar = tier;
        }
    }
    return config;
}

// The whole objects of an array's text up to where it goes wrong, for a saved list that was cut short.
std::vector<Json> ObjectsBeforeFault(std::string_view text) {
    std::vector<Json> objects;
    // Only outermost objects are cut out; a nested one stays inside its parent. From
    // [{"id":"a"},{"id":"b" the first object comes back and the second is dropped, as its closing
    // brace never arrives.
    int depth = 0;
    bool inString = false, escaped = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            escaped = !escaped && c == '\\';
            inString = escaped || c != '"';
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' && depth++ == 0) {
            start = i;
        } else if (c == '}' && --depth == 0) {
            const auto object = Json::TryParse(text.substr(start, i - start + 1));
            if (!object)
                break;
            objects.push_back(*object);
        }
    }
    return objects;
}

// A stored text as it stands, and anything else as its JSON.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

ActivityConfig_TaskPass::ActivityConfig_TaskPass(const std::string& config) {
    ReadConfig(config, [this](const Json& json) {
        Parse(json);
        // Set only once Parse has returned, so an exception on the way never leaves a half-read
        // configuration marked as Success.
        LoadState = ActivityModuleState::Success;
    });
}

void ActivityConfig_TaskPass::Parse(const Json& json) {
    if (!json["tasks"].IsArray() || !json["pass"].IsObject())
        throw engine::JsonError("A task pass needs tasks and a pass");
    StartDate = ReadConfigDate(json["start"]).value_or(DateTimeOffset::MinValue());
    EndDate = ReadConfigDate(json["end"]).value_or(DateTimeOffset::MinValue());
    Cycle = json.GetInt("cycle");
    PayID = json.GetInt("pay_id");

    // The id is checked before the type, so a task without a type still takes up its id, and a
    // later task with the same id fails the whole configuration.
    engine::OrderedSet<std::string> ids;
    for (const Json& task : json["tasks"].Items()) {
        const std::string id = task.GetString("id");
        if (id.empty() || !ids.Add(id))
            throw engine::JsonError(fmt::format("A task's id is missing or given twice: \"{}\"", id));
        if (!task.Has("type"))
            continue;
        TaskConfig config = ReadTask(task);
        // The index is filled first because the next line moves config away, with the type and
        // target used here.
        TaskIDs_ByType.GetOrAdd(config.Type).GetOrAdd(config.Target).push_back(id);
        TaskConfigs.Set(id, std::move(config));
    }

    int lastNeed = 0;
    for (int position = 1; position <= MaxPosition; ++position) {
        const Json* pass = json["pass"].Find(std::to_string(position));
        if (!pass)
            continue;
        PassConfig config{position, pass->GetBool("is_pay"), pass->GetInt("need_points")};
        // Need_points counts from zero, Tier_points from the last lower position that names its
        // need: with 10 at position 1, nothing at 2 and 25 at 3, the tiers are 10 and 15.
        config.Tier_points = config.Need_points - lastNeed;
        if (pass->Has("need_points"))
            lastNeed = config.Need_points;
        if (pass->Has("rewards"))
            config.Rewards = RewardPackContainer::JsonArrayToContainer((*pass)["rewards"], "TaskPass", {});
        PassConfigs.Set(position, std::move(config));
    }
}

// Without the version key there is no saved data: the defaults stay and the load still succeeds.
// An exception gives Error, on which InitActivity stops before ResetActivity could save over the
// stored values.
void ActivityData_TaskPass::LoadFromLocal() {
    try {
        if (kVersionKey.Exists()) {
            EndDate = ReadDate(kEndDateKey.Get());
            totalPayCount = kTotalPayKey.Get();
            isPay = kIsPayKey.Get();
            points = kPointsKey.Get();
            const std::string text = kTaskDatasKey.Get();
            const auto list = Json::TryParse(text);
            for (const Json& item : list ? list->Items() : ObjectsBeforeFault(text)) {
                const std::string id = item.GetString("id");
                if (!id.empty())
                    taskDatas.Set(id, {id, item.GetInt("progress"), item.GetInt("star")});
            }
            collectedPass = ReadNumbers(kCollectedKey.Get());
        }
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}

// LoadFromLocal reads these same keys and SetCloudDataToLocalData fills them, so a new field needs
// its line in all three.
void ActivityData_TaskPass::SaveToLocal() {
    Json tasks = Json::Array();
    for (const auto& [id, task] : taskDatas)
        tasks.Add(Json::Object({{"id", task.id}, {"progress", task.progress}, {"star", task.finishStar}}));
    kVersionKey.Set(DataVersion());
    kEndDateKey.Set(DateText(EndDate));
    kTotalPayKey.Set(totalPayCount);
    kIsPayKey.Set(isPay);
    kPointsKey.Set(points);
    kTaskDatasKey.Set(tasks.Dump());
    kCollectedKey.Set(JoinNumbers(collectedPass));
}

// Works on the stored keys and not on loaded data, so it has to run before LoadFromLocal; a later
// SaveToLocal would write the old values back. Members that the document lacks leave the local
// value alone.
void ActivityData_TaskPass::SetCloudDataToLocalData(const Json& cloudJObject) {
    if (cloudJObject.Count() == 0)
        return;
    for (const StoredInt* key : {&kVersionKey, &kTotalPayKey, &kPointsKey}) {
        if (cloudJObject.Has(key->Name()))
            key->Set(cloudJObject[key->Name()].AsInt());
    }
    if (cloudJObject.Has(kIsPayKey.Name()))
        kIsPayKey.Set(cloudJObject[kIsPayKey.Name()].AsBool());
    for (const StoredText* key : {&kEndDateKey, &kTaskDatasKey, &kCollectedKey}) {
        if (cloudJObject.Has(key->Name()))
            key->Set(TextOf(cloudJObject[key->Name()]));
    }
}

// Written without the data loaded; the version key marks that data exist, so that the next start reads the pass.
void ActivityData_TaskPass::SavePayPass() {
    if (!kVersionKey.Exists())
        kVersionKey.Set(Version);
    kTotalPayKey.Set(kTotalPayKey.Get() + 1);
    kIsPayKey.Set(true);
}

void Activity_TaskPass::InitActivity(const std::string& config) {
    ActivityConfig = MakeShared<ActivityConfig_TaskPass>(config);
    if (!AcceptConfig(*ActivityConfig))
        return;
    ActivityData = MakeShared<ActivityData_TaskPass>();
    ActivityData->LoadFromLocal();
    if (ActivityData->LoadState != ActivityModuleState::Success) {
        SetInitState(ActivityModuleState::Error);
        return;
    }
    m_info = MakeShared<TaskPassInfo>();
    const auto period = ActivityUtils::TryCalculateActivityDate(TimerSystem::ServerUtcNow(), ActivityConfig->StartDate,
                                                                ActivityConfig->EndDate, ActivityConfig->Cycle);
    // The info object exists by now but is empty. GetCurrentInfo hides it, because the state is
    // not Success.
    if (!period) {
        SetInitState(ActivityModuleState::Closed);
        return;
    }
    m_info->StartDate = period->start;
    m_info->EndDate = period->end;
    ResetActivity(period->end);
    ProgressCurrentTask();
    ProgressCurrentPass();
    m_info->IsPay = ActivityData->isPay;
    m_info->payCounts = ActivityData->totalPayCount;
    // Success comes after the info is filled, since IsReady then opens it to GetCurrentInfo and to
    // the progress calls. The timer can use the data's end date because ResetActivity has made it
    // equal to the period's.
    SetInitState(ActivityModuleState::Success);
    ArmRefreshTimer(ActivityData->EndDate);
}

// Counting time in days: a stored end of 10 with now at 12 clears points, tasks and claims for the
// new period. A stored end of 20 with a period end of 25 only moves the date, so progress survives
// a changed configuration. Equal ends write nothing. totalPayCount is kept throughout.
void Activity_TaskPass::ResetActivity(DateTimeOffset periodEnd) {
    ActivityData_TaskPass& data = *ActivityData;
    if (TimerSystem::ServerUtcNow() > data.EndDate) {
        // A pass bought before the very first start, which has no period yet, belongs to this one.
        const bool firstStart = data.EndDate == DateTimeOffset::MinValue();
        data.EndDate = periodEnd;
        data.isPay = firstStart && data.isPay;
        data.points = 0;
        data.taskDatas.Clear();
        data.collectedPass.Clear();
        data.SaveToLocal();
    } else if (periodEnd != data.EndDate) {
        data.EndDate = periodEnd;
        data.SaveToLocal();
    }
}

void Activity_TaskPass::ProgressCurrentTask() {
    m_info->CurrentTasks.Clear();
    for (const auto& [id, config] : ActivityConfig->TaskConfigs) {
        TaskInfo& task = m_info->CurrentTasks.Set(
            id, TaskInfo{config.TaskID, config.Type, config.Target, config.Icon, config.Description});
        RefreshCurrentTask(task);
    }
}

void Activity_TaskPass::RefreshCurrentTask(TaskInfo& task) {
    m_info->Points = ActivityData->points;
    m_info->PayID = ActivityConfig->PayID;
    const TaskConfig& config = ActivityConfig->TaskConfigs.At(task.TaskID);
    const TaskData* data = ActivityData->taskDatas.Find(task.TaskID);
    task.MaxStar = config.MaxStar;
    task.progress = data ? data->progress : 0;
    task.finishStar = data ? data->finishStar : 0;
    const auto target = [&](int tier) {
        const StarInfo& star = config.Stars.at(static_cast<std::size_t>(tier - 1));
        task.targetStar = tier;
        task.targtCount = star.targetCount;
        task.targetRewardPoint = star.point;
    };
    // With all stars earned the highest tier stays on show. A task without any tier shows zeros
    // and counts as finished, as 0 >= 0.
    if (task.finishStar >= task.MaxStar) {
        if (task.MaxStar >= 1)
            target(task.MaxStar);
        else
            task.targetStar = task.targtCount = task.targetRewardPoint = 0;
    } else if (task.finishStar <= 2) {
        if (!data && task.targetStar == 0)
            task.targetStar = 1;
        // Takes the first unearned tier that has a target: with one star earned and counts of 5, 0
        // and 20, tier 3 with its 20 is chosen.
        for (int tier = task.finishStar + 1; tier <= 3; ++tier) {
            if (config.Stars.at(static_cast<std::size_t>(tier - 1)).targetCount >= 1) {
                target(tier);
                break;
            }
        }
    }
    task.IsFinish = task.finishStar >= task.MaxStar;
    // Needs the target chosen above: a progress of 7 can be claimed against 5 but not against 20.
    task.CanClaim = !task.IsFinish && task.progress >= task.targtCount;
}

void Activity_TaskPass::ProgressCurrentPass() {
    m_info->CurrentPass.Clear();
    for (const auto& [position, config] : ActivityConfig->PassConfigs) {
        m_info->CurrentPass.Set(position, PassInfo{config.Position, config.IsPayReward, config.Need_points,
                                                   config.Tier_points, config.Rewards});
    }
    RefreshCurrentPass();
}

void Activity_TaskPass::RefreshCurrentPass() {
    for (auto& [position, pass] : m_info->CurrentPass)
        pass.HasClaimed = ActivityData->collectedPass.Contains(position);
}

// The caller shares the live object, so later progress and purchases show through the same
// pointer. Another InitActivity puts a new object in its place, and the pointer must then be
// fetched again.
Shared<TaskPassInfo> Activity_TaskPass::GetCurrentInfo() const {
    return IsReady() ? m_info : nullptr;
}

// True means that a task list was found for the type and target. Each task in it is then counted,
// saved and refreshed on its own by the overload below.
bool Activity_TaskPass::AddTaskFinishCount(std::string_view type, std::string_view target, int count) {
    if (!IsReady())
        return false;
    const auto* byTarget = ActivityConfig->TaskIDs_ByType.Find(std::string(type));
    if (!byTarget)
        return false;
    bool listed = false;
    const auto addTo = [&](std::string_view listTarget) {
        if (const auto* ids = byTarget->Find(std::string(listTarget))) {
            listed = true;
            for (const std::string& id : std::vector<std::string>(*ids))
                AddTaskFinishCount(id, count);
        }
    };
    // The check keeps an empty target from being added twice, once here and once below.
    if (!target.empty())
        addTo("");
    addTo(target);
    return listed;
}

bool Activity_TaskPass::AddTaskFinishCount(std::string_view taskID, int count) {
    const std::string id(taskID);
    if (!IsReady() || !ActivityConfig->TaskConfigs.Contains(id))
        return false;
    // The first progress creates the record. Its id must be filled in, because SaveToLocal writes
    // that field and LoadFromLocal drops entries whose id is empty.
    TaskData& data = ActivityData->taskDatas.GetOrAdd(id);
    data.id = id;
    data.progress += count;
    ActivityData->SaveToLocal();
    RefreshCurrentTask(m_info->CurrentTasks.At(id));
    return true;
}

// While the activity runs, the purchase must go through the loaded data: written to the keys
// alone, it would be lost at the next SaveToLocal.
void Activity_TaskPass::OnBuyPassComplete() {
    if (!IsReady()) {
        ActivityData_TaskPass::SavePayPass();
        return;
    }
    ActivityData->isPay = true;
    ++ActivityData->totalPayCount;
    ActivityData->SaveToLocal();
    RefreshCurrentPay();
}

void Activity_TaskPass::RefreshCurrentPay() {
    if (!m_info || !ActivityData)
        return;
    m_info->IsPay = ActivityData->isPay;
    m_info->payCounts = ActivityData->totalPayCount;
}

} // namespace Qelm::Activity::TaskPass
