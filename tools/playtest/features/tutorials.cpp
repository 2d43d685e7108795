// The tutorials and the scripted tips.

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "playtest/driver.h"
#include "progress/tips/tome_tip.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_dialogue_tip.h"
#include "progress/tutorial/ui_tutor_data.h"
#include "progress/tutorial/ui_tutor_layer.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_system.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace playtest {
namespace {

// How far, in pixels, the drag hint's hand is from the line between the two cells that it drags between, as they show
// now; null when no drag hint shows.
Json HintOffLine(const UI_TutorAtomBaseData& step, const UI_TutorLayer& layer) {
    // Null for any step that is not a merge with a drag, which the guard below turns into a null
    // result.
    const auto* merge = dynamic_cast<const UI_TutorMergeTarget*>(&step);
    const Ref<SceneObject> hint = layer.Object()->Find(merge ? merge->prefabShowObject_ : std::string());
    const Ref<engine::Camera> camera = CameraManager::Camera();
    // Three things can be lacking: a merge step, the hint's object under the layer, or a camera to
    // project the cells with. Each gives a null Json, which a script can tell from 0, the hand
    // lying on the line.
    if (!merge || !hint || !camera)
        return Json();
    // Projects a cell's center through the camera as it stands now, so the line follows a camera
    // that has moved since the hint appeared. The depth is dropped, as only the distance on the
    // screen counts.
    const auto onScreen = [&](Vector2Int cell) {
        const Vector3 point = camera->WorldToScreenPoint(Vector3(Board::CellCenter(cell), 0));
        return Vector2(point.x, point.y);
    };
    const Vector2 from = onScreen(merge->DragStartPos);
    const Vector2 along = onScreen(merge->DragEndPos) - from;
    const Vector2 hand(hint->Position().x, hint->Position().y);
    // This is the squared length, which saves a root: dividing the dot product below by it gives
    // the share of the way directly.
    const float length = glm::dot(along, along);
    // The share of the way from start to end at which the line comes nearest to the hand. From
    // (100,100) to (300,100) with the hand at (250,130), it is 30000 / 40000 = 0.75, so the
    // nearest point is (250,100) and the result 30. The clamp keeps that point between the cells:
    // a hand at (350,100) would give 1.25, becomes 1 and is 50 off. Where both cells fall on one
    // point the share is 0, which avoids a division by zero.
    const float share = length > 0 ? std::clamp(glm::dot(hand - from, along) / length, 0.0f, 1.0f) : 0.0f;
    return Json(std::lround(engine::Distance(hand, from + along * share)));
}

// Both the state and the arrangement below walk this list, so a flag added here is reported and
// marked alike.
constexpr const char* kFlags[] = {UI_TutorManager::Key_tutor_first_enter, UI_TutorManager::Key_tutor_tap_coin,
                                  UI_TutorManager::Key_tutor_tap_egg_nests, UI_TutorManager::Key_tutor_enter_level};

const State
    kTutorial("tutorial",
              "The tutorial that runs: name, step, kind, dimmed, hole, bubble, hint_off (pixels between the drag "
              "hint's hand and the line between its cells); and the started flags",
              [] {
                  // Only "started" is there at all times. The other keys are left out, not set to
                  // null, while no tutorial runs or while the step or layer they come from is
                  // lacking.
                  Json json = Json::Object();
                  Json started = Json::Object();
                  // The manager may not exist yet, early in the game's loading; the flags then
                  // come straight from the save.
                  const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
                  for (const char* flag : kFlags)
                      started.Set(flag, tutor ? tutor->HasStartTutor(flag) : SaveUtils::GetBool(flag));
                  json.Set("started", started);
                  if (!tutor || !tutor->IsTutoring())
                      return json;
                  json.Set("name", tutor->GetCurrentRunningTutorData()->Name);
                  json.Set("step", tutor->GetCurrentRunningDataIndex());
                  if (const auto step = tutor->CurrentStep()) {
                      // typeid gives the step's actual class only through a reference to the
                      // object; applied to the pointer it would name the pointer's type.
                      const UI_TutorAtomBaseData& current = *step;
                      json.Set("kind", engine::ReadableName(typeid(current)));
                  }
                  if (const Ref<UI_TutorLayer> layer = tutor->Layer()) {
                      json.Set("shown", layer->Object()->IsActive());
                      json.Set("dimmed", layer->MaskLayer_ && layer->MaskLayer_->Object()->IsActiveInHierarchy());
                      json.Set("hole", layer->UI_RayIgnore_ && layer->UI_RayIgnore_->HasZone());
                      // A bubble that is active but whose layer gives way counts as not shown.
                      json.Set("bubble", layer->dialogueTip && layer->dialogueTip->Object()->IsActiveInHierarchy() &&
                                             !layer->GivesWay());
                      if (const auto step = tutor->CurrentStep())
                          json.Set("hint_off", HintOffLine(*step, *layer));
                  }
                  return json;
              });

const State kTip("tip", "The scripted tip on screen, and its page; null when none shows", [] {
    // A dialog that does not exist and one that is not showing both give null, and the tip is read
    // only after both tests.
    const Ref<UIPanel_TomeTipDialog> dialog = UISystem::Instance().uIPanel_TomeTip;
    if (!dialog || !dialog->IsShowing())
        return Json();
    const Shared<TomeTip> tip = dialog->CurrentTip();
    return Json::Object({{"id", tip->ID}, {"page", tip->CurrentStep.PageNumber}, {"pages", tip->NumPages()}});
});

const Arrangement
    kTutorialsDone("tutorials done",
                   "Marks the four tutorials as started and this month's pass as introduced, as for a player who has "
                   "seen them, and ends one that runs",
                   [](Driver& driver, Words& words) {
                       // Checked before anything is changed, so a mistyped line fails without
                       // marking a flag.
                       if (!words.Accept("done"))
                           Fail("write \"arrange tutorials done\"");
                       // The store takes writes once the game has loaded so far.
                       if (!driver.RunUntil([] { return UI_TutorManager::Exists(); }, 60))
                           Fail("the game made no runner of tutorials");
                       const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
                       for (const char* flag : kFlags)
                           tutor->SaveStartTutor(flag);
                       // The flags are marked first, so they are set whether or not a tutorial has
                       // to be ended here.
                       if (tutor->IsTutoring())
                           tutor->ForceEndTutor();
                       // The pass's preview opens at home once the tutorials have started; this player has seen it.
                       BattlePassActivity& pass = BattlePassActivity::Instance();
                       // A pass in another state is left as it is.
                       if (pass.ActivityState_ == BattlePassState::Preview)
                           pass.ShowBattlePassPreviewFinish();
                       // Gives the game a frame to act on the changes before the script's next
                       // line looks at it.
                       driver.RunFrames(1);
                   });

// The oldest of a kind that is alive and out of the fog, which a player would pick among those that look dead.
const Target
    kLivingPiece("living NAME", "The oldest board object of a kind that is alive and clear of fog", [](Words& words) {
        const std::string name = words.Text();
        const DrawnObjects* objects = DrawnObject::GetDefObject(name);
        // No list for the name, an empty list, and a list whose objects are all dead or in fog all
        // end at the failure below.
        if (objects) {
            for (const Ref<DrawnObject>& obj : *objects) {
                // The first match in the list's order wins, so a piece that is dead or in fog is
                // passed over, not failed on.
                if (obj && !obj->Dead() && !obj->InFog())
                    return Vector2(CameraManager::Camera()->WorldToScreenPoint(obj->RootPosition()));
            }
        }
        Fail("no {} is alive", name);
    });

} // namespace
} // namespace playtest
