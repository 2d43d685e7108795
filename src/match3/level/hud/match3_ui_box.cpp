/*
 * Runs the short goal preview from its opening to the start of play. OnShowUI prepares the icon,
 * fills the goal slots, starts the show tween and leaves AutoHide running, which hides the panel
 * after a timed wait. OnHideUI then fades the panel out and tells the level to start.
 */
#include "match3/level/hud/match3_ui_box.h"

#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/variable_speed_config.h"
#include "match3/view/goals/require.h"

using engine::Ease, engine::Tweens, match3::LevelController;

namespace {

constexpr auto kHostElf = "GardenElf_Ladybug_4";

const VariableSpeedConfigScriptable::VariableLevelRequire& Timings() {
    return Match3Model::VariableConfig().requirePreview;
}

} // namespace

REGISTER_COMPONENT(Match3UI_Box);

void Match3UI_Box::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("box", box);
    fields.Add("Requires", m_requires);
    fields.Add("drawnObjectIcon", m_drawnObjectIcon);
    fields.Add("baseWaitDelay", m_baseWaitDelay);
}

Routine Match3UI_Box::OnShowUI() {
    // Without the garden's definitions there is no elf to show.
    if (Game::IsLoaded())
        co_await DrawnObject::CreateIcon_ForUIAsync(kHostElf, m_drawnObjectIcon, false);
    if (const Ref<LevelController> controller = LevelController::Current())
        SetRequire(controller->Level->targets);
    co_await WaitFrame();
    ShowTween();
    // Started and not awaited, so OnShowUI can end while the panel still counts down.
    StartRoutine(AutoHide());
}

// Hides the slots first, so those left from an earlier level don't linger, then fills them in
// order. A goal of type None uses up no slot, and goals beyond the last slot are left out: for A,
// None, B and three slots, A takes the first, B the second, and the third stays hidden.
void Match3UI_Box::SetRequire(const std::vector<Shared<match3::TargetModel>>& goals) const {
    for (const Ref<match3::Require>& slot : m_requires)
        slot->Object()->SetActive(false);
    auto slot = m_requires.begin();
    for (const Shared<match3::TargetModel>& goal : goals) {
        if (goal->Type == match3::ItemType::None || slot == m_requires.end())
            continue;
        const Ref<match3::Require>& icon = *slot++;
        icon->Object()->SetActive(true);
        // Set before InitView, so the view is built with the flag already up.
        icon->isPreview = true;
        icon->InitView(match3::RequireType::LevelTopBar, goal);
    }
}

float Match3UI_Box::ShowTween() {
    Tweens::KillOn(_mainGroup);
    _mainGroup->Object()->SetLocalScale(Vector3(0.98f));
    Tweens::Scale(_mainGroup->Object(), 1, Timings().slideDownDuration).SetEase(Ease::OutElastic);
    Tweens::Fade(_mainGroup, 1, 0.1f);
    return Timings().slideDownDuration;
}

Routine Match3UI_Box::AutoHide() {
    // The slide's own time is part of the wait, so the other two delays count from its end.
    co_await WaitSeconds(Timings().slideDownDuration + m_baseWaitDelay + Timings().waitUpTime);
    HideSelf();
}

Routine Match3UI_Box::HideTween() {
    Tweens::KillOn(_mainGroup);
    Tweens::Fade(_mainGroup, 0, Timings().slideUpDuration);
    co_await WaitSeconds(Timings().slideUpDuration);
}

Routine Match3UI_Box::OnHideUI() {
    const Ref<LevelController> controller = LevelController::Current();
    co_await HideTween();
    // Tested after the fade, so that play starts only once the box has faded and if there is still
    // a level to start.
    if (controller && controller->Level)
        controller->LevelDoStart();
}
