// How the steps read their authored fields, and how they copy them. A copy takes the authored fields only, and some
// classes leave a few at their defaults, as the authoring tool always has.

#include "engine/values/json.h"
#include "progress/tutorial/actions/action_sequence.h"
#include "progress/tutorial/tutor_steps.h"

namespace QelmCore {
namespace {

using engine::Json;

// Fills the steps' fields from authored JSON and copies steps field by field. The field's type
// picks the ReadField overload, and a key that is absent leaves the field as it was, so the
// defaults of the class stand. A step's Read runs the base's first, which takes the bubble, and
// then reads its own fields. Most copies name their fields one by one, so a new field needs a line
// in Read and usually another in Clone.
void ReadField(const Json& json, std::string_view key, float& field) {
    if (const Json* value = json.Find(key))
        field = value->AsFloat(field);
}

void ReadField(const Json& json, std::string_view key, bool& field) {
    if (const Json* value = json.Find(key))
        field = value->AsBool(field);
}

void ReadField(const Json& json, std::string_view key, std::string& field) {
    if (const Json* value = json.Find(key))
        field = value->AsString(field);
}

// An enum may be authored by name or by number. An unknown name throws, so a misspelling stops the
// reading instead of passing as the default; a number is cast as it stands, with no check that the
// enum has such a value.
template <class Enum>
    requires std::is_enum_v<Enum>
void ReadField(const Json& json, std::string_view key, Enum& field) {
    const Json* value = json.Find(key);
    if (!value)
        return;
    if (value->IsString()) {
        const auto parsed = ParseEnum<Enum>(value->AsString());
        if (!parsed)
            throw std::runtime_error(fmt::format("\"{}\" is no value of {}", value->AsString(), key));
        field = *parsed;
    } else {
        field = static_cast<Enum>(value->AsInt());
    }
}

// Vectors are arrays of numbers.
template <class V>
    requires requires(V v) { v[0]; }
// Reads as many axes as both sides have: [3, 4] read into (0, 0, 5) gives (3, 4, 5), and numbers
// beyond the vector's length are ignored. A std::string can be indexed too, but its own overload
// wins because a non-template is preferred on an equal match.
void ReadField(const Json& json, std::string_view key, V& field) {
    const Json* value = json.Find(key);
    if (!value)
        return;
    for (int axis = 0; axis < std::min<int>(value->Count(), V::length()); ++axis)
        field[axis] = static_cast<typename V::value_type>((*value)[axis].AsDouble());
}

// Anything but an object, such as an explicit null, leaves the action as it was.
void ReadField(const Json& json, std::string_view key, Shared<ActionSequence>& field) {
    if (const Json* value = json.Find(key); value && value->IsObject())
        field = ActionBase::FromJson(*value).As<ActionSequence>();
}

// Makes a new bubble instead of writing into the present one, which may be shared with a copy of
// the step.
void ReadField(const Json& json, std::string_view key, Shared<UI_TutorDialogue>& field) {
    if (const Json* value = json.Find(key); value && value->IsObject()) {
        field = MakeShared<UI_TutorDialogue>();
        field->Read(*value);
    }
}

// A step without the action gets a copy without it; a present one is cloned so that the two steps
// don't share a sequence.
Shared<ActionSequence> CloneOf(const Shared<ActionSequence>& sequence) {
    return sequence ? sequence->CloneSequence() : nullptr;
}

} // namespace

// Uses the member's name as the key: READ(WindowName_) becomes ReadField(json, "WindowName_",
// WindowName_). Renaming a member therefore changes the key that is looked up. The macro expects a
// parameter called json where it is used.
#define READ(field) ReadField(json, #field, field)

void UI_TutorDialogue::Read(const Json& json) {
    ReadField(json, "icon", icon);
    ReadField(json, "content", content);
    ReadField(json, "useOtherProfile", useOtherProfile);
}

void UI_TutorAtomBaseData::Read(const Json& json) {
    READ(DialogInfo);
}

void UI_TutorStart::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(GoNextTutorTime_);
}

Shared<UI_TutorAtomBaseData> UI_TutorStart::Clone() const {
    auto copy = MakeShared<UI_TutorStart>();
    copy->GoNextTutorTime_ = GoNextTutorTime_;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorEnd::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(FadeInTime_);
    READ(EndAlpha_);
}

Shared<UI_TutorAtomBaseData> UI_TutorEnd::Clone() const {
    auto copy = MakeShared<UI_TutorEnd>();
    copy->FadeInTime_ = FadeInTime_;
    copy->EndAlpha_ = EndAlpha_;
    copy->DialogInfo = CloneBubble();
    return copy;
}

// The keys follow the members' spelling exactly, mDelayTouchVaildTime_ and
// prefabShowObjectAutoDestory_ included; respelling one means changing the authored data with it.
void UI_TutorTouchUIObjet::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(useBlackMask);
    READ(WindowName_);
    READ(mControlFindType_);
    READ(ControlName_);
    READ(ControlPath_);
    READ(MaskImage_);
    READ(MaskImageType_);
    READ(CustomizeSize);
    READ(MaskImageSize_);
    READ(mDelayTouchVaildTime_);
    READ(MaskImageEnterAction_);
    READ(MaskImageOutAction_);
    READ(prefabShowObject_);
    READ(FlipprefabShowX);
    READ(FlipprefabShowY);
    READ(prefabShowObjectAutoDestory_);
    READ(mEnableMaskObjectAlwaysFollowControl_);
    READ(skipOnceAnIsleIsWon);
}

// The find type, path, draw type, size settings, touch delay, flips and following stay at their defaults.
Shared<UI_TutorAtomBaseData> UI_TutorTouchUIObjet::Clone() const {
    auto copy = MakeShared<UI_TutorTouchUIObjet>();
    copy->useBlackMask = useBlackMask;
    copy->WindowName_ = WindowName_;
    copy->ControlName_ = ControlName_;
    copy->MaskImage_ = MaskImage_;
    // What the step gathers while running (hole, pointer, subscribed button) is not copied either,
    // so the copy starts out idle.
    copy->MaskImageEnterAction_ = CloneOf(MaskImageEnterAction_);
    copy->MaskImageOutAction_ = CloneOf(MaskImageOutAction_);
    copy->prefabShowObject_ = prefabShowObject_;
    copy->prefabShowObjectAutoDestory_ = prefabShowObjectAutoDestory_;
    copy->skipOnceAnIsleIsWon = skipOnceAnIsleIsWon;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorClickAreaUI::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(ControlPath_);
    READ(MaskImage_);
    READ(MaskImageType_);
    READ(MaskImageSize_);
    READ(MaskImageEnterAction_);
    READ(mDelayTouchVaildTime_);
    READ(prefabShowObject_);
    READ(FlipprefabShowX);
    READ(FlipprefabShowY);
}

// MaskImageSize_ and the two flips are read above but stay at their defaults in the copy.
Shared<UI_TutorAtomBaseData> UI_TutorClickAreaUI::Clone() const {
    auto copy = MakeShared<UI_TutorClickAreaUI>();
    copy->ControlPath_ = ControlPath_;
    copy->MaskImage_ = MaskImage_;
    copy->MaskImageType_ = MaskImageType_;
    copy->MaskImageEnterAction_ = CloneOf(MaskImageEnterAction_);
    copy->mDelayTouchVaildTime_ = mDelayTouchVaildTime_;
    copy->prefabShowObject_ = prefabShowObject_;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorDelayTime::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(DelayTime_);
    // When set, the step raises the mask layer at zero alpha for the length of the wait and puts
    // its colour back at the end.
    READ(muteInput);
}

Shared<UI_TutorAtomBaseData> UI_TutorDelayTime::Clone() const {
    auto copy = MakeShared<UI_TutorDelayTime>();
    copy->DelayTime_ = DelayTime_;
    copy->muteInput = muteInput;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorShowTips::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    // Zero or less sets no timer. If CanTouchGoNextTutor is off as well, the step starts nothing
    // that would move it on.
    READ(AutoGoNextTutorTime);
    READ(CanTouchGoNextTutor);
    // Zero or less listens for the tap as soon as the step begins.
    READ(TouchGoNextTutorDelayTime);
    READ(PrefabShowObject_);
    READ(prefabShowObjectAutoDestory_);
}

// Shares the bubble with the original.
Shared<UI_TutorAtomBaseData> UI_TutorShowTips::Clone() const {
    auto copy = MakeShared<UI_TutorShowTips>();
    copy->AutoGoNextTutorTime = AutoGoNextTutorTime;
    copy->CanTouchGoNextTutor = CanTouchGoNextTutor;
    copy->TouchGoNextTutorDelayTime = TouchGoNextTutorDelayTime;
    copy->PrefabShowObject_ = PrefabShowObject_;
    copy->prefabShowObjectAutoDestory_ = prefabShowObjectAutoDestory_;
    // Both steps point at one bubble, so a change made through either shows in both. Reading JSON
    // again is no such change, as it makes a new bubble.
    copy->DialogInfo = DialogInfo;
    return copy;
}

void UI_TutorMoveCamera::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    // Only x and y steer the camera.
    READ(targetWorldPos);
    READ(tweenDuration);
}

Shared<UI_TutorAtomBaseData> UI_TutorMoveCamera::Clone() const {
    auto copy = MakeShared<UI_TutorMoveCamera>();
    copy->targetWorldPos = targetWorldPos;
    copy->tweenDuration = tweenDuration;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorClickFogArea::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(targetFogGroup);
}

Shared<UI_TutorAtomBaseData> UI_TutorClickFogArea::Clone() const {
    auto copy = MakeShared<UI_TutorClickFogArea>();
    copy->targetFogGroup = targetFogGroup;
    // The bubble is shared here too, not cloned.
    copy->DialogInfo = DialogInfo;
    return copy;
}

void UI_TutorClickTutorTip::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(tutorTipDesc);
    READ(tutorTipTitle);
    READ(tutorTipContent);
    READ(tutorTipPrefab);
}

// Goes through the copy constructor, so a field added to the class needs no line here. The bubble
// is copied as a pointer and stays shared.
Shared<UI_TutorAtomBaseData> UI_TutorClickTutorTip::Clone() const {
    return MakeShared<UI_TutorClickTutorTip>(*this);
}

void UI_TutorClickDialogue::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(tutorDialogueDesc);
    READ(tutorDialogueKey);
    READ(tutorDialogueShowAudio);
}

// Copied whole like the tip step, with the bubble shared.
Shared<UI_TutorAtomBaseData> UI_TutorClickDialogue::Clone() const {
    return MakeShared<UI_TutorClickDialogue>(*this);
}

void UI_TutorMergeClick::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(targetPrefab);
    READ(targetPrefab2);
    // Below zero the target is never checked for, at zero it is checked as the step begins, and
    // above zero that much later, provided the step is still current with the same target. A
    // failed check ends the tutorial.
    READ(delayCheck);
    READ(prefabShowObject_);
    READ(FlipprefabShowX);
    READ(FlipprefabShowY);
    READ(ShowObjectPos_);
}

// The flips and the show object's position stay at their defaults.
Shared<UI_TutorAtomBaseData> UI_TutorMergeClick::Clone() const {
    auto copy = MakeShared<UI_TutorMergeClick>();
    copy->targetPrefab = targetPrefab;
    copy->targetPrefab2 = targetPrefab2;
    copy->delayCheck = delayCheck;
    copy->prefabShowObject_ = prefabShowObject_;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorMergeTarget::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(targetPrefab);
    READ(delayCheck);
    READ(prefabShowObject_);
    // Start and end are board cells, not screen points; they are projected when the step begins.
    // With a show object set, both must exist on the board, or the tutorial ends.
    READ(DragStartPos);
    READ(DragEndPos);
    READ(lockCameraMoveScale);
}

// Carries over each field that Read takes. The projected positions and the running hint are left
// out, since the step works them out anew when it begins.
Shared<UI_TutorAtomBaseData> UI_TutorMergeTarget::Clone() const {
    auto copy = MakeShared<UI_TutorMergeTarget>();
    copy->targetPrefab = targetPrefab;
    copy->delayCheck = delayCheck;
    copy->prefabShowObject_ = prefabShowObject_;
    copy->DragStartPos = DragStartPos;
    copy->DragEndPos = DragEndPos;
    copy->lockCameraMoveScale = lockCameraMoveScale;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorMergeHarvest::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    READ(targetPrefab);
    // Works as in the merge click step; a single living target outside fog is enough to pass.
    READ(delayCheck);
}

Shared<UI_TutorAtomBaseData> UI_TutorMergeHarvest::Clone() const {
    auto copy = MakeShared<UI_TutorMergeHarvest>();
    copy->targetPrefab = targetPrefab;
    copy->delayCheck = delayCheck;
    copy->DialogInfo = CloneBubble();
    return copy;
}

void UI_TutorUnlockUI::Read(const Json& json) {
    UI_TutorAtomBaseData::Read(json);
    // None is a valid choice: no button is shown, and the step still moves on.
    READ(unlockType);
}

Shared<UI_TutorAtomBaseData> UI_TutorUnlockUI::Clone() const {
    auto copy = MakeShared<UI_TutorUnlockUI>();
    copy->unlockType = unlockType;
    copy->DialogInfo = CloneBubble();
    return copy;
}

} // namespace QelmCore
