/*
 * Ties the timing members to their keys and hands out the one shared set of timings. The component
 * describes six groups, and each group describes its own values, so the data is nested two levels
 * deep. `Match3Model::VariableConfig` loads the component from its template on first use and keeps
 * it for later calls.
 */
#include "match3/level/variable_speed_config.h"

REGISTER_COMPONENT(VariableSpeedConfigScriptable);

// The eases are enums but are described just like the durations beside them.
void VariableSpeedConfigScriptable::VariableTopBar::Describe(Fields& fields) {
    fields.Add("showDuration", showDuration);
    fields.Add("showEase", showEase);
    fields.Add("hideDuration", hideDuration);
    fields.Add("hideEase", hideEase);
}

void VariableSpeedConfigScriptable::VariableLevelRequire::Describe(Fields& fields) {
    fields.Add("delay", delay);
    fields.Add("slideDownDuration", slideDownDuration);
    fields.Add("slideUpDuration", slideUpDuration);
    fields.Add("extraY", extraY);
    fields.Add("requirePopTime", requirePopTime);
    fields.Add("requireIntervalTime", requireIntervalTime);
    fields.Add("waitUpTime", waitUpTime);
}

// Keys repeat the members' spelling exactly, `migicMirrorDelayTime` included. A key spelled
// otherwise would not match a value stored under this one.
void VariableSpeedConfigScriptable::VariableMatchCmd::Describe(Fields& fields) {
    fields.Add("normalMatchTime", normalMatchTime);
    fields.Add("migicMirrorDelayTime", migicMirrorDelayTime);
    fields.Add("mirrorMatchAddTime", mirrorMatchAddTime);
    fields.Add("complexMatchTime", complexMatchTime);
    fields.Add("complexScaleTime", complexScaleTime);
    fields.Add("complexMoveToTime", complexMoveToTime);
    fields.Add("complexFadeOutTime", complexFadeOutTime);
    fields.Add("sideMatchTime", sideMatchTime);
}

void VariableSpeedConfigScriptable::VariableMoveCmd::Describe(Fields& fields) {
    fields.Add("startVelocity", startVelocity);
    fields.Add("maxVelocity", maxVelocity);
    fields.Add("acceleration", acceleration);
}

// These are switches and not timings.
void VariableSpeedConfigScriptable::VariableShowAnim::Describe(Fields& fields) {
    fields.Add("fallAnim", fallAnim);
    fields.Add("dropAnim", dropAnim);
    fields.Add("elimAnim", elimAnim);
}

void VariableSpeedConfigScriptable::VariableElimCmd::Describe(Fields& fields) {
    fields.Add("normalRecvDelay", normalRecvDelay);
    fields.Add("flyMobRecvDelay", flyMobRecvDelay);
    fields.Add("miceBoxRecvDelay", miceBoxRecvDelay);
    fields.Add("antiqueBoxRecvDelay", antiqueBoxRecvDelay);
    fields.Add("fireWorkRecvDelay", fireWorkRecvDelay);
    fields.Add("normalElimTime", normalElimTime);
    fields.Add("collectAnimDurCupCake", collectAnimDurCupCake);
    fields.Add("collectAnimDurAlternater", collectAnimDurAlternater);
    fields.Add("collectAnimDurWaffle", collectAnimDurWaffle);
    fields.Add("collectAnimDurFireWork", collectAnimDurFireWork);
    fields.Add("collectAnimDurEndless", collectAnimDurEndless);
    fields.Add("collectAnimDurButton", collectAnimDurButton);
    fields.Add("collectAnimDurClock", collectAnimDurClock);
    fields.Add("collectAnimDurTable", collectAnimDurTable);
    fields.Add("collectAnimDelayTable", collectAnimDelayTable);
    // The lamp has a delay but no duration of its own, unlike the table, telephone, cuckoo clock
    // and statue, which have both.
    fields.Add("collectAnimDelayLamp", collectAnimDelayLamp);
    fields.Add("collectAnimDelayTelephone", collectAnimDelayTelephone);
    fields.Add("collectAnimDurTelephone", collectAnimDurTelephone);
    fields.Add("collectAnimDelayCuckooClock", collectAnimDelayCuckooClock);
    fields.Add("collectAnimDurCuckooClock", collectAnimDurCuckooClock);
    fields.Add("collectAnimDelayStatue", collectAnimDelayStatue);
    fields.Add("collectAnimDurStatue", collectAnimDurStatue);
    fields.Add("collectAnimDurTrainCarriage", collectAnimDurTrainCarriage);
    // From here on the keys begin with a capital letter, as their members do.
    fields.Add("StripedElimStepSpeed", StripedElimStepSpeed);
    fields.Add("StripedElimDone", StripedElimDone);
    fields.Add("StripedElimSideShakeTime", StripedElimSideShakeTime);
    fields.Add("StripedElimCellRecvDelayTime", StripedElimCellRecvDelayTime);
    fields.Add("StripedStripedCombineTime", StripedStripedCombineTime);
}

// A value is reached by its group's key and then its own, such as `moveVar` and then
// `maxVelocity`. The group keys are the names of the members, not of the types: `requirePreview`
// holds a `VariableLevelRequire`.
void VariableSpeedConfigScriptable::Describe(Fields& fields) {
    fields.Add("topBar", topBar);
    fields.Add("requirePreview", requirePreview);
    fields.Add("matchVar", matchVar);
    fields.Add("moveVar", moveVar);
    fields.Add("animVar", animVar);
    fields.Add("elimVar", elimVar);
}

const VariableSpeedConfigScriptable& Match3Model::VariableConfig() {
    // True before the first load and also after `SetVariableConfig` was given an empty reference.
    // A config set beforehand keeps the template from being loaded at all.
    if (!s_config)
        s_config = engine::Templates::Load(VariableConfigCollectionName)->GetComponent<VariableSpeedConfigScriptable>();
    // The caller gets a reference to the shared component, not a copy, so it sees later changes to
    // its values.
    return *s_config;
}
