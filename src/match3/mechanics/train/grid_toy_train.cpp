/*
 * Plays a roll that the model works out in one go: BeginRoll records where the carriages stand
 * after each move and starts them, and Update calls Over once they have come to rest or are gone.
 * A set m_rollOver marks a roll in progress, during which clicks and tickets are ignored.
 * LateUpdate gives the carriages their depths and then places the couplings.
 */
#include "match3/mechanics/train/grid_toy_train.h"

#include "engine/audio/audio_source.h"
#include "match3/engine/running.h"
#include "match3/mechanics/train/element_train_carriage.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

using Carriage = Ref<ElementTrainCarriage>;

// Cells a second
constexpr float kOneCellSpeed = 1.5f;
constexpr float kCruisingSpeed = 2;

} // namespace

void Grid::InitToyTrain() {
    ToyTrain = SceneObject::Create("ToyTrain", Object())->AddComponent<GridToyTrain>();
    ToyTrain->Init(Model->trainModel);
}

void GridToyTrain::Init(Shared<ToyTrainModel> train) {
    model = std::move(train);
    audioSource = Object()->AddComponent<engine::AudioSource>();
    audioSource->loop = true;

    const Ref<Grid> board = GetComponentInParent<Grid>();
    for (const Shared<ElementModel>& carriage : model->trainCarriages)
        carriages.push_back(board->GetElement(carriage).As<ElementTrainCarriage>());
    for (size_t i = 0; i < carriages.size(); ++i)
        carriages[i]->SetNextCarriage(i + 1 < carriages.size() ? carriages[i + 1] : nullptr);
    station = board->GetElement(model->trainTracks.back()->Element).As<ElementTrainStation>();
}

void GridToyTrain::BeginRoll(std::function<void()> rollOver) {
    m_rollOver = std::move(rollOver);
    if (!model->IsActive())
        return Over();
    for (const Carriage& carriage : carriages)
        carriage->movePath.clear();
    do {
        // Cells are noted before each move, so both the start and the end are in the path: two
        // moves that succeed give three nodes.
        for (const Carriage& carriage : carriages)
            carriage->ExtendPath(Running::CellOf(*carriage->element()));
    } while (model->MoveTrainFordwardOneCell());

    const size_t nodeCount = carriages.front()->movePath.size();
    // One node means that the train could not move. On a win it must go on all the same, as the
    // carriages reach the station by way of Moving.
    if (nodeCount == 1 && !model->win)
        return Over();
    // A move of one cell makes two nodes and gets 1.5; from two cells on it is 2.
    CarriageMoveController::MaxSpeed = nodeCount < 3 ? kOneCellSpeed : kCruisingSpeed;
    // This leaves Still at once, even for the head with its delay of 0, so Update can't take the
    // roll for finished before it starts.
    for (const Carriage& carriage : carriages)
        carriage->InitMoveController();
}

void GridToyTrain::Update() {
    if (m_rollOver && std::ranges::all_of(carriages, [](const Carriage& each) { return !each || each->IsMoveOver(); }))
        Over();
}

void GridToyTrain::Over() {
    // Comes before the unlocking, because the locks are how it finds the pieces.
    SettlePushedPieces();
    model->ClearLockedCells();
    // Emptied before the call, so that the callback may begin another roll.
    std::exchange(m_rollOver, nullptr)();
}

// The tail lets them grow back as it passes, but its last frame over a cell may come before they are whole.
void GridToyTrain::SettlePushedPieces() const {
    for (const Ref<CellModel>& cell : model->trainTracks) {
        const Ref<Element> piece = Running::ViewOf(cell->Element);
        if (!piece || !cell->IsDropLocked() || piece.Is<ElementTrainCarriage>())
            continue;
        piece->ResetPosition();
        piece->AdjustZOrder(Grid::Current());
        CarriageMoveController::ScalePiece(piece, 1);
    }
}

// The lower a carriage stands, the nearer it is drawn.
void GridToyTrain::LateUpdate() {
    std::vector<Carriage> sorted = carriages;
    std::erase_if(sorted, [](const Carriage& each) { return !each || each->IsCollected(); });
    std::ranges::stable_sort(sorted, {}, [](const Carriage& each) { return each->DepthKey(); });
    // All depths are set before any coupling, whose own depth depends on the carriage behind as
    // well.
    for (int i = 0; i < engine::CountOf(sorted); ++i)
        sorted[i]->UpdateCarriageSortingZ(i);
    for (const Carriage& carriage : sorted)
        carriage->UpdateJoint();
}

void GridToyTrain::UseSpoon() {
    model->collected = true;
    for (const Carriage& carriage : carriages) {
        if (carriage && !carriage->IsCollected())
            carriage->SetState(ElementTrainCarriage::State::Collect);
    }
}

// A train that rolls or has been collected must not be put off by a late ticket.
void GridToyTrain::OnTicketCollect() {
    if (m_rollOver || model->collected)
        return;
    for (const Carriage& carriage : carriages)
        carriage->OnCollectTicket();
}

void GridToyTrain::OnClick() {
    if (m_rollOver || model->collected)
        return;
    for (const Carriage& carriage : carriages)
        carriage->OnClick();
}

void GridToyTrain::SetMovingSoundVolume(float volume) {
    // A volume of 0 still gives 0.3, and 0.5 gives 0.65.
    audioSource->SetVolume(engine::Lerp(0.3f, 1, volume));
}

} // namespace match3
