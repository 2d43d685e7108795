/*
 * A sample panel shows the running task pass: its countdown, points, tasks and reward positions.
 * Opening it and each handler go through Fill, which reads the pass afresh from the activity's
 * shared instance and rewrites everything, while Update only keeps the countdown going and hides
 * the panel once no pass runs. Rows and cells are made the first time they are needed and found
 * again by name, so Fill can be repeated at will.
 */
#include "playtest/samples/test_activity_ui_task_pass.h"

#include "events/activity/activity_task_pass.h"
#include "ui/framework/countdown.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_cells.h"

REGISTER_COMPONENT(TestActivity_UI_TaskPass);

using namespace Qelm::Activity::TaskPass;

namespace {

// The time between two rewrites of the countdown, which Update measures.
constexpr float kCountdownSeconds = 1;
constexpr int kStarCount = 3;

template <class T>
Ref<T> Part(const Ref<SceneObject>& row, std::string_view path) {
    // The path must exist in the row, since the object found is used without a test.
    return row->Find(path)->GetComponent<T>();
}

void FillTask(const Ref<SceneObject>& row, const TaskInfo& task) {
    if (!task.Icon.empty())
        Part<Image>(row, "Icon")->SetPicture(task.Icon);
    hud::WriteTerm(Part<Text>(row, "Description"), task.Description);
    // A finished task shows its full target whatever its progress says, and other progress is
    // capped at the target: 7 of 5 shows as 5/5.
    const int shown = task.IsFinish ? task.targtCount : std::min(task.progress, task.targtCount);
    // A target of 0 gives a full bar instead of a division by zero. The cast comes before the
    // division, so 2 of 5 gives 0.4 and not a whole-number 0.
    Part<Slider>(row, "Bar")->SetNormalizedValue(task.targtCount > 0 ? static_cast<float>(shown) / task.targtCount : 1);
    hud::Write(Part<Text>(row, "Bar/Label"), fmt::format("{}/{}", shown, task.targtCount));
    // Stars count from 1, like the names of their objects. With a MaxStar of 2 and a finishStar of
    // 1, the first is bright, the second faint and the third hidden.
    for (int star = 1; star <= kStarCount; ++star) {
        const Ref<SceneObject> image = row->Find(fmt::format("Stars/Star{}", star));
        image->SetActive(star <= task.MaxStar);
        Part<Image>(image, ".")
            ->SetColor(star <= task.finishStar ? engine::Color::White() : engine::Color(1, 1, 1, 0.3f));
    }
    row->Find("Done")->SetActive(task.IsFinish);
    row->Find("Ready")->SetActive(task.CanClaim);
    hud::Write(Part<Text>(row, "Points"), fmt::format("+{}", task.targetRewardPoint));
}

void FillPosition(const Ref<SceneObject>& cell, const PassInfo& pass, const TaskPassInfo& info) {
    hud::Write(Part<Text>(cell, "Need/Label"), std::to_string(pass.NeedPoints));
    const Ref<UI_GiftReward_Item> reward = Part<UI_GiftReward_Item>(cell, "Reward");
    // Only the first reward of a position is shown; with none, the cell's reward item is left
    // untouched.
    if (!pass.Rewards.Rewards.empty()) {
        const RewardPack& first = pass.Rewards.Rewards.front();
        reward->SetRewardItem({first.Name(), first.Num});
    }
    // Only a paid position can be locked, and only until the pass is bought.
    cell->Find("Lock")->SetActive(pass.IsPayReward && !info.IsPay);
    cell->Find("Tick")->SetActive(pass.HasClaimed);
    // Reaching the exact number is enough: 100 points reach a position that needs 100.
    cell->Find("Reached")->SetActive(info.Points >= pass.NeedPoints);
}

} // namespace

void TestActivity_UI_TaskPass::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("countdown", m_countdown);
    fields.Add("points", m_points);
    fields.Add("tasks", m_tasks);
    fields.Add("pass", m_pass);
    fields.Add("buy", m_buy);
    fields.Handler("OnBuy", this, &TestActivity_UI_TaskPass::OnBuy);
    fields.Handler("OnAdd", this, &TestActivity_UI_TaskPass::OnAdd);
}

void TestActivity_UI_TaskPass::OnInitUI() {
    // Buying the pass goes through the store, whose purchases are not built yet.
    m_buy->Object()->SetActive(false);
    UIPanelBase::OnInitUI();
}

Routine TestActivity_UI_TaskPass::OnShowUI() {
    Fill();
    return UIPanelBase::OnShowUI();
}

void TestActivity_UI_TaskPass::Update() {
    m_sinceCountdown += Time::Delta();
    if (m_sinceCountdown < kCountdownSeconds)
        return;
    // Starts again from 0 and drops the excess: 0.99 plus a frame of 0.03 seconds triggers a
    // rewrite, and the next is again a full second away.
    m_sinceCountdown = 0;
    const auto info = Activity_TaskPass::Instance().GetCurrentInfo();
    if (!info) {
        HideSelf();
        return;
    }
    countdown::WriteWithin(m_countdown, "TaskPass/EndsIn", info->EndDate, countdown::Form::Short);
}

void TestActivity_UI_TaskPass::OnBuy() {
    // A press that arrives while the panel is already hiding does nothing.
    if (IsHiding)
        return;
    Activity_TaskPass::Instance().OnBuyPassComplete();
    Fill();
}

void TestActivity_UI_TaskPass::OnAdd() {
    if (IsHiding)
        return;
    // Reports one fixed merge of a flower, so only tasks that count such merges can move.
    Activity_TaskPass::Instance().AddTaskFinishCount("merge", "flower", 1);
    Fill();
}

void TestActivity_UI_TaskPass::Fill() {
    const auto info = Activity_TaskPass::Instance().GetCurrentInfo();
    // FillTasks and FillPass use the info without a test of their own, so they rely on this one
    // and must be called only from here.
    if (!info)
        return;
    hud::Write(m_points, Wording::Format("TaskPass/Points", std::to_string(info->Points)));
    countdown::WriteWithin(m_countdown, "TaskPass/EndsIn", info->EndDate, countdown::Form::Short);
    FillTasks();
    FillPass();
}

void TestActivity_UI_TaskPass::FillTasks() {
    const auto info = Activity_TaskPass::Instance().GetCurrentInfo();
    for (const auto& [id, task] : info->CurrentTasks) {
        Ref<SceneObject> row = m_tasks->Find(id);
        if (!row) {
            row = Instantiate("activities/task_pass_task", m_tasks);
            // The name is what lets the next Fill find this row; without it each Fill would add
            // another row for the same task.
            row->SetName(id);
        }
        FillTask(row, task);
    }
}

void TestActivity_UI_TaskPass::FillPass() {
    const auto info = Activity_TaskPass::Instance().GetCurrentInfo();
    for (const auto& [position, pass] : info->CurrentPass) {
        // The position's key makes the name, so 3 gives Position3, and the cell is reused under
        // it.
        const std::string name = fmt::format("Position{}", position);
        Ref<SceneObject> cell = m_pass->Find(name);
        if (!cell) {
            cell = Instantiate("activities/task_pass_position", m_pass);
            cell->SetName(name);
        }
        FillPosition(cell, pass, *info);
    }
}
