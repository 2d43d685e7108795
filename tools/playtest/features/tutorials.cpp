// The tutorials and the scripted tips.

#include "engine/canvas/image.h"
#include "platform/storage/save_utils.h"
#include "playtest/driver.h"
#include "progress/tips/tome_tip.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "progress/tutorial/ui_dialogue_tip.h"
#include "progress/tutorial/ui_tutor_data.h"
#include "progress/tutorial/ui_tutor_layer.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_system.h"

#include <typeinfo>

namespace playtest {
namespace {

constexpr const char* kFlags[] = {UI_TutorManager::Key_tutor_first_enter, UI_TutorManager::Key_tutor_tap_coin,
                                  UI_TutorManager::Key_tutor_tap_egg_nests, UI_TutorManager::Key_tutor_enter_level};

const State
    kTutorial("tutorial", "The tutorial that runs: name, step, kind, dimmed, hole, bubble; and the started flags", [] {
        Json json = Json::Object();
        Json started = Json::Object();
        const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
        for (const char* flag : kFlags)
            started.Set(flag, tutor ? tutor->HasStartTutor(flag) : SaveUtils::GetBool(flag));
        json.Set("started", started);
        if (!tutor || !tutor->IsTutoring())
            return json;
        json.Set("name", tutor->GetCurrentRunningTutorData()->Name);
        json.Set("step", tutor->GetCurrentRunningDataIndex());
        if (const auto step = tutor->CurrentStep()) {
            const UI_TutorAtomBaseData& current = *step;
            json.Set("kind", engine::ReadableName(typeid(current)));
        }
        if (const Ref<UI_TutorLayer> layer = tutor->Layer()) {
            json.Set("shown", layer->Object()->IsActive());
            json.Set("dimmed", layer->MaskLayer_ && layer->MaskLayer_->Object()->IsActiveInHierarchy());
            json.Set("hole", layer->UI_RayIgnore_ && layer->UI_RayIgnore_->HasZone());
            json.Set("bubble", layer->dialogueTip && layer->dialogueTip->Object()->IsActiveInHierarchy());
        }
        return json;
    });

const State kTip("tip", "The scripted tip on screen, and its page; null when none shows", [] {
    const Ref<UIPanel_TomeTipDialog> dialog = UISystem::Instance().uIPanel_TomeTip;
    if (!dialog || !dialog->IsShowing())
        return Json();
    const Shared<TomeTip> tip = dialog->CurrentTip();
    return Json::Object({{"id", tip->ID}, {"page", tip->CurrentStep.PageNumber}, {"pages", tip->NumPages()}});
});

const Arrangement
    kTutorialsDone("tutorials done",
                   "Marks the four tutorials as started, as for a player who has seen them, and ends one that runs",
                   [](Driver& driver, Words&) {
                       const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
                       for (const char* flag : kFlags) {
                           if (tutor)
                               tutor->SaveStartTutor(flag);
                           else
                               SaveUtils::SetBool(flag, true);
                       }
                       if (tutor && tutor->IsTutoring())
                           tutor->ForceEndTutor();
                       driver.RunFrames(1);
                   });

} // namespace
} // namespace playtest
