#pragma once

#include "engine/math/curve.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"

#include <optional>

namespace engine {
class Json;
}

namespace QelmCore {

enum class ActionEaseType { eDefault, eAnimationCurve };
enum class AxisType { X, Y, Z };

// One step of an animation described as data. Steps build tweens and link them into the sequence that holds them:
// appended one after the other, or inserted at a time when `isParallel_`.
class ActionBase : public engine::SharedObject {
public:
    virtual ~ActionBase() = default;

    // Builds the step alone and plays it; none when nothing was built.
    virtual engine::Tween Run(const Ref<SceneObject>& target, const engine::Tween& LastAppendTween = {});
    // Appends a line naming the step in green when it applies to the target, else in red.
    virtual void GetDebugInfo(std::string& sb, const Ref<SceneObject>& target);
    // Builds this step's part and links it into the parent. Gives what it built, or none.
    virtual engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence);
    virtual bool IsApplyToCreate(const Ref<SceneObject>& target);
    virtual Shared<ActionBase> Clone() const;
    // Takes the authored fields from data.
    virtual void Read(const engine::Json& json);
    virtual std::string TypeName() const { return GetActionTypeName(); }
    virtual std::string FullTypeName() const { return "QelmCore::ActionBase"; }

    static Shared<ActionBase> Create() { return MakeShared<ActionBase>(); }
    static std::string GetActionTypeName() { return "GameActionBase"; }
    // A step of the class named by the data's "type", with its fields; none for an unknown class.
    static Shared<ActionBase> FromJson(const engine::Json& json);

    std::string splitStr_;
    bool isParallel_ = false;
    float parallelTime_ = 0;
    ActionEaseType actionEaseType_ = ActionEaseType::eDefault;
    int easeType_ = 0; // see ApplyEase
    std::optional<engine::Curve> easeAnimationCurve_;
    float delayTime_ = 0;
    bool showDelayTime_ = true;
    bool showEaseType_ = true;
    bool showParallelProperty_ = true;

protected:
    // The common rules of the tween steps: ease, delay, direction, then the link into the parent.
    void FinishTween(const engine::Tween& tween, const engine::Tween& parent, bool relative, bool from,
                     bool useCurve = true) const;
    void Link(const engine::Tween& tween, const engine::Tween& parent) const;
    void CopyCommon(ActionBase& copy) const;
};

// Sets a tween's ease from a stored code: 0 keeps the library's default, then Linear, the Sine to Bounce families
// in, out and in-out, and the four Flash eases.
void ApplyEase(const engine::Tween& tween, int easeCode);

// The steps in order, which may hold further sequences.
class ActionSequence : public ActionBase {
public:
    engine::Tween Run(const Ref<SceneObject>& target, const engine::Tween& LastAppendTween = {}) override;
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    bool IsApplyToCreate(const Ref<SceneObject>& target) override;
    void GetDebugInfo(std::string& sb, const Ref<SceneObject>& target) override;
    Shared<ActionBase> Clone() const override;
    void Read(const engine::Json& json) override;
    std::string TypeName() const override { return GetActionTypeName(); }
    std::string FullTypeName() const override { return "QelmCore::ActionSequence"; }
    static Shared<ActionBase> Create() { return MakeShared<ActionSequence>(); }
    static std::string GetActionTypeName() { return "序列行为"; }
    // The same sequence as a clone, or none.
    Shared<ActionSequence> CloneSequence() const { return Clone().As<ActionSequence>(); }

    int getActionCount() const { return static_cast<int>(tweenList_.size()); }
    bool showLoopType() const { return loopTime_ != 1; }

    int loopTime_ = 1; // -1 loops without end
    int loopType_ = 0; // Restart, Yoyo, Incremental
    std::vector<Shared<ActionBase>> tweenList_;
};

// Declares a step class's boilerplate: its creator, its names and its copy.
#define QELM_ACTION(Type, displayName)                                                                                 \
    static Shared<ActionBase> Create() {                                                                               \
        return MakeShared<Type>();                                                                                     \
    }                                                                                                                  \
    static std::string GetActionTypeName() {                                                                           \
        return displayName;                                                                                            \
    }                                                                                                                  \
    std::string TypeName() const override {                                                                            \
        return GetActionTypeName();                                                                                    \
    }                                                                                                                  \
    std::string FullTypeName() const override {                                                                        \
        return "QelmCore::" #Type;                                                                                     \
    }                                                                                                                  \
    Shared<ActionBase> Clone() const override {                                                                        \
        auto copy = MakeShared<Type>(*this);                                                                           \
        CopyCommon(*copy);                                                                                             \
        return copy;                                                                                                   \
    }

class Action_Common_DelayTime : public ActionBase {
public:
    Action_Common_DelayTime();
    QELM_ACTION(Action_Common_DelayTime, "延时行为")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
};

class Action_Common_CustomLog : public ActionBase {
public:
    Action_Common_CustomLog();
    QELM_ACTION(Action_Common_CustomLog, "自定义LOG行为")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    std::string logInfo;
};

class Action_GameObject_ActivateOrDeActivate : public ActionBase {
public:
    Action_GameObject_ActivateOrDeActivate();
    QELM_ACTION(Action_GameObject_ActivateOrDeActivate, "SceneObject/激活与解除激活")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    bool activate = true;
    bool reverseSet = false; // flips the target's own state instead
};

class Action_Transform_Move : public ActionBase {
public:
    QELM_ACTION(Action_Transform_Move, "Transform/移动行为(世界或本地坐标系)")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    bool useWorldCoordinate = false;
    Vector3 position_{0};
    float separateAxisValue_ = 0;
    float duration_ = 1;
    bool relative_ = true;
    bool from_ = false;
    bool separateCoordinateAxis_ = false; // moves only `axisType_`
    AxisType axisType_ = AxisType::X;
};

class Action_Transform_Rotate : public ActionBase {
public:
    QELM_ACTION(Action_Transform_Rotate, "Transform/旋转行为(世界或本地坐标系)")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    bool useWorldCoordinate = false;
    Vector3 rotation_{0}; // Euler degrees
    float duration_ = 1;
    bool relative_ = true;
    bool from_ = true;
};

class ActionScale : public ActionBase {
public:
    QELM_ACTION(ActionScale, "Transform/缩放行为")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    Vector3 scale_{1};
    float duration_ = 1;
    bool relative_ = true;
    bool from_ = false;
};

// Needs a canvas group on the target.
class Action_CanvasGroup_Fade : public ActionBase {
public:
    QELM_ACTION(Action_CanvasGroup_Fade, "CanvasGroup/透明度")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    bool IsApplyToCreate(const Ref<SceneObject>& target) override;
    void Read(const engine::Json& json) override;

    float opacity_ = 1;
    float duration_ = 1;
    bool relative_ = true;
    bool from_ = false;
};

class Action_Common_RemoveWindow : public ActionBase {
public:
    Action_Common_RemoveWindow();
    QELM_ACTION(Action_Common_RemoveWindow, "UI相关/释放窗体行为")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    std::string layerName_; // empty looks in every layer
    std::string windowName_;
    // Choices for the authoring tool.
    static inline std::vector<std::string> UILayerNameList_;
    static inline std::vector<std::string> UIWindowNameList_;
};

class Action_Common_NotifyWindowRunOutAction : public ActionBase {
public:
    Action_Common_NotifyWindowRunOutAction();
    static Shared<ActionBase> Create() { return MakeShared<Action_Common_NotifyWindowRunOutAction>(); }
    static std::string GetActionTypeName() { return "UI相关/通知窗体离场行为"; }
    std::string TypeName() const override { return GetActionTypeName(); }
    std::string FullTypeName() const override { return "QelmCore::Action_Common_NotifyWindowRunOutAction"; }
    // Copies only the names; the common fields start afresh.
    Shared<ActionBase> Clone() const override;
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    std::string layerName_;
    std::string windowName_;
    static inline std::vector<std::string> UILayerNameList_;
    static inline std::vector<std::string> UIWindowNameList_;
};

class Action_Common_ChangeScene : public ActionBase {
public:
    Action_Common_ChangeScene();
    QELM_ACTION(Action_Common_ChangeScene, "场景跳转行为")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;
    void Read(const engine::Json& json) override;

    std::string scenePath_;
};

class Action_GameObject_Destory : public ActionBase {
public:
    Action_GameObject_Destory();
    QELM_ACTION(Action_GameObject_Destory, "SceneObject/销毁")
    engine::Tween GetAndLinkTween(const Ref<SceneObject>& target, const engine::Tween& parentSequence) override;

    Ref<SceneObject> WillDestorySceneObject_;
};

#undef QELM_ACTION

} // namespace QelmCore
