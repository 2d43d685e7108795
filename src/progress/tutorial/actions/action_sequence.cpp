/*
 * Builds tweens from action steps stored as JSON. FromJson picks a class by its type name and lets
 * it read its fields, and a sequence does the same for its children, which gives a tree. Run then
 * walks the tree through GetAndLinkTween: a sequence makes an engine sequence and hands it to its
 * children as parent, and each child adds a tween, an interval or a callback to it. Steps that
 * only add an interval or a callback return an empty tween and do nothing without a parent. The
 * shared timing, easing and linking rules sit in ActionBase.
 */
#include "progress/tutorial/actions/action_sequence.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/values/json.h"
#include "progress/tutorial/windows/ui_manager.h"

using engine::Tween, engine::Tweens;

namespace QelmCore {
namespace {

using engine::Json;

// Overwrites a field only if the key is present, so defaults set by the class survive a partial
// record. The bool test must precede the integral one, because bool is an integral type too. An
// enum may be stored as a name or a number, and an unknown name keeps the current value. Whatever
// is left is treated as a vector of up to three axes: [1, 2] read into (0, 0, 5) gives (1, 2, 5).
template <class T>
void ReadField(const Json& json, std::string_view key, T& field) {
    if (const Json* value = json.Find(key)) {
        if constexpr (std::is_same_v<T, bool>)
            field = value->AsBool(field);
        else if constexpr (std::is_floating_point_v<T>)
            field = value->AsFloat(field);
        else if constexpr (std::is_integral_v<T>)
            field = value->AsInt(field);
        else if constexpr (std::is_enum_v<T>)
            field =
                value->IsString() ? ParseEnum<T>(value->AsString()).value_or(field) : static_cast<T>(value->AsInt());
        else if constexpr (std::is_same_v<T, std::string>)
            field = value->AsString(field);
        else
            for (int axis = 0; axis < std::min<int>(value->Count(), 3); ++axis)
                field[axis] = (*value)[axis].AsFloat();
    }
}

// The field's own name becomes the JSON key, so renaming a field that is read this way also
// changes the stored format. It expects a variable called `json` in scope.
#define READ(field) ReadField(json, #field, field)

// Pairs a stored type name with the function that makes an empty action of that class.
struct ActionClass {
    std::string_view name;
    Shared<ActionBase> (*create)();
};

// The names are matched exactly against the JSON. A new action class needs a row here, or FromJson
// will refuse it.
constexpr ActionClass kActionClasses[] = {
    {"ActionBase", &ActionBase::Create},
    {"ActionSequence", &ActionSequence::Create},
    {"Action_Common_DelayTime", &Action_Common_DelayTime::Create},
    {"Action_Common_CustomLog", &Action_Common_CustomLog::Create},
    {"Action_GameObject_ActivateOrDeActivate", &Action_GameObject_ActivateOrDeActivate::Create},
    {"Action_Transform_Move", &Action_Transform_Move::Create},
    {"Action_Transform_Rotate", &Action_Transform_Rotate::Create},
    {"ActionScale", &ActionScale::Create},
    {"Action_CanvasGroup_Fade", &Action_CanvasGroup_Fade::Create},
    {"Action_Common_RemoveWindow", &Action_Common_RemoveWindow::Create},
    {"Action_Common_NotifyWindowRunOutAction", &Action_Common_NotifyWindowRunOutAction::Create},
    {"Action_Common_ChangeScene", &Action_Common_ChangeScene::Create},
    {"Action_GameObject_Destory", &Action_GameObject_Destory::Create},
};

// The stored ease codes after Unset, in order.
constexpr engine::Ease kEases[] = {
    engine::Ease::Linear,       engine::Ease::InSine,     engine::Ease::OutSine,     engine::Ease::InOutSine,
    engine::Ease::InQuad,       engine::Ease::OutQuad,    engine::Ease::InOutQuad,   engine::Ease::InCubic,
    engine::Ease::OutCubic,     engine::Ease::InOutCubic, engine::Ease::InQuart,     engine::Ease::OutQuart,
    engine::Ease::InOutQuart,   engine::Ease::InQuint,    engine::Ease::OutQuint,    engine::Ease::InOutQuint,
    engine::Ease::InExpo,       engine::Ease::OutExpo,    engine::Ease::InOutExpo,   engine::Ease::InCirc,
    engine::Ease::OutCirc,      engine::Ease::InOutCirc,  engine::Ease::InElastic,   engine::Ease::OutElastic,
    engine::Ease::InOutElastic, engine::Ease::InBack,     engine::Ease::OutBack,     engine::Ease::InOutBack,
    engine::Ease::InBounce,     engine::Ease::OutBounce,  engine::Ease::InOutBounce,
};

// The flash eases blink: the value goes to the end and back `kFlashes` times over the tween, and the in and out
// forms crowd the blinks toward the end or the start.
constexpr int kFlashes = 4;
// Makes nine keys, steps 0 to 8, with value 0 on even steps and 1 on odd ones. Step 8 is even but
// is forced to 1, so that the tween finishes on its end value. The code only moves the keys in
// time: step 4 sits at 0.5 for codes 32 and 35, at 0.25 for 33 and at 0.75 for 34.
engine::Curve FlashCurve(int code) {
    std::vector<engine::Curve::Key> keys;
    for (int step = 0; step <= kFlashes * 2; ++step) {
        float t = static_cast<float>(step) / (kFlashes * 2);
        if (code == 33)
            t = t * t;
        else if (code == 34)
            t = 1 - (1 - t) * (1 - t);
        else if (code == 35)
            t = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        keys.push_back({t, step % 2 == 1 || step == kFlashes * 2 ? 1.0f : 0.0f, 0, 0});
    }
    return engine::Curve(std::move(keys));
}

} // namespace

// Codes 1 to 31 index the table shifted by one, so 5 gives entry 4, InQuad. Codes 32 to 35 make a
// flash curve. Anything else, 0 included, leaves the tween's ease untouched. The table's order is
// part of the stored format: inserting an entry would shift every later code.
void ApplyEase(const Tween& tween, int easeCode) {
    if (easeCode >= 1 && easeCode <= static_cast<int>(std::size(kEases)))
        tween.SetEase(kEases[easeCode - 1]);
    else if (easeCode >= 32 && easeCode <= 35)
        tween.SetEase(FlashCurve(easeCode));
}

// --- The base ---

Shared<ActionBase> ActionBase::FromJson(const Json& json) {
    // A record without a type is read as a sequence, so the outermost object need not name one.
    const std::string type = json.GetString("type", "ActionSequence");
    for (const ActionClass& actionClass : kActionClasses) {
        if (actionClass.name == type) {
            Shared<ActionBase> action = actionClass.create();
            action->Read(json);
            return action;
        }
    }
    // An unknown type is not fatal: the caller gets null, and ActionSequence::Read leaves that
    // step out.
    Log::Warning("There is no action step called {}", type);
    return nullptr;
}

// An override calls this first and then reads its own fields. The show flags are not read; they
// keep what the constructor gave them.
void ActionBase::Read(const Json& json) {
    READ(splitStr_);
    READ(isParallel_);
    READ(parallelTime_);
    READ(actionEaseType_);
    READ(easeType_);
    READ(delayTime_);
    if (const Json* curve = json.Find("easeAnimationCurve_"); curve && curve->IsString())
        easeAnimationCurve_ = engine::Curve::FromField(curve->AsString());
}

// Plays the step alone, without a parent. A step that can only add a callback or an interval to a
// parent returns an empty tween, so nothing is played. The second argument is ignored here;
// ActionSequence makes use of it.
Tween ActionBase::Run(const Ref<SceneObject>& target, const Tween&) {
    const Tween tween = GetAndLinkTween(target, {});
    if (tween)
        tween.Play();
    return tween;
}

void ActionBase::GetDebugInfo(std::string& sb, const Ref<SceneObject>& target) {
    // Green marks a step that applies to the target, red one that does not.
    sb += fmt::format("<color=#{0}>{1}({2})</color>\n", IsApplyToCreate(target) ? "00ff00" : "ff0000", FullTypeName(),
                      TypeName());
}

// The contract for overrides: build the step for the target, attach it to the parent if there is
// one, and return the tween, or an empty one if the step has none of its own.
Tween ActionBase::GetAndLinkTween(const Ref<SceneObject>&, const Tween&) {
    return {};
}

bool ActionBase::IsApplyToCreate(const Ref<SceneObject>&) {
    return true;
}

Shared<ActionBase> ActionBase::Clone() const {
    auto copy = MakeShared<ActionBase>();
    CopyCommon(*copy);
    return copy;
}

// Copies just the fields of the base. A subclass with fields of its own must copy those in its
// Clone, and a new base field must be added here to reach the copies.
void ActionBase::CopyCommon(ActionBase& copy) const {
    copy.splitStr_ = splitStr_;
    copy.isParallel_ = isParallel_;
    copy.parallelTime_ = parallelTime_;
    copy.actionEaseType_ = actionEaseType_;
    copy.easeType_ = easeType_;
    copy.easeAnimationCurve_ = easeAnimationCurve_; // a curve is a value: the copy has keys of its own
    copy.delayTime_ = delayTime_;
    copy.showDelayTime_ = showDelayTime_;
    copy.showEaseType_ = showEaseType_;
    copy.showParallelProperty_ = showParallelProperty_;
}

// A parallel step is placed at a fixed time in the parent, the others after what is already there.
// In a parent that is 2 seconds long, a parallel step with parallelTime_ 0.5 starts at 0.5, an
// ordinary one at 2. Without a parent, the tween stays on its own.
void ActionBase::Link(const Tween& tween, const Tween& parent) const {
    if (!parent)
        return;
    if (isParallel_)
        parent.Insert(parallelTime_, tween);
    else
        parent.Append(tween);
}

// Common ending of the steps that make a tween. It links last, so the parent receives a tween
// whose ease, delay and direction are already set. With useCurve false, the ease code applies even
// if the step asks for a curve.
void ActionBase::FinishTween(const Tween& tween, const Tween& parent, bool relative, bool from, bool useCurve) const {
    if (useCurve && actionEaseType_ == ActionEaseType::eAnimationCurve) {
        // A step set to use a curve but lacking one keeps the tween's default ease; easeType_ is
        // not used instead.
        if (easeAnimationCurve_)
            tween.SetEase(*easeAnimationCurve_);
    } else {
        ApplyEase(tween, easeType_);
    }
    tween.SetDelay(delayTime_);
    if (from)
        tween.From();
    if (relative)
        tween.SetRelative();
    Link(tween, parent);
}

// --- Sequences ---

Tween ActionSequence::GetAndLinkTween(const Ref<SceneObject>& target, const Tween& parentSequence) {
    if (!target)
        return {};
    const Tween sequence = Tweens::Sequence(target);
    if (tweenList_.empty()) {
        // A short interval gives an empty sequence some length, so Run still gets a tween to play
        // and to append to.
        sequence.AppendInterval(0.1f);
        return sequence;
    }
    // The stored loop type is clamped before the cast, so 5 becomes 2 and -1 becomes 0.
    if (loopTime_ != 1)
        sequence.SetLoops(loopTime_, static_cast<engine::LoopMode>(std::clamp(loopType_, 0, 2)));
    // Each step attaches itself to the sequence, so the returned tweens are not needed here, and
    // the list order decides the order of appended steps.
    for (const Shared<ActionBase>& step : tweenList_)
        step->GetAndLinkTween(target, sequence);
    // The outermost sequence returns here: its own ease, delay and parallel settings count only
    // when it is nested in another.
    if (!parentSequence)
        return sequence;
    ApplyEase(sequence, easeType_);
    sequence.SetDelay(delayTime_);
    Link(sequence, parentSequence);
    return sequence;
}

// LastAppendTween is added behind the steps and before Play, so it follows whatever they put in
// the sequence. If the target is null, it is neither linked nor played.
Tween ActionSequence::Run(const Ref<SceneObject>& target, const Tween& LastAppendTween) {
    const Tween tween = GetAndLinkTween(target, {});
    if (!tween)
        return {};
    if (LastAppendTween)
        tween.Append(LastAppendTween);
    tween.Play();
    return tween;
}

// A single unsuitable step, at any depth, makes the whole sequence unsuitable; an empty list suits
// any target.
bool ActionSequence::IsApplyToCreate(const Ref<SceneObject>& target) {
    return std::ranges::all_of(tweenList_,
                               [&](const Shared<ActionBase>& step) { return step->IsApplyToCreate(target); });
}

void ActionSequence::GetDebugInfo(std::string& sb, const Ref<SceneObject>& target) {
    ActionBase::GetDebugInfo(sb, target);
    for (const Shared<ActionBase>& step : tweenList_)
        step->GetDebugInfo(sb, target);
}

Shared<ActionBase> ActionSequence::Clone() const {
    auto copy = MakeShared<ActionSequence>();
    CopyCommon(*copy);
    copy->loopTime_ = loopTime_;
    copy->loopType_ = loopType_;
    // The list holds shared pointers, so the steps are cloned one by one; copying the pointers
    // would let an edit to one sequence change the other.
    for (const Shared<ActionBase>& step : tweenList_)
        copy->tweenList_.push_back(step->Clone());
    return copy;
}

void ActionSequence::Read(const Json& json) {
    ActionBase::Read(json);
    READ(loopTime_);
    READ(loopType_);
    // Steps are appended to those already in the list, so reading into the same object twice adds
    // both sets. Null results are dropped here because the loops over the list call each step
    // without a check.
    for (const Json& step : json["tweenList_"].Items()) {
        if (Shared<ActionBase> action = FromJson(step))
            tweenList_.push_back(std::move(action));
    }
}

// --- Waits, logs and switches ---

Action_Common_DelayTime::Action_Common_DelayTime() {
    // The show flags do not steer the tween. Ease and parallel fields are still read from JSON,
    // but this step does not use them.
    showEaseType_ = showParallelProperty_ = false;
}

// Adds a pause at the parent's end even if the step is marked parallel. After 2 seconds of
// content, a delay of 1.5 makes the next appended step start at 3.5.
Tween Action_Common_DelayTime::GetAndLinkTween(const Ref<SceneObject>&, const Tween& parent) {
    if (parent)
        parent.AppendInterval(delayTime_);
    return {};
}

Action_Common_CustomLog::Action_Common_CustomLog() {
    showDelayTime_ = showEaseType_ = false;
}

void Action_Common_CustomLog::Read(const Json& json) {
    ActionBase::Read(json);
    READ(logInfo);
}

Tween Action_Common_CustomLog::GetAndLinkTween(const Ref<SceneObject>&, const Tween& parent) {
    if (!parent)
        return {};
    // The text is copied into the callback, which runs later and so does not depend on this action
    // still existing or being unchanged.
    const auto log = [text = logInfo] { Log::Info("{}", text); };
    if (isParallel_)
        parent.InsertCallback(parallelTime_, log);
    else
        parent.AppendCallback(log);
    return {};
}

Action_GameObject_ActivateOrDeActivate::Action_GameObject_ActivateOrDeActivate() {
    showDelayTime_ = showEaseType_ = showParallelProperty_ = false;
}

void Action_GameObject_ActivateOrDeActivate::Read(const Json& json) {
    ActionBase::Read(json);
    READ(activate);
    READ(reverseSet);
}

Tween Action_GameObject_ActivateOrDeActivate::GetAndLinkTween(const Ref<SceneObject>& target, const Tween& parent) {
    if (parent && target) {
        // The target is tested again when the callback fires, since it may be gone by then. With
        // reverseSet, the state at that moment is flipped and `activate` is ignored.
        parent.AppendCallback([target, flip = reverseSet, on = activate] {
            if (target)
                target->SetActive(flip ? !target->IsActive() : on);
        });
    }
    return {};
}

// --- Tweens of placement and fading ---

void Action_Transform_Move::Read(const Json& json) {
    ActionBase::Read(json);
    READ(useWorldCoordinate);
    READ(position_);
    READ(separateAxisValue_);
    READ(duration_);
    READ(relative_);
    READ(from_);
    READ(separateCoordinateAxis_);
    READ(axisType_);
}

Tween Action_Transform_Move::GetAndLinkTween(const Ref<SceneObject>& target, const Tween& parent) {
    if (!target)
        return {};
    Vector3 to = position_;
    engine::Axes axes = engine::Axes::All;
    // For a single axis, the other two are filled from where the target stands while the tween is
    // being built, and the mask names just the chosen axis. With axisType_ 1 and value 10, a
    // target at (3, 4, 5) gets the goal (3, 10, 5) and the mask 1 << 1 = 2. The position read must
    // be in the same space as the tween, hence the choice by useWorldCoordinate.
    if (separateCoordinateAxis_) {
        const int axis = static_cast<int>(axisType_);
        to = useWorldCoordinate ? target->Position() : target->LocalPosition();
        to[axis] = separateAxisValue_;
        axes = static_cast<engine::Axes>(1 << axis);
    }
    const Tween tween =
        useWorldCoordinate ? Tweens::Move(target, to, duration_, axes) : Tweens::LocalMove(target, to, duration_, axes);
    FinishTween(tween, parent, relative_, from_);
    return tween;
}

void Action_Transform_Rotate::Read(const Json& json) {
    ActionBase::Read(json);
    READ(useWorldCoordinate);
    READ(rotation_);
    READ(duration_);
    READ(relative_);
    READ(from_);
}

Tween Action_Transform_Rotate::GetAndLinkTween(const Ref<SceneObject>& target, const Tween& parent) {
    if (!target)
        return {};
    // This choice decides whether rotation_ is taken in world space or relative to the target's
    // parent.
    const auto placement = useWorldCoordinate ? engine::Placement::Rotation : engine::Placement::LocalRotation;
    const Tween tween = Tweens::To(target, placement, rotation_, duration_);
    FinishTween(tween, parent, relative_, from_);
    return tween;
}

void ActionScale::Read(const Json& json) {
    ActionBase::Read(json);
    READ(scale_);
    READ(duration_);
    READ(relative_);
    READ(from_);
}

Tween ActionScale::GetAndLinkTween(const Ref<SceneObject>& target, const Tween& parent) {
    if (!target)
        return {};
    const Tween tween = Tweens::Scale(target, scale_, duration_);
    FinishTween(tween, parent, relative_, from_);
    return tween;
}

void Action_CanvasGroup_Fade::Read(const Json& json) {
    ActionBase::Read(json);
    READ(opacity_);
    READ(duration_);
    READ(relative_);
    READ(from_);
}

// A fade needs a CanvasGroup on the target itself; the same condition makes GetAndLinkTween below
// return an empty tween.
bool Action_CanvasGroup_Fade::IsApplyToCreate(const Ref<SceneObject>& target) {
    return target && target->GetComponent<engine::CanvasGroup>();
}

Tween Action_CanvasGroup_Fade::GetAndLinkTween(const Ref<SceneObject>& target, const Tween& parent) {
    const Ref<engine::CanvasGroup> group = target ? target->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group)
        return {};
    const Tween tween = Tweens::Fade(group, opacity_, duration_);
    // The last argument turns the custom curve off, so a fade is eased by easeType_ whatever its
    // actionEaseType_ says.
    FinishTween(tween, parent, relative_, from_, false);
    return tween;
}

// --- Windows and scenes ---

Action_Common_RemoveWindow::Action_Common_RemoveWindow() {
    showDelayTime_ = showEaseType_ = showParallelProperty_ = false;
}

void Action_Common_RemoveWindow::Read(const Json& json) {
    ActionBase::Read(json);
    READ(layerName_);
    READ(windowName_);
}

Tween Action_Common_RemoveWindow::GetAndLinkTween(const Ref<SceneObject>&, const Tween& parent) {
    if (parent) {
        // The names are copied, and the manager is looked up only when the sequence reaches this
        // point. An empty layer name means that the window is found by its own name alone. The two
        // overloads order their arguments differently, so the calls are not interchangeable.
        parent.AppendCallback([layer = layerName_, window = windowName_] {
            if (layer.empty())
                UI_Manager::GetInstance()->RemoveWindowByName(window, true, 0);
            else
                UI_Manager::GetInstance()->RemoveWindowByName(layer, window, true);
        });
    }
    return {};
}

Action_Common_NotifyWindowRunOutAction::Action_Common_NotifyWindowRunOutAction() {
    showDelayTime_ = showEaseType_ = showParallelProperty_ = false;
}

void Action_Common_NotifyWindowRunOutAction::Read(const Json& json) {
    ActionBase::Read(json);
    READ(layerName_);
    READ(windowName_);
}

// Takes over the two names and leaves the common fields at their defaults; the callback of this
// step reads none of those.
Shared<ActionBase> Action_Common_NotifyWindowRunOutAction::Clone() const {
    auto copy = MakeShared<Action_Common_NotifyWindowRunOutAction>();
    copy->layerName_ = layerName_;
    copy->windowName_ = windowName_;
    return copy;
}

Tween Action_Common_NotifyWindowRunOutAction::GetAndLinkTween(const Ref<SceneObject>&, const Tween& parent) {
    if (parent) {
        // The final false selects the window's out action rather than its enter action. As with
        // removal, an empty layer leaves only the window name to go by.
        parent.AppendCallback([layer = layerName_, window = windowName_] {
            if (layer.empty())
                UI_Manager::GetInstance()->NotifyWindowRunEnterOrOutAction(window, false);
            else
                UI_Manager::GetInstance()->NotifyWindowRunEnterOrOutAction(layer, window, false);
        });
    }
    return {};
}

Action_Common_ChangeScene::Action_Common_ChangeScene() {
    showDelayTime_ = showEaseType_ = showParallelProperty_ = false;
}

void Action_Common_ChangeScene::Read(const Json& json) {
    ActionBase::Read(json);
    READ(scenePath_);
}

Tween Action_Common_ChangeScene::GetAndLinkTween(const Ref<SceneObject>&, const Tween& parent) {
    // The scene is loaded when playback gets here, not while the sequence is being built.
    if (parent)
        parent.AppendCallback([scene = scenePath_] { engine::World::LoadScene(scene); });
    return {};
}

Action_GameObject_Destory::Action_GameObject_Destory() {
    showEaseType_ = showParallelProperty_ = false;
}

// Destroys the object held by the action, not the target that the sequence runs on. The delay goes
// to Destroy and adds no time to the parent, so the next appended step does not wait for it.
Tween Action_GameObject_Destory::GetAndLinkTween(const Ref<SceneObject>&, const Tween& parent) {
    if (parent && WillDestorySceneObject_) {
        parent.AppendCallback([object = WillDestorySceneObject_, delay = delayTime_] {
            if (object)
                Destroy(object, delay);
        });
    }
    return {};
}

} // namespace QelmCore
