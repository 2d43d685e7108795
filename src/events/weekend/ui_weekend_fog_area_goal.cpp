/*
 * Keeps one sign over a fog area in step with one item of that area's goal. Init binds the area
 * and item, then RefreshProgress copies the area's counts from the weekend system and picks the
 * look from them. RefreshOnDrawnObjectChanged repeats that step when the sign's own item changes.
 * A tap runs Tapped, which tries to finish the goal, then to give the item, and otherwise explains
 * what is needed. Init has to come first, since the other methods work from the group and item
 * name it stores.
 */
#include "events/weekend/ui_weekend_fog_area_goal.h"

#include "data/definitions/match_object_definition.h"
#include "engine/values/format.h"
#include "events/weekend/activity_system_weekend.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_WeekendFogAreaGoal);

namespace {

using Weekend = ActivitySystem_Weekend;
constexpr auto kTooltip = "Dialogs/CloudKey_Tooltip_Body";

} // namespace

void UI_WeekendFogAreaGoal::Describe(Fields& fields) {
    fields.Add("bg1", bg1);
    fields.Add("bg2", bg2);
    fields.Add("bg3", bg3);
    fields.Add("rewardRoot", rewardRoot);
    fields.Add("t_Progress", t_Progress);
    fields.Add("t_GiveNow", t_GiveNow);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("gO_tip", gO_tip);
}

void UI_WeekendFogAreaGoal::Init(const Ref<Component_FogArea>& fogArea, const std::string& drawnObjectName) {
    m_fogArea = fogArea;
    _drawnObjectName = drawnObjectName;
    // A null area gives NONE, and RefreshProgress then returns at once, leaving the sign's look
    // untouched.
    _fogGroupID = fogArea ? fogArea->m_fogGroup : FogGroupID::NONE;
    DrawnObject::CreateIcon_ForUIAsync(drawnObjectName, drawnObjectIcon, false);
    // The sign takes its other looks as its items come to the board and are given, and the view may come to it minutes
    // after the map came in: its pictures and its item's are kept read for as long as it stands.
    m_picturesKept = std::make_shared<int>();
    // Only the token's lifetime counts, not the int in it. A second Init replaces the token and so
    // lets go of the earlier one.
    pictures_ahead::ReadAllKeptWhile(*Object(), m_picturesKept);
    if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(drawnObjectName))
        pictures_ahead::ReadNamedByKeptWhile(definition->PrefabName, m_picturesKept);
    RefreshProgress();
    if (rewardRoot) {
        // Without the clearing, a second Init would leave two handlers and one tap would run
        // Tapped twice.
        rewardRoot->Clicked.Clear();
        rewardRoot->Clicked.Subscribe(this, [this] { Tapped(); });
    }
}

void UI_WeekendFogAreaGoal::RefreshProgress() {
    using hud::Show;
    if (_fogGroupID == FogGroupID::NONE)
        return;
    const Weekend& weekend = Weekend::Instance();
    // The sign holds its own copy, and `progress` points into it, so the pointer is good only
    // until the next assignment.
    _progressDict = weekend.GetFogAreaProgress(_fogGroupID);
    const FogItemProgress* progress = _progressDict ? _progressDict->Find(_drawnObjectName) : nullptr;
    if (!progress)
        return;
    hud::Write(t_Progress, engine::Format("{0}/{1}", progress->given, progress->needed));
    if (weekend.GetFogAreaNeedCount(_fogGroupID, _drawnObjectName) < 1) {
        Show(bg1, false);
        Show(bg2, false);
        Show(bg3, true);
        Show(t_Progress, false);
        Show(gO_tip, false);
        return;
    }
    Show(t_Progress, true);
    Show(bg3, false);
    // With 2 of 5 given, one piece on the board shows bg2 and the tip, while none shows bg1 and no
    // tip.
    const bool onTheBoard = Weekend::GetDrawnObjectCount(_drawnObjectName) >= 1;
    Show(bg1, !onTheBoard);
    Show(bg2, onTheBoard);
    Show(gO_tip, onTheBoard);
}

void UI_WeekendFogAreaGoal::RefreshOnDrawnObjectChanged(const std::string& drawnObjectName) {
    // An empty _progressDict means no refresh has found this area's progress yet, so there is
    // nothing to bring up to date.
    if (_progressDict && drawnObjectName == _drawnObjectName)
        RefreshProgress();
}

Task<> UI_WeekendFogAreaGoal::Tapped() {
    if (const auto audio = AudioManager::Instance())
        audio->PLayButtonClicked();
    VibrateSystem::Touch();
    Weekend& weekend = Weekend::Instance();
    if (weekend.CheckIsFinishFogAreaGoal(_fogGroupID, m_fogArea))
        co_return;
    if (weekend.CanGiveFogAreaItem(_fogGroupID)) {
        co_await weekend.GiveFogAreaItem(Ref<UI_WeekendFogAreaGoal>(this), _fogGroupID, _drawnObjectName,
                                         drawnObjectIcon);
        // The gift just awaited may have been the last one needed, so the goal is checked again.
        weekend.CheckIsFinishFogAreaGoal(_fogGroupID, m_fogArea);
        co_return;
    }
    if (weekend.GetFogAreaNeedCount(_fogGroupID, _drawnObjectName) < 1) {
        weekend.CheckIsFinishFogAreaGoal(_fogGroupID, m_fogArea);
        co_return;
    }
    Shared<MatchObjectDefinition> definition;
    if (MatchObjectDefinition::TryGetValue(_drawnObjectName, definition) && definition) {
        const FogItemProgress* progress = _progressDict ? _progressDict->Find(_drawnObjectName) : nullptr;
        // The name is handed over as a function that holds the definition, so it stays alive for
        // as long as the wording does.
        UIGlobal::ShowFogAreaRequiredItemInfo(
            Wording::Made([definition] { return definition->Name(); }), definition->PrefabName, Wording::Term(kTooltip),
            progress ? engine::Format("{0}/{1}", progress->given, progress->needed) : std::string());
        co_return;
    }
    // Without a definition there is no name or picture for the info panel, so the same tip is
    // shown as a toast.
    Toast::Instance().ShowTip(ScriptLocalization::Get(kTooltip), InfoTextColorID::Green);
}
