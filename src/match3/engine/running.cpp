/*
 * Forwards static calls from the engine's commands to the level that is current. The accessors
 * look their object up afresh at each call, most of them starting from the current
 * LevelController, so no reference goes stale here when the level or its grid changes. The view
 * helpers go from a model piece to its view on the board, and the rest hand sounds, task reports
 * and wall hits to the systems that deal with them.
 */
#include "match3/engine/running.h"

#include "data/definitions/category_id.h"
#include "match3/engine/engine.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/variable_speed_config.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "progress/goals/task_lists.h"
#include "settings/audio/audio_manager.h"

namespace match3 {

LevelController& Running::Controller() {
    return *LevelController::Current();
}

LevelModel& Running::Level() {
    return *Controller().Level;
}

GridModel& Running::GridModel_() {
    return *Level().CurrentGrid;
}

Grid& Running::Board() {
    return *Controller().CurrGridView();
}

EffectController& Running::Effects() {
    return *EffectController::Current();
}

LevelLog& Running::Log() {
    return Controller().levelLog;
}

const VariableSpeedConfigScriptable& Running::Timings() {
    return Match3Model::VariableConfig();
}

bool Running::IsPlaying() {
    return Controller().PlayStep == LevelPlayStep::Playing;
}

bool Running::IsBonusPhase() {
    return Controller().PlayStep == LevelPlayStep::JammingTime;
}

Ref<CellModel> Running::CellOf(const ElementModel& element) {
    return GridModel_().GetCellAt(element.Position());
}

Ref<Element> Running::ViewOf(const Shared<ElementModel>& element) {
    return Board().GetElement(element);
}

Ref<Element> Running::AddView(const Shared<ElementModel>& element, bool mask) {
    const Ref<Element> view = AssetUtility::CreateElement(element, mask);
    Board().AddItem(view);
    return view;
}

void Running::RemoveView(const Ref<Element>& view) {
    Board().DestroyItem(view, true);
}

// The model changes first, because the new view is built from the type that the piece has at that
// moment. A dead piece, or one without a view, changes in the model alone.
void Running::KeepAsJelly(const Shared<ElementModel>& piece) {
    piece->Type = ElementType::Jelly;
    piece->SubType = 0;
    piece->ResetProperties();
    if (const Ref<Element> view = ViewOf(piece); view && !piece->IsDead()) {
        RemoveView(view);
        AddView(piece);
    }
}

void Running::ShowEffect(const std::string& path, Vector3 position, float seconds) {
    Effects().ShowEffectAndDestroy(path, position, 0, seconds);
}

void Running::PlaySound(const Shared<engine::AudioClip>& clip) {
    // Without an audio manager the sound is dropped silently.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->Play(clip);
    }
}

void Running::ReportToTasks(GameActionTypeID action, const std::string& targetName) {
    // Pieces spent in the opening or the bonus phase don't count for tasks.
    if (!IsPlaying()) {
        return;
    }
    ReportToTaskLists(action, 1, CategoryID::NONE, targetName);
}

// A distance of 1 around row 4, column 6 covers rows 3 to 5 and columns 5 to 7.
void Running::HitBordersAround(GridPosition centre, int distance) {
    for (const Shared<BorderModel>& border : GridModel_().GetRectBorders(
             centre.row - distance, centre.row + distance, centre.col - distance, centre.col + distance, true)) {
        Engine::Instance()->EliminateBorder(border);
    }
}

} // namespace match3
