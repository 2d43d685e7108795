// The steps that open and close a tutorial, wait, show tips, move the camera, and teach the merge game.

#include "data/definitions/match_object_definition.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_dialogue_tip.h"
#include "progress/tutorial/ui_tutor_layer.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_system.h"

#include <optional>
#include <utility>

namespace QelmCore {
namespace {

Ref<UI_TutorManager> Runner() {
    return UI_TutorManager::Instance();
}

// Moves the tutorial on from `step`, unless it is no longer the current one: a timer that outlives its step, or its
// tutorial, does nothing.
void AdvanceFrom(const UI_TutorAtomBaseData* step) {
    const auto runner = Runner();
    if (runner && runner->CurrentStep().Get() == step)
        runner->GoNextTutor(1);
}

// The board's objects of that name outside fog, and alive unless `countDead`.
int CountAvailable(const std::string& prefab, bool countDead) {
    if (prefab.empty())
        return 0;
    const DrawnObjects* objects = DrawnObject::GetDefObject(prefab);
    if (!objects)
        return 0;
    return static_cast<int>(std::ranges::count_if(*objects, [countDead](const Ref<DrawnObject>& obj) {
        return obj && !obj->InFog() && (countDead || !obj->Dead());
    }));
}

// Runs `check` now, later or never, as the step's `delayCheck` says, and ends the tutorial when it fails. A late
// check is made only while the same step is current with the same targets.
template <class Step>
bool PassesAvailabilityCheck(const Step& step, bool (*check)(const Step&, bool late)) {
    if (step.delayCheck < 0)
        return true;
    if (step.delayCheck == 0) {
        if (check(step, false))
            return true;
        UI_TutorManager::ForceEndRunning();
        return false;
    }
    const Shared<Step> shared = Share(const_cast<Step*>(&step));
    const std::string target = step.targetPrefab;
    TimerSystem::AddTimer(step.delayCheck, [shared, target, check] {
        const auto runner = Runner();
        if (!runner || runner->CurrentStep() != shared || runner->curTargetPrefab != target)
            return;
        if (!check(*shared, true))
            runner->ForceEndTutor();
    });
    return true;
}

} // namespace

// --- Opening and closing ---

void UI_TutorStart::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    if (layer)
        layer->Object()->SetActive(true);
    TimerSystem::AddTimer(GoNextTutorTime_, [self = Share(this)] { AdvanceFrom(self.Get()); });
}

void UI_TutorStart::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    UI_TutorAtomBaseData::OnEndTutor(layer);
}

void UI_TutorEnd::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    if (layer)
        layer->Object()->SetActive(false);
    if (const auto runner = Runner())
        runner->EndCurrentTutor();
}

// --- Waits and tips ---

void UI_TutorDelayTime::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    if (muteInput && layer) {
        layer->MaskLayer_->Object()->SetActive(true);
        originColor = layer->MaskLayer_->GetColor();
        layer->MaskLayer_->SetColor(layer->MaskLayer_->GetColor().WithAlpha(0));
        if (layer->UI_RayIgnore_)
            layer->UI_RayIgnore_->SetEnable(false);
    }
    m_wait = engine::Tweens::Sequence().AppendInterval(DelayTime_).AppendCallback([self = Share(this)] {
        AdvanceFrom(self.Get());
    });
    ShowBubble(layer);
}

void UI_TutorDelayTime::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    UI_TutorAtomBaseData::OnEndTutor(layer);
    m_wait.Kill();
    if (muteInput && layer) {
        layer->MaskLayer_->Object()->SetActive(false);
        layer->MaskLayer_->SetColor(originColor);
    }
}

void UI_TutorShowTips::ReadPicturesAhead() const {
    ReadShownAhead(PrefabShowObject_);
}

void UI_TutorShowTips::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    ShowBubble(layer);
    if (!PrefabShowObject_.empty() && layer)
        ShowObject_ = layer->AddShowObject(PrefabShowObject_);
    const Shared<UI_TutorShowTips> self = Share(this);
    if (AutoGoNextTutorTime > 0) {
        RunningSequence_ = engine::Tweens::Sequence().AppendInterval(AutoGoNextTutorTime).AppendCallback([self] {
            AdvanceFrom(self.Get());
        });
    }
    if (!CanTouchGoNextTutor || !layer)
        return;
    if (TouchGoNextTutorDelayTime <= 0) {
        ListenForTap(layer);
    } else {
        m_touchDelay =
            engine::Tweens::Sequence().AppendInterval(TouchGoNextTutorDelayTime).AppendCallback([self, layer] {
                self->ListenForTap(layer);
            });
    }
}

void UI_TutorShowTips::ListenForTap(const Ref<UI_TutorLayer>& layer) {
    if (!layer || !layer->MaskLayer_)
        return;
    ControlObject_ = layer->MaskLayer_->Object()->GetOrAddComponent<UI_TutorClick>();
    ControlObject_->OnClick.Subscribe(this, &UI_TutorShowTips::OnTapped);
}

void UI_TutorShowTips::OnTapped() {
    AdvanceFrom(this);
}

void UI_TutorShowTips::OnEndTutor(const Ref<UI_TutorLayer>&) {
    if (ShowObject_) {
        if (prefabShowObjectAutoDestory_)
            Destroy(ShowObject_);
        else
            UI_TutorShowObject::RunOutActions(ShowObject_);
    }
    ShowObject_ = nullptr;
    for (engine::Tween* pending : {&RunningSequence_, &m_touchDelay}) {
        pending->Pause();
        pending->Kill();
    }
    if (ControlObject_)
        Destroy(ControlObject_);
    ControlObject_ = nullptr;
}

// --- The camera ---

void UI_TutorMoveCamera::OnBeginTutor(const Ref<UI_TutorLayer>&) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera)
        return;
    camera->SwoopTo(
        targetWorldPos.x, targetWorldPos.y, [self = Share(this)] { AdvanceFrom(self.Get()); }, tweenDuration);
}

// --- The merge game ---

namespace {

bool MergeClickCheck(const UI_TutorMergeClick& step, bool) {
    return step.IsAvailable();
}

bool MergeTargetCheck(const UI_TutorMergeTarget& step, bool late) {
    return late ? step.AvailableCount() > 2 : step.AvailableCount() >= 3;
}

bool MergeHarvestCheck(const UI_TutorMergeHarvest& step, bool) {
    return step.IsAvailable();
}

// Where a cell of the board shows on the screen, in the units of the tutorial's overlay.
Vector3 CellOnScreen(Vector2Int cell) {
    Ref<engine::Camera> camera = CameraManager::Camera();
    if (!camera)
        camera = engine::Camera::Main();
    Vector3 point = camera->WorldToScreenPoint(Vector3(Board::CellCenter(cell), 0));
    point.z = 0;
    return point;
}

// Shows the drag hint's hand only while the piece to drag still stands on the cell that the hint starts from: a
// piece that the player moved elsewhere leaves no hand pointing at an empty cell. A panel over the board hides it too,
// so that it points at nothing in the panel, such as a card of the shop that happens to lie over the egg, and hides
// the guide's bubble with it, which would cover the panel's title and buttons; both come back as the panel closes.
// The hand's loop runs between the two cells as they showed when it began; when the view moves or the window changes
// its size, as when a purchase brings the view round to what was bought, the watch carries the hand along with the
// cells, so that it still drags from the one to the other.
class DragHintWatch : public Component {
public:
    void Watch(Ref<Cell> start, Ref<Cell> end, std::string prefab, Ref<SceneObject> hand, Ref<SceneObject> bubble,
               Vector3 loopStart, Vector3 loopEnd) {
        m_start = std::move(start);
        m_end = std::move(end);
        m_prefab = std::move(prefab);
        m_hand = std::move(hand);
        m_bubble = std::move(bubble);
        m_loopStart = loopStart;
        m_loopEnd = loopEnd;
        LateUpdate();
    }

private:
    // The loop moves the hint in the screen of its start: it finds it there again each frame.
    void Update() override {
        if (m_carried)
            Object()->SetPosition(std::exchange(m_carried, std::nullopt).value());
    }

    void LateUpdate() override {
        FollowCells();
        if (!m_hand)
            return;
        const bool panelOver = UISystem::Instance().HasUIShow();
        // The hand shows the drag only while both of its ends hold what it drags: once the player has moved either,
        // it would point from or at an empty cell.
        const bool stays = Holds(m_start) && Holds(m_end) && !panelOver;
        if (m_hand->IsActive() != stays)
            m_hand->SetActive(stays);
        KeepBubbleClearOfPanels(panelOver);
    }

    // Maps the loop's point from where the cells showed as it began to where they show now: the view only pans and
    // zooms, so a shift and a scale that take the one pair of cells onto the other take the hand along.
    void FollowCells() {
        if (!m_start || !m_end)
            return;
        const Vector3 start = CellOnScreen(m_start->Index());
        const Vector3 end = CellOnScreen(m_end->Index());
        if (engine::Approximately(start, m_loopStart) && engine::Approximately(end, m_loopEnd))
            return;
        const float before = engine::Distance(m_loopStart, m_loopEnd);
        const float scale = before > 1e-3f ? engine::Distance(start, end) / before : 1.0f;
        const Vector3 looped = Object()->Position();
        Object()->SetPosition(start + (looped - m_loopStart) * scale);
        m_carried = looped;
    }

    bool Holds(const Ref<Cell>& cell) const {
        const Ref<DrawnObject> occupant = cell ? cell->Occupant() : nullptr;
        return occupant && occupant->Definition && occupant->Definition->PrefabName == m_prefab;
    }

    // Only a bubble that this hid is brought back, so that one that its step took away stays away.
    void KeepBubbleClearOfPanels(bool panelOver) {
        if (!m_bubble)
            return;
        if (panelOver && m_bubble->IsActive()) {
            m_bubble->SetActive(false);
            m_hidBubble = true;
        } else if (!panelOver && m_hidBubble) {
            m_bubble->SetActive(true);
            m_hidBubble = false;
        }
    }

    Ref<Cell> m_start;
    Ref<Cell> m_end;
    std::string m_prefab;
    Ref<SceneObject> m_hand;
    Ref<SceneObject> m_bubble;
    bool m_hidBubble = false;
    Vector3 m_loopStart{0};
    Vector3 m_loopEnd{0};
    std::optional<Vector3> m_carried; // where the loop had put the hint before it was carried along
};

} // namespace

REGISTER_COMPONENT(DragHintWatch);

bool UI_TutorMergeClick::IsAvailable() const {
    return CountAvailable(targetPrefab, false) > 0 ||
           (!targetPrefab2.empty() && CountAvailable(targetPrefab2, false) > 0);
}

void UI_TutorMergeClick::ReadPicturesAhead() const {
    ReadShownAhead(prefabShowObject_);
}

void UI_TutorMergeClick::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    if (Game::InMatch3Area() || !PassesAvailabilityCheck(*this, &MergeClickCheck)) {
        if (Game::InMatch3Area())
            UI_TutorManager::ForceEndRunning();
        return;
    }
    if (const auto runner = Runner()) {
        runner->curTargetPrefab = targetPrefab;
        runner->curTargetPrefab2 = targetPrefab2;
    }
    KeepNewsClearOf(targetPrefab);
    KeepNewsClearOf(targetPrefab2);
    if (!prefabShowObject_.empty() && layer) {
        ShowObject_ = layer->AddShowObject(prefabShowObject_);
        if (ShowObject_) {
            ShowObject_->SetPosition(ShowObjectPos_);
            Vector3 scale = ShowObject_->LocalScale();
            scale.x *= FlipprefabShowX ? -1.0f : 1.0f;
            scale.y *= FlipprefabShowY ? -1.0f : 1.0f;
            ShowObject_->SetLocalScale(scale);
        }
    }
    ShowBubble(layer);
}

void UI_TutorMergeClick::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    if (const auto runner = Runner()) {
        runner->curTargetPrefab.clear();
        runner->curTargetPrefab2.clear();
    }
    UI_TutorAtomBaseData::OnEndTutor(layer);
    if (ShowObject_)
        Destroy(ShowObject_);
    ShowObject_ = nullptr;
}

int UI_TutorMergeTarget::AvailableCount() const {
    return CountAvailable(targetPrefab, true);
}

void UI_TutorMergeTarget::ReadPicturesAhead() const {
    ReadShownAhead(prefabShowObject_);
}

void UI_TutorMergeTarget::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    if (Game::InMatch3Area()) {
        UI_TutorManager::ForceEndRunning();
        return;
    }
    if (!PassesAvailabilityCheck(*this, &MergeTargetCheck))
        return;
    if (const auto runner = Runner()) {
        runner->curTargetPrefab = targetPrefab;
        runner->lockCameraMoveScale = lockCameraMoveScale;
    }
    KeepNewsClearOf(targetPrefab);
    if (!prefabShowObject_.empty() && !ShowDragHint(layer))
        return;
    ShowBubble(layer);
}

bool UI_TutorMergeTarget::ShowDragHint(const Ref<UI_TutorLayer>& layer) {
    const Ref<Cell> start = Board::Exists() ? Board::Instance()->GetCell(DragStartPos.x, DragStartPos.y) : nullptr;
    const Ref<Cell> end = Board::Exists() ? Board::Instance()->GetCell(DragEndPos.x, DragEndPos.y) : nullptr;
    if (!start || !end || !layer) {
        UI_TutorManager::ForceEndRunning();
        return false;
    }
    moveStartPos = CellOnScreen(DragStartPos);
    moveEndPos = CellOnScreen(DragEndPos);
    ShowObject_ = layer->AddShowObject(prefabShowObject_);
    if (!ShowObject_)
        return true;
    ShowObject_->SetPosition(moveStartPos);
    if (const Ref<SceneObject> hand = ShowObject_->Find("Hand"))
        ShowObject_->AddComponent<DragHintWatch>()->Watch(start, end, targetPrefab, hand,
                                                          layer->dialogueTip ? layer->dialogueTip->Object() : nullptr,
                                                          moveStartPos, moveEndPos);
    const Ref<engine::CanvasGroup> group = ShowObject_->GetOrAddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    m_hint = engine::Tweens::Sequence(ShowObject_)
                 .Append(engine::Tweens::Move(ShowObject_, moveStartPos, 0.1f))
                 .Append(engine::Tweens::Fade(group, 1, 0.3f))
                 .Append(engine::Tweens::Move(ShowObject_, moveEndPos, 1).SetEase(engine::Ease::InOutSine))
                 .Append(engine::Tweens::Fade(group, 0, 0.3f))
                 .AppendInterval(0.2f)
                 .SetLoops(engine::Tween::kForever);
    return true;
}

void UI_TutorMergeTarget::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    // The hint's watch stops at once, before it could bring back the bubble that the step's end takes away.
    if (const Ref<DragHintWatch> watch = ShowObject_ ? ShowObject_->GetComponent<DragHintWatch>() : nullptr)
        watch->SetEnabled(false);
    UI_TutorAtomBaseData::OnEndTutor(layer);
    m_hint.Kill();
    if (ShowObject_)
        Destroy(ShowObject_);
    ShowObject_ = nullptr;
    if (const auto runner = Runner()) {
        runner->lockCameraMoveScale = false;
        runner->curTargetPrefab.clear();
    }
}

bool UI_TutorMergeHarvest::IsAvailable() const {
    return CountAvailable(targetPrefab, false) > 0;
}

void UI_TutorMergeHarvest::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    if (Game::InMatch3Area()) {
        UI_TutorManager::ForceEndRunning();
        return;
    }
    if (!PassesAvailabilityCheck(*this, &MergeHarvestCheck))
        return;
    if (const auto runner = Runner())
        runner->curTargetPrefab = targetPrefab;
    ShowBubble(layer);
}

void UI_TutorMergeHarvest::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    if (const auto runner = Runner())
        runner->curTargetPrefab.clear();
    UI_TutorAtomBaseData::OnEndTutor(layer);
}

} // namespace QelmCore
