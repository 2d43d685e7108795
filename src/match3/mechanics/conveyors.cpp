/*
 * Moves the contents of running conveyor belts on by one cell, the last cell of a belt handing
 * over to its first. ConveyorsRun picks the belts and queues one command, which holds a
 * ConveyorMoveInfo for each of their cells. On start the models are taken out of the cells, during
 * the updates only views slide, and at the end the models are put into the next cells. Each phase
 * covers all the moves before the next begins, because a target cell is itself the source of a
 * move.
 */
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/cell_views.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

using Object = Ref<SceneObject>;

constexpr float kCellsPerSecond = 6;

void Shift(const Object& object, Vector2 way) {
    object->SetLocalPosition(object->LocalPosition() + Vector3(way, 0));
}

// Down to just behind the belts, keeping the place on the board.
void Lower(const Object& object) {
    const Vector2 place = object->LocalPosition();
    // Taking on the holder's world position and reading back the local z gives the holder's depth
    // in the object's own parent space; x and y are then restored.
    object->SetPosition(Running::Board().GetHolder(GridHolderType::Conveyors)->Position());
    object->SetLocalPosition({place, object->LocalPosition().z + 0.05f});
}

// What one cell of a belt carries, on its way to the next. Through a teleporter it is shown twice: copies slide out
// of the entrance while the real views slide in at the exit.
class ConveyorMoveInfo {
public:
    ConveyorMoveInfo(Ref<CellModel> fromCell, Ref<CellModel> toCell)
        : m_from(std::move(fromCell)), m_to(std::move(toCell)) {}

    bool Finished() const { return m_isFinished; }

    void OnStart();
    void OnUpdate(float deltaTime);
    void OnDone();

private:
    // Holds what Arrived has to restore, since a teleporter crossing changes the mask and may
    // change the depth.
    struct Carried {
        Object object;
        float z;
        bool wasMasked;
    };

    void LiftModels();
    void Carry(const Ref<Component>& view);
    void MakeCopies();
    void AddFakeItem(const Ref<Component>& copy, GridHolderType holder);
    void HandleTeleCross();
    void Arrived();
    void SetDownElement() const;
    void SetDownLayers() const;
    void SetDownCollection() const;
    void DestroyCopies() const;

    Ref<CellModel> m_from;
    Ref<CellModel> m_to;

    Shared<ElementModel> m_element;
    Shared<ObstacleModel> m_obstacle;
    Shared<AdditionModel> m_addition;
    Shared<DyeRug> m_dyeRug;
    Shared<RoadNodeModel> m_roadNode;
    Shared<CollectionModel> m_collection;
    Ref<JamView> m_jamView;
    decltype(ElementModel::MinPosWeight) m_targetMinPosWeights;

    std::vector<Carried> m_views;
    std::vector<Object> m_fakeViews;
    Vector2 m_direction{0};
    float m_travelled = 0;
    bool m_isFinished = false;
};

void ConveyorMoveInfo::OnStart() {
    // This must be read before the target is emptied. On a belt A, B, C the move from A still
    // finds B's piece, but the move from C comes after A was lifted and finds none, so
    // SetDownElement works the weight out anew. A belt of one cell would lose its own weight if
    // LiftModels ran first.
    if (m_to->HasElement()) {
        m_targetMinPosWeights = m_to->Element->MinPosWeight;
    }
    LiftModels();

    const Grid& board = Running::Board();
    Carry(board.GetElement(m_element));
    Carry(board.GetObstacle(m_obstacle));
    Carry(board.GetAddition(m_addition));
    Carry(m_jamView);
    Carry(board.GetDyeRugView(m_dyeRug));
    Carry(board.GetRoadNodeView(m_roadNode));
    Carry(board.GetCollection(m_collection));
    // Without views there is nothing to slide, but OnDone still sets the models down.
    m_isFinished = m_views.empty();
    // A belt of one cell hands its contents to itself: they are where they are going already.
    if (m_from == m_to) {
        Arrived();
        return;
    }

    m_direction = m_from->Conveyor_->outDirection;
    if (m_from->Conveyor_->IsTeleIn() && !m_isFinished) {
        // The real views follow the exit's direction, while the copies follow the entrance's
        // outDirection in OnUpdate.
        m_direction = m_to->Conveyor_->inDirection;
        MakeCopies();
        HandleTeleCross();
    }
}

// The cell stays shut, so nothing falls into it meanwhile.
void ConveyorMoveInfo::LiftModels() {
    m_element = std::exchange(m_from->Element, nullptr);
    m_obstacle = std::exchange(m_from->Obstacle, nullptr);
    m_dyeRug = std::exchange(m_from->DyeRug_, nullptr);
    m_roadNode = std::exchange(m_from->RoadNodeModel_, nullptr);
    // Of the collections only mice and antiques ride along; others stay in their cell.
    if (m_from->HasMice() || (m_from->HasCollection() && m_from->CollectionModel_->Type == CollectionType::Antique)) {
        m_collection = std::exchange(m_from->CollectionModel_, nullptr);
    }
    // An addition without IsConvey stays behind too.
    if (m_from->HasAddition() && m_from->Addition()->IsConvey) {
        m_addition = m_from->Addition();
        // A toy below is not laid bare by a layer that only rides past.
        const Shared<CollectionModel> toy = std::exchange(m_from->CollectionModel_, nullptr);
        m_from->SetAddition(nullptr);
        m_from->CollectionModel_ = toy;
    }
    if (std::exchange(m_from->HasJam, false)) {
        // The view is fetched before the board drops it, as SetDownLayers registers the same one
        // again under the next cell.
        m_jamView = Running::Board().GetJamView(m_from);
        Running::Board().RemoveJamView(m_from, false);
    }
}

// Null views are skipped, so m_views holds only what can slide. A view that is not an ItemView
// counts as not masked.
void ConveyorMoveInfo::Carry(const Ref<Component>& view) {
    if (view) {
        const Ref<ItemView> item = view.As<ItemView>();
        m_views.push_back({view->Object(), view->Object()->LocalPosition().z, item && item->isGridMasked()});
    }
}

// Runs while the models still hold their old position, which changes only when they are set down.
// Jam is just a flag on the cell, so its copy is built from the cell.
void ConveyorMoveInfo::MakeCopies() {
    if (m_element) {
        AddFakeItem(AssetUtility::CreateElement(m_element, true), GridHolderType::Elements);
    }
    if (m_obstacle) {
        AddFakeItem(AssetUtility::CreateObstacle(m_obstacle, true), GridHolderType::Obstacles);
    }
    if (m_addition) {
        AddFakeItem(AssetUtility::CreateAddition(m_addition, true), GridHolderType::Addition);
    }
    if (m_jamView) {
        AddFakeItem(AssetUtility::CreateJamView(m_from, true), GridHolderType::Jams);
    }
    if (m_dyeRug) {
        AddFakeItem(AssetUtility::CreateDyeRug(m_dyeRug, true), GridHolderType::DyeRug);
    }
    if (m_roadNode) {
        AddFakeItem(AssetUtility::CreateRoadNodeView(m_roadNode), GridHolderType::Road);
    }
}

void ConveyorMoveInfo::AddFakeItem(const Ref<Component>& copy, GridHolderType holder) {
    const Object object = m_fakeViews.emplace_back(copy->Object());
    object->SetName("Fake_" + object->Name());
    object->SetParent(Running::Board().GetHolder(holder), false);
    if (m_from->Conveyor_->IsLowered) {
        Lower(object);
    }
    // A flying mob stands still during the crossing, both as copy and as real view; SetDownElement
    // starts the real one again.
    if (const Ref<Element> piece = copy.As<Element>(); piece && m_element->IsFlyMob()) {
        piece->StopAnim();
    }
}

void ConveyorMoveInfo::HandleTeleCross() {
    for (const Carried& view : m_views) {
        // One cell short of the target, so that the one cell of travel ends on it. With an
        // inDirection of (1, 0) and a target at x 5, the views start at x 4.
        view.object->SetLocalPosition({Vector2(PlaceOf(m_to->Pos())) - m_direction, view.z});
        if (const Ref<ItemView> item = view.object->GetComponent<ItemView>()) {
            item->SetIsGridMasked(true);
        }
        if (m_from->Conveyor_->IsLowered) {
            Lower(view.object);
        }
    }
    if (const Ref<Element> piece = Running::ViewOf(m_element)) {
        piece->PrepareForMask();
        if (m_element->IsFlyMob()) {
            piece->StopAnim();
        }
    }
}

void ConveyorMoveInfo::OnUpdate(float deltaTime) {
    if (m_isFinished) {
        return;
    }
    // The last step is cut to what is left of the cell. At 0.05 s a frame the views move by 0.3,
    // 0.3, 0.3 and 0.1, while m_travelled runs on to 1.2 and ends the move.
    const float step = std::min(kCellsPerSecond * deltaTime, 1 - m_travelled);
    m_travelled += kCellsPerSecond * deltaTime;
    // A view may have been destroyed since the last frame.
    std::erase_if(m_views, [](const Carried& view) { return !view.object; });
    for (const Carried& view : m_views) {
        Shift(view.object, m_direction * step);
    }
    for (const Object& copy : m_fakeViews) {
        Shift(copy, m_from->Conveyor_->outDirection * step);
    }
    if (m_travelled >= 1) {
        Arrived();
    }
}

void ConveyorMoveInfo::Arrived() {
    m_isFinished = true;
    for (const Carried& view : m_views) {
        // Sets the exact place, free of any error summed up over the steps, and brings back the
        // depth that Lower may have changed.
        view.object->SetLocalPosition(PlaceOf(m_to->Pos(), view.z));
        if (const Ref<ItemView> item = view.object->GetComponent<ItemView>()) {
            item->SetIsGridMasked(view.wasMasked);
        }
    }
}

// By now all the moves have been lifted, so the target no longer holds what rode on it. The
// receive mode and the masks are updated after the new contents are in, since they concern the
// cell as it is now filled.
void ConveyorMoveInfo::OnDone() {
    SetDownElement();
    SetDownLayers();
    SetDownCollection();
    m_to->ResetCellReceiveModeOnStable();
    DestroyCopies();
    // A belt may run out of the camera's sight and back.
    CellViews(*m_to).FollowMaskRule();
    if (const Ref<Addition> layer = Running::Board().GetAddition(m_to->Addition());
        layer && m_to->Addition()->IsHoney()) {
        layer->UpdateView();
    }
}

void ConveyorMoveInfo::SetDownElement() const {
    if (!m_element) {
        return;
    }
    m_element->SetPosition(m_to->Pos());
    // The weight goes with the place: the arriving piece takes over that of the piece that stood
    // there, and only if there was none is it computed from the cell.
    if (m_targetMinPosWeights) {
        m_element->MinPosWeight = m_targetMinPosWeights;
    } else {
        m_element->UpdateMinPosWeight(m_to);
    }
    m_to->AddElement(m_element);
    // Copies exist only if a teleporter was crossed, which is also the only case in which the
    // animation was stopped.
    if (const Ref<Element> view = Running::ViewOf(m_element); view && m_element->IsFlyMob() && !m_fakeViews.empty()) {
        view->ShowStillAnim();
    }
}

void ConveyorMoveInfo::SetDownLayers() const {
    const GridPosition pos = m_to->Pos();
    if (m_obstacle) {
        m_obstacle->SetPosition(pos);
        m_to->AddObstacle(m_obstacle);
    }
    if (m_addition) {
        m_addition->SetPosition(pos);
        m_addition->cellModel = m_to;
        m_to->SetAddition(m_addition);
    }
    if (m_dyeRug) {
        m_dyeRug->pos = pos;
        m_to->DyeRug_ = m_dyeRug;
    }
    if (m_roadNode) {
        m_roadNode->SetPosition(pos);
        m_to->RoadNodeModel_ = m_roadNode;
    }
    if (m_jamView) {
        Running::Board().AddJamView(m_to, m_jamView);
        // The view must point to its new cell, or it would go on showing the state of the one it
        // left.
        m_jamView->model = m_to;
        m_to->HasJam = true;
    }
}

void ConveyorMoveInfo::SetDownCollection() const {
    if (!m_collection) {
        return;
    }
    const Ref<Collection> view = Running::Board().GetCollection(m_collection);
    Running::Board().MoveCollection(m_collection, m_from->Pos(), m_to->Pos());
    m_to->CollectionModel_ = m_collection;
    if (view) {
        view->Object()->SetLocalPosition(PlaceOf(m_to->Pos(), ITEM_Z::mice_z));
    }
}

void ConveyorMoveInfo::DestroyCopies() const {
    for (const Object& copy : m_fakeViews) {
        if (const Ref<ItemView> item = copy->GetComponent<ItemView>()) {
            item->DestroySelf();
        } else {
            AssetUtility::PoolDestroy(copy);
        }
    }
}

// Shifts all running belts by one cell. Everything is lifted before anything is set down.
class ConveyorMoveCmd : public BaseCommand {
public:
    static constexpr float CONVEYOR_MOVE_START_DELAY = 0.3f;

    explicit ConveyorMoveCmd(const std::vector<ConveyorBelt>& activeBelts) {
        for (const ConveyorBelt& belt : activeBelts) {
            const Engine::Cells& cells = belt.conveyorCells;
            for (size_t i = 0; i < cells.size(); ++i) {
                // Three cells give the pairs 0 to 1, 1 to 2 and 2 to 0; a single cell is paired
                // with itself.
                m_moveInfos.emplace_back(cells[i], cells[(i + 1) % cells.size()]);
            }
        }
    }

    bool BlocksSwaps() const override { return true; }

    void Start() override { std::ranges::for_each(m_moveInfos, &ConveyorMoveInfo::OnStart); }

    void Update(float deltaTime) override {
        m_conveyWaitTime -= deltaTime;
        // The wait keeps the command running for the time of one cell, about 0.17 s, even if the
        // belts are empty. Moves that arrive in this frame are noticed in the next one.
        if (m_conveyWaitTime < 0 && std::ranges::all_of(m_moveInfos, &ConveyorMoveInfo::Finished)) {
            Done();
            return;
        }
        for (ConveyorMoveInfo& move : m_moveInfos) {
            move.OnUpdate(deltaTime);
        }
    }

    void Done() override {
        std::ranges::for_each(m_moveInfos, &ConveyorMoveInfo::OnDone);
        BaseCommand::Done();
        // OnDone moves the collections one at a time, so the refresh waits until the last of them
        // has its new place.
        Running::Board().RefreshMovedCollections();
    }

private:
    std::vector<ConveyorMoveInfo> m_moveInfos;
    float m_conveyWaitTime = 1 / kCellsPerSecond;
};

} // namespace

bool Engine::ConveyorsRun() {
    // A copy, so that dropping belts here leaves the grid's own list whole.
    std::vector<ConveyorBelt> belts = Grid->conveyorBelts;
    std::erase_if(belts, [](const ConveyorBelt& belt) {
        // One blocking cell halts its whole belt, since the cells can only move on together.
        return !belt.isActive ||
               std::ranges::any_of(belt.conveyorCells, [](const Cell& cell) { return cell->IsBlockConveyor(); });
    });
    if (belts.empty()) {
        return false;
    }
    // Only the choice of belts is fixed here; what lies on them is read when the command starts.
    Commander_.AddCommand(MakeShared<ConveyorMoveCmd>(belts), ConveyorMoveCmd::CONVEYOR_MOVE_START_DELAY);
    return true;
}

} // namespace match3
