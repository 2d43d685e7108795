/*
 * Drives the board camera from a queue of legs, or from a traced object, which takes precedence
 * and holds the queue still. LookAt and the sequence calls append legs; Update plays the front
 * one, moves cameraHolder and Viewport together, and then starts the next leg or raises
 * MoveCompleteEvent. Init must come first, since legs and offsets read m_grid and m_scale. It also
 * fits the view to the room between the side bars.
 */
#include "match3/view/camera/grid_camera.h"

#include "core/wq/camera_adapter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/config/common_config.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

// The first line and the number of lines on which a traced object may centre the camera.
std::pair<int, int> CenterLimits(int first, int span) {
    // With 12 lines from 0 the centre may lie on 4 to 7. With 8 lines the margins leave nothing,
    // so the middle line, 3, is the sole choice.
    constexpr int kMargin = 4;
    return span > 2 * kMargin ? std::pair(first + kMargin, span - 2 * kMargin) : std::pair(first + (span - 1) / 2, 1);
}

// Centres the board in the room that the top bar leaves.
void MakeRoomForTopBar() {
    const Ref<LevelTopBar> bar = LevelTopBar::Current();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!bar || !camera || bar->Object()->ChildCount() == 0)
        return;
    if (const auto rect = bar->Object()->Child(0)->GetComponent<engine::RectTransform>()) {
        const Vector3 position = camera->Object()->LocalPosition();
        // x is set outright, not added to, so repeated calls do not drift: a width of 300 gives
        // -1.5 each time.
        camera->Object()->SetLocalPosition({-rect->SizeDelta().x / 200, position.y, position.z});
    }
}

// On an upright screen the bars beside the board take a larger share of the width than on a wide one: the view widens
// until the room between them holds the board's columns in view, so that neither bar covers any of them.
void GiveTheBoardRoom(const Shared<GridModel>& grid, float boardScale) {
    const Ref<LevelTopBar> left = LevelTopBar::Current();
    const Ref<LevelBottomBar> right = LevelBottomBar::Current();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!grid || !left || !right || !right->Object()->Parent() || !camera || left->Object()->ChildCount() == 0)
        return;
    const Ref<engine::Canvas> canvas = engine::Canvas::RootOf(left->Object());
    if (!canvas)
        return;
    const Vector2 screen = canvas->LocalRect().Size();
    const Ref<SceneObject> back = left->Object()->Child(0);
    const float bars = engine::RectTransform::Of(back)->SizeDelta().x * back->LocalScale().x +
                       engine::RectTransform::Of(right->Object()->Parent())->SizeDelta().x;
    const float room = screen.x - bars;
    // Half a cell of frame at either side.
    const float needed = static_cast<float>(std::min(grid->colSpan(), grid->cameraColCount()) + 1) * boardScale;
    if (room <= 0 || screen.y <= 0)
        return;
    // orthographicSize is half the view's height, so the room shows 2 * size * room / screen.y
    // world units. For 10 units in a room of 800 on a height of 1600 the size must be 10. Taking
    // the maximum means this can widen the view but not narrow it.
    camera->orthographicSize = std::max(camera->orthographicSize, needed * screen.y / (2 * room));
}

} // namespace

REGISTER_COMPONENT(GridCamera);

void GridCamera::OnCreated() {
    s_current = this;
    // Before the backgrounds, which cover what the camera then shows.
    EventManager::RegisterEvent(WqKit::CameraAdapter::CAMERA_ADAPTOR_SIZE_CHANGED, this, &GridCamera::OnCameraFitted);
}

void GridCamera::OnCameraFitted(const Ref<engine::Camera>&) {
    // Before Init m_grid is empty, and GiveTheBoardRoom then does nothing.
    MakeRoomForTopBar();
    GiveTheBoardRoom(m_grid, m_scale);
}

void GridCamera::Describe(Fields& fields) {
    fields.Add("cameraHolder", cameraHolder);
}

void GridCamera::Init(const Shared<GridModel>& grid, float boardScale) {
    // The legs point into the old board's cameraInfo, so they go before m_grid lets that board go.
    m_moveCtls.clear();
    m_grid = grid;
    m_scale = boardScale;
    // The fit is made again, so that what follows it hears of the view that gives the board room.
    if (const Ref<engine::Camera> camera = engine::Camera::Main()) {
        if (const Ref<WqKit::CameraAdapter> adapter = camera->GetComponent<WqKit::CameraAdapter>();
            adapter && adapter->IsEnabled())
            adapter->RefreshCameraAndUI();
    }
    // Needed for a camera without an enabled adapter. After a fit it does no harm, as one call
    // sets a fixed x and the other takes a maximum.
    MakeRoomForTopBar();
    GiveTheBoardRoom(grid, boardScale);

    const Ref<LevelController> level = LevelController::Current();
    // Viewport starts at the first begin point, while cameraHolder stays put until a leg or a
    // trace moves it.
    Viewport = {level ? level->Level->grids : GridViewport::Boards{grid},
                *grid,
                {grid->cameraRowCount(), grid->cameraColCount()},
                WindowOffset(PointOf(grid->cameraSequenceLevelBegin().at(0))->pos)};

    const auto [minRow, rowSpan] = CenterLimits(grid->range.minRow, grid->rowSpan());
    const auto [minCol, colSpan] = CenterLimits(grid->range.minCol, grid->colSpan());
    m_cameraCenterLimitRange = {minRow, minCol, rowSpan, colSpan};
}

CameraPoint GridCamera::PointOf(int id) const {
    return m_grid->cameraTargets.At(std::abs(id));
}

void GridCamera::LookAt(int cameraTarget, bool immediately) {
    const CameraPoint target = PointOf(cameraTarget);
    // A jump has a single point, so Init already makes it Over and the next Update places the
    // camera. Behind other legs it still waits its turn.
    const std::vector points = immediately ? std::vector{target} : std::vector{GetCameraEndPoint(), target};
    if (m_moveCtls.empty())
        CallMoveStartEvent();
    AddLeg(points, immediately);
    StartSequenceIfNotStarted();
}

void GridCamera::LookAtGridInitPoint(const Shared<GridModel>& grid) {
    LookAt(grid->cameraSequenceLevelBegin().at(0), true);
}

void GridCamera::LookAtSequence(const std::vector<CameraPoint>& positions) {
    if (positions.empty())
        return;
    if (m_moveCtls.empty())
        CallMoveStartEvent();
    std::vector leg{GetCameraEndPoint()};
    for (const CameraPoint& point : positions) {
        leg.push_back(point);
        // From P, the points A, B with keyPointStop, and C give the legs P-A-B and B-C: a stop
        // ends one leg and begins the next. Comparing addresses finds the last entry even if the
        // same point also comes earlier.
        if (point->keyPointStop || &point == &positions.back())
            AddLeg(std::exchange(leg, {point}), false);
    }
    StartSequenceIfNotStarted();
}

void GridCamera::LookAtSequenceExceptFirst(const std::vector<int>& targetIds) {
    // Without a second id there is no tour: IsLevelBeginSequenceOver stays as it was and
    // MoveCompleteEventLevelBegin is not raised.
    if (targetIds.size() < 2)
        return;
    std::vector<CameraPoint> tour;
    for (const int id : std::span(targetIds).subspan(1)) {
        tour.push_back(PointOf(id));
        // Written into the point that the board shares, so the flag is set both ways, true for -3
        // and false for 3, lest a former tour's stop remain.
        tour.back()->keyPointStop = id < 0;
    }
    LookAtSequence(tour);
    // Set after queueing, because back() must be the tour's last leg.
    m_moveCtls.back().overCallBack = Guard(this, [this] {
        IsLevelBeginSequenceOver = true;
        MoveCompleteEventLevelBegin.Raise(cameraHolder->Position());
    });
}

CameraPoint GridCamera::GetCameraEndPoint() const {
    return m_moveCtls.empty() ? PointOf(m_grid->cameraInfo.CurCameraTarget) : m_moveCtls.back().GetEndPoint();
}

void GridCamera::AddLeg(const std::vector<CameraPoint>& points, bool immediately) {
    m_moveCtls.emplace_back(immediately, m_grid->cameraInfo).Init(points, m_scale);
}

void GridCamera::StartFirstLeg() {
    m_moveCtls.front().Start();
    // The end of this leg, not of the whole queue. It is compared with ==, so it has to be the
    // same product of pos and m_scale.
    m_curOrTargetCameraPos = m_moveCtls.front().GetEndPoint()->pos * m_scale;
}

void GridCamera::StartSequenceIfNotStarted() {
    if (m_moveCtls.front().state == CameraMoveController::State::NotStarted)
        StartFirstLeg();
}

void GridCamera::Update() {
    if (m_tracedTrans)
        return Trace();
    if (m_moveCtls.empty())
        return;
    UpdateCameraPosAndViewport(m_moveCtls.front().UpdatePos(Time::Delta()));
    if (!m_moveCtls.front().IsOver())
        return MovingEvent.Raise(cameraHolder->Position());

    // Taken off the queue before any event, so that a listener that queues a move finds the queue
    // as it now stands. The local object keeps the callback alive until it is called, after
    // MoveCompleteEvent.
    const CameraMoveController finished = std::move(m_moveCtls.front());
    m_moveCtls.pop_front();
    if (m_moveCtls.empty()) {
        CallMoveCompleteEvent();
    } else {
        // The pause between two legs; the leg that opens a queue keeps 0 and has no such wait.
        m_moveCtls.front().headWaitTime = CommonConfig::cameraWaitTime;
        StartFirstLeg();
    }
    finished.OverNotification();
}

void GridCamera::CallMoveStartEvent() {
    IsMoving = true;
    MoveStartEvent.Raise(cameraHolder->Position());
}

void GridCamera::CallMoveCompleteEvent() {
    IsMoving = false;
    MoveCompleteEvent.Raise(cameraHolder->Position());
}

void GridCamera::SetTracedTran(const Ref<SceneObject>& target) {
    ClearTracedTrans();
    m_tracedTrans = target;
    CallMoveStartEvent();
}

void GridCamera::ClearTracedTrans() {
    // A target can be gone although it was set. Then the last Trace is left out, but the complete
    // event still comes and IsMoving is reset.
    if (!m_tracedTrans.WasSet())
        return;
    if (m_tracedTrans)
        Trace();
    // Emptied before the event, or a target that a listener sets would be wiped out here.
    m_tracedTrans = nullptr;
    CallMoveCompleteEvent();
}

void GridCamera::Trace() {
    const GridRange& limits = m_cameraCenterLimitRange;
    // In cells, x being the column. With columns 4 to 7 allowed, a target at 2.3 centres the
    // camera on 4, and one at 5.5 on 5.5.
    const Vector2 center = glm::clamp(Vector2(m_tracedTrans->LocalPosition()), Vector2(limits.minCol, limits.minRow),
                                      Vector2(limits.maxCol(), limits.maxRow()));
    UpdateCameraPosAndViewport(center * m_scale);
    MovingEvent.Raise(cameraHolder->Position());
}

void GridCamera::UpdateCameraPosAndViewport(Vector2 position) {
    cameraHolder->SetPosition({position, 0});
    // The holder stands in world units, the window in cells, hence the division.
    const Vector2 offset = WindowOffset(position / m_scale);
    Viewport.SetOffset(offset.x, offset.y);
}

Vector2 GridCamera::WindowOffset(Vector2 center) const {
    // Cells have their centres on whole numbers, hence the half. With 9 columns, centre 4 gives
    // offset 0 and centre 6.5 gives 2.5.
    return center - Vector2(m_grid->cameraColCount(), m_grid->cameraRowCount()) / 2.0f + 0.5f;
}

int GridCamera::UpdateForScreenShot() {
    // Filled on the first call only. Once used up, the list stays set but empty, so later calls
    // give 0 and do not start over.
    if (!m_cameraIds)
        m_cameraIds = m_grid->cameraTargets.Keys();
    if (m_cameraIds->empty())
        return 0;
    const int id = m_cameraIds->back();
    m_cameraIds->pop_back();
    LookAt(id, true);
    return id;
}

} // namespace match3
