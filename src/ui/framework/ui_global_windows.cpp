// The information windows that any panel may open.

#include "core/globals/garden_utils.h"
#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_item_buff.h"
#include "garden/extras/ui_panel_unlock_fog_info.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/info_window_requests.h"

using engine::Format;

namespace {

// The buff window shows a buff as having risen by this much.
constexpr int kBuffStep = 5;

// Looks at the top panel only, so an information window covered by something else does not stop
// another from opening. The item and buff windows drop their request when this is true; the fog
// window does not ask.
bool IsInfoWindowOnTop() {
    return UISystem::Instance().IsFirstUI("UIPanel_DrawnObjectInfo") ||
           UISystem::Instance().IsFirstUI("UIPanel_BuffInfo");
}

// In the language chosen when it is shown.
std::string Describe(const Shared<MatchObjectDefinition>& def) {
    std::string text;
    if (def->HasVisibleLevel())
        text = Format(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"), def->VisibleLevel) + "\n";
    // Dragon power takes the place of the description: at level 3 with power 40 the text is the
    // level line, a line break, and then the power label with ": 40".
    if (def->HasDragonPower())
        return Format("{0}{1}: {2}", text, ScriptLocalization::Get("Script/DragonPower"), def->DragonPower);
    return GardenUtils::GetFinalMatchObjectDescription(
        engine::Replace(text + def->DescriptionShort_Base(), "{0}", "???"), def);
}

} // namespace

void UIGlobal::ShowDrawnObjectInfoWindow(const Shared<MatchObjectDefinition>& def, bool hideFirstUI) {
    if (!def || IsInfoWindowOnTop())
        return;
    // The closures hold a share of the definition, so its name and text can still be worked out
    // after the caller has let go of it.
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_DrawnObjectInfo>(
        Wording::Made([def] { return def->Name(); }), def->PrefabName, Wording::Made([def] { return Describe(def); }),
        UIBtnType::Green, Wording::Term("Script/Button_Okay"), hideFirstUI));
}

void UIGlobal::ShowDrawnObjectInfoWindow(const Ref<DrawnObject>& drawnObject, bool hideFirstUI) {
    if (drawnObject)
        ShowDrawnObjectInfoWindow(drawnObject->Definition, hideFirstUI);
}

// Opens nothing when the mapped name has no definition, or when the definition has neither dragon
// power nor a short description.
void UIGlobal::ShowDrawnObjectInfoWindow(const std::string& prefabName, bool hideFirstUI) {
    Shared<MatchObjectDefinition> def;
    if (MatchObjectDefinition::TryGetValue(GetGiftRewardShowPrefabName(prefabName), def) &&
        (def->HasDragonPower() || !def->DescriptionShort_Base().empty()))
        ShowDrawnObjectInfoWindow(def, hideFirstUI);
}

void UIGlobal::ShowBuffWindow(const Shared<RewardItemBuff>& rewardItemBuff) {
    if (!rewardItemBuff || IsInfoWindowOnTop())
        return;
    // Only the first entry is shown, so the list must not be empty.
    const int value = rewardItemBuff->configBuffList.at(0).buffValue;
    // The lower figure stops at zero: a value of 12 is shown rising from 7 to 12, and a value of 3
    // from 0 to 3.
    UISystem::Instance().ShowUI(MakeShared<ModalDefinition_BuffInfo>(
        Wording::Term("UI/BuffTitle"), Wording::Made([buff = rewardItemBuff] { return buff->BuffNames(); }),
        rewardItemBuff->prefabName, static_cast<float>(std::max(value - kBuffStep, 0)), static_cast<float>(value)));
}

void UIGlobal::ShowFogAreaRequiredItemInfo(Wording name, const std::string& prefabName, Wording desc,
                                           const std::string& count) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_UnlockFogInfo>(prefabName, name, desc, count));
}
