#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "garden/board/fog_group_id.h"

namespace engine {
class Button;
class Image;
class Json;
} // namespace engine

namespace QelmCore {

class ActionSequence;
class UI_TutorClick;
class UI_TutorLayer;

// The speech bubble that a step may show at the player's profile.
class UI_TutorDialogue : public engine::SharedObject {
public:
    void ShowDialogue(const Ref<UI_TutorLayer>& layer) const;
    // The copy never shows the other profile.
    Shared<UI_TutorDialogue> Clone() const;
    void Read(const engine::Json& json);

    std::string icon;    // a board object's name; empty shows no icon
    std::string content; // a term
    bool useOtherProfile = false;
};

// One step of a tutorial. It is authored data and also the state of its own run: the runner plays the steps of the
// data itself, and each keeps what it made between its begin and its end.
class UI_TutorAtomBaseData : public engine::SharedObject {
public:
    virtual ~UI_TutorAtomBaseData() = default;

    // The step becomes current.
    virtual void OnBeginTutor(const Ref<UI_TutorLayer>& layer);
    // The step stops being current, because the tutorial moves on or is ended. Hides the bubble.
    virtual void OnEndTutor(const Ref<UI_TutorLayer>& layer);
    virtual Shared<UI_TutorAtomBaseData> Clone() const;
    // Takes the authored fields from the data.
    virtual void Read(const engine::Json& json);
    // The step waits for something done on the garden itself, so that a panel over the garden hides what it is about.
    virtual bool PointsAtGarden() const { return false; }
    // Starts reading the pictures that the step shows, such as its hand and the hole that it cuts, as its tutorial is
    // begun, so that the frame that comes to the step need not read them itself.
    virtual void ReadPicturesAhead() const {}

    static Shared<UI_TutorAtomBaseData> Create();
    static std::string GetShowInMenuName() { return "UI_TutorAtomBaseData"; }

protected:
    void ShowBubble(const Ref<UI_TutorLayer>& layer) const;
    // The pictures of a shown object's template and of a mask's picture; an empty name is none.
    static void ReadShownAhead(const std::string& showObject, const std::string& maskImage = {});
    Shared<UI_TutorDialogue> CloneBubble() const { return DialogInfo ? DialogInfo->Clone() : nullptr; }
    // News that comes while the step is current keeps clear of the living objects of that kind that it points at.
    void KeepNewsClearOf(const std::string& prefab);

private:
    std::vector<Ref<SceneObject>> m_newsKeptClearOf;

public:
    Shared<UI_TutorDialogue> DialogInfo; // none shows no bubble
};

// Shows the layer, and moves on after a while.
class UI_TutorStart : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorStart>(); }
    static std::string GetShowInMenuName() { return "开始教学"; }
    bool CheckMember() const { return GoNextTutorTime_ >= 0; }

    float GoNextTutorTime_ = 0; // seconds
};

// Hides the layer and ends the tutorial.
class UI_TutorEnd : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorEnd>(); }
    static std::string GetShowInMenuName() { return "结束教学"; }
    std::string CheckMember() const { return FadeInTime_ >= 0 ? "" : "遮挡层渐隐时间不能为负数!"; }

    // Authored and checked, but the step ends at once.
    float FadeInTime_ = 0.3f;
    float EndAlpha_ = 0.1f;
};

enum class ControlFindType { eName, ePath };
// How a mask picture is drawn.
enum class MaskImageType { Simple, Sliced, Tiled, Filled };

// Dims the screen, cuts a hole around one control of a panel, and waits for that control to be clicked.
class UI_TutorTouchUIObjet : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    void ReadPicturesAhead() const override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorTouchUIObjet>(); }
    static std::string GetShowInMenuName() { return "点击UI控件"; }
    // The first rule that fails, or empty.
    std::string CheckMember() const;
    bool IsShowCheckInfo() const { return !CheckMember().empty(); }
    bool ShowPrefabShowObjectAutoDestory() const { return !prefabShowObject_.empty(); }

    void DoGoNextTutor();

    // The panel named like its template, and the control in it.
    static Ref<SceneObject> FindWindow(const std::string& windowName);
    static Ref<SceneObject> FindControl(const Ref<SceneObject>& window, ControlFindType how, const std::string& name,
                                        const std::string& path);

    bool useBlackMask = false;
    std::string WindowName_;
    ControlFindType mControlFindType_ = ControlFindType::eName;
    std::string ControlName_;
    std::string ControlPath_; // names joined by "/"
    std::string MaskImage_;   // a picture
    MaskImageType MaskImageType_ = MaskImageType::Simple;
    bool CustomizeSize = false;
    Vector2 MaskImageSize_{100, 100};
    float mDelayTouchVaildTime_ = 0; // real seconds before the hole takes touches
    Shared<ActionSequence> MaskImageEnterAction_;
    Shared<ActionSequence> MaskImageOutAction_;
    std::string prefabShowObject_; // a template
    bool FlipprefabShowX = false;
    bool FlipprefabShowY = false;
    bool prefabShowObjectAutoDestory_ = true;
    bool mEnableMaskObjectAlwaysFollowControl_ = false;
    // The step is passed over for a player who has won an isle already, and so knows the way to their map.
    bool skipOnceAnIsleIsWon = false;

private:
    void CutHole(const Ref<UI_TutorLayer>& layer, const Ref<SceneObject>& window, const Ref<SceneObject>& control);
    void ListenForClick(const Ref<SceneObject>& control);
    void OnControlClicked();

    Ref<engine::Button> mBtnCom_; // listened to beside its own handlers
    Ref<UI_TutorClick> ControlObject_;
    Ref<SceneObject> ControlTarget_;
    Ref<SceneObject> MaskObject_;
    Ref<SceneObject> ShowObject_;
    Ref<engine::Image> mPreAddMaskableGraphics_;
};

// A retired step: a tutorial that reaches it ends there.
class UI_TutorClickAreaUI : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorClickAreaUI>(); }
    static std::string GetShowInMenuName() { return "点击场景UI控件(弃用)"; }
    std::string CheckMember() const;
    bool IsShowCheckInfo() const { return !CheckMember().empty(); }

    std::string ControlPath_;
    std::string MaskImage_;
    MaskImageType MaskImageType_ = MaskImageType::Simple;
    Vector2 MaskImageSize_{100, 100};
    Shared<ActionSequence> MaskImageEnterAction_;
    float mDelayTouchVaildTime_ = 0;
    std::string prefabShowObject_;
    bool FlipprefabShowX = false;
    bool FlipprefabShowY = false;
};

// A pause, which may swallow every touch.
class UI_TutorDelayTime : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorDelayTime>(); }
    static std::string GetShowInMenuName() { return "延迟"; }
    std::string CheckMember() const { return DelayTime_ >= 0 ? "" : "延迟时间不能为负数!"; }

    float DelayTime_ = 0.5f;
    bool muteInput = false;

private:
    Color originColor;
    engine::Tween m_wait;
};

// A tip that moves on by time, by a tap, or both.
class UI_TutorShowTips : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    // Leaves the bubble up for the next step to change or hide.
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    void ReadPicturesAhead() const override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorShowTips>(); }
    static std::string GetShowInMenuName() { return "教学纯展示"; }
    std::string CheckMember() const { return AutoGoNextTutorTime >= 0 ? "" : "时间不能为负数!"; }
    bool ShowPrefabShowObjectAutoDestory() const { return !PrefabShowObject_.empty(); }
    bool IsCanTouchGoNextTutor() const { return CanTouchGoNextTutor; }

    float AutoGoNextTutorTime = 0.5f;
    bool CanTouchGoNextTutor = true;
    float TouchGoNextTutorDelayTime = 0;
    std::string PrefabShowObject_;
    bool prefabShowObjectAutoDestory_ = true;

private:
    void ListenForTap(const Ref<UI_TutorLayer>& layer);
    void OnTapped();

    Ref<SceneObject> ShowObject_;
    Ref<UI_TutorClick> ControlObject_;
    engine::Tween RunningSequence_;
    engine::Tween m_touchDelay;
};

// Swoops the garden's camera to a point.
class UI_TutorMoveCamera : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorMoveCamera>(); }
    static std::string GetShowInMenuName() { return "控制相机"; }
    std::string CheckMember() const { return tweenDuration >= 0 ? "" : "时间不能为负数!"; }

    Vector2 targetWorldPos{0, 0};
    float tweenDuration = 0; // the share of the way covered each sixtieth of a second
};

// Waits for a tap on an area of fog.
class UI_TutorClickFogArea : public UI_TutorAtomBaseData {
public:
    bool PointsAtGarden() const override { return true; }
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    // The copy shares the bubble.
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorClickFogArea>(); }
    static std::string GetShowInMenuName() { return "点击解锁迷雾"; }

    FogGroupID targetFogGroup = FogGroupID::NONE;
};

// Opens the tutor tip panel and waits until it is closed.
class UI_TutorClickTutorTip : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorClickTutorTip>(); }
    static std::string GetShowInMenuName() { return "展示提示UI"; }

    std::string tutorTipDesc; // the author's note
    std::string tutorTipTitle;
    std::string tutorTipContent;
    std::string tutorTipPrefab; // an illustration's template, or empty
};

// Opens a conversation and waits until it is closed.
class UI_TutorClickDialogue : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorClickDialogue>(); }
    static std::string GetShowInMenuName() { return "展示对话UI"; }

    std::string tutorDialogueDesc;
    std::string tutorDialogueKey;
    bool tutorDialogueShowAudio = true;
};

// The merge steps publish what they wait for on the runner, and the board reports a match back to it. A `delayCheck`
// below 0 checks nothing; 0 checks at once that the board has enough of the target; above, after so many seconds.
class UI_TutorMergeClick : public UI_TutorAtomBaseData {
public:
    bool PointsAtGarden() const override { return true; }
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    void ReadPicturesAhead() const override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorMergeClick>(); }
    static std::string GetShowInMenuName() { return "三合-点击物品"; }
    bool IsAvailable() const;

    std::string targetPrefab;
    std::string targetPrefab2; // also accepted when set
    float delayCheck = -1;
    std::string prefabShowObject_;
    bool FlipprefabShowX = false;
    bool FlipprefabShowY = false;
    Vector3 ShowObjectPos_{0};

private:
    Ref<SceneObject> ShowObject_;
};

class UI_TutorMergeTarget : public UI_TutorAtomBaseData {
public:
    bool PointsAtGarden() const override { return true; }
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    void ReadPicturesAhead() const override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorMergeTarget>(); }
    static std::string GetShowInMenuName() { return "三合-合成物品"; }
    // Dead objects count: a merge can take them.
    int AvailableCount() const;

    std::string targetPrefab;
    float delayCheck = -1;
    std::string prefabShowObject_; // a drag hint
    Vector2Int DragStartPos{1, 1};
    Vector2Int DragEndPos{1, 1};
    bool lockCameraMoveScale = false;

private:
    bool ShowDragHint(const Ref<UI_TutorLayer>& layer);

    Ref<SceneObject> ShowObject_;
    Vector3 moveStartPos{0};
    Vector3 moveEndPos{0};
    engine::Tween m_hint;
};

class UI_TutorMergeHarvest : public UI_TutorAtomBaseData {
public:
    bool PointsAtGarden() const override { return true; }
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorMergeHarvest>(); }
    static std::string GetShowInMenuName() { return "三合-从物品中收获"; }
    bool IsAvailable() const;

    std::string targetPrefab;
    float delayCheck = -1;
};

enum class UnlockUIType { None, Shop, Level, Book };

// Shows one button of the HUD and moves on at once.
class UI_TutorUnlockUI : public UI_TutorAtomBaseData {
public:
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override;
    Shared<UI_TutorAtomBaseData> Clone() const override;
    void Read(const engine::Json& json) override;
    static Shared<UI_TutorAtomBaseData> Create() { return MakeShared<UI_TutorUnlockUI>(); }
    static std::string GetShowInMenuName() { return "解锁UI功能"; }

    UnlockUIType unlockType = UnlockUIType::None;
};

} // namespace QelmCore

using QelmCore::UI_TutorAtomBaseData, QelmCore::UI_TutorClickAreaUI, QelmCore::UI_TutorClickDialogue;
using QelmCore::UI_TutorClickFogArea, QelmCore::UI_TutorClickTutorTip, QelmCore::UI_TutorDelayTime;
using QelmCore::UI_TutorDialogue, QelmCore::UI_TutorEnd, QelmCore::UI_TutorMergeClick, QelmCore::UI_TutorMergeHarvest;
using QelmCore::UI_TutorMergeTarget, QelmCore::UI_TutorMoveCamera, QelmCore::UI_TutorShowTips, QelmCore::UI_TutorStart;
using QelmCore::UI_TutorTouchUIObjet, QelmCore::UI_TutorUnlockUI;
