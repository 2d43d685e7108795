#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/unmatch/un_match_handler.h"
#include "match3/view/camera/camera_move_cmd.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/element.h"

namespace match3 {
namespace {

// Decides which special pieces follow the camera to the next part of the board, and where they land.
class SpecialPieceKeeper {
public:
    SpecialPieceKeeper(Shared<GridModel> grid, Shared<UnMatch::UnMatchHandler> unmatcher)
        : m_grid(std::move(grid)), m_unmatcher(std::move(unmatcher)) {}

    // From a piece's cell to its destination. A piece that no cell accepts stays behind.
    engine::OrderedMap<Ref<CellModel>, Ref<CellModel>> GetKeepDictionary(const GridRange& fromRange,
                                                                         const GridRange& toRange) const;

private:
    Engine::Cells GetReplaceableCells(const GridRange& range) const;
    Engine::Cells GetSpecialPiecesToKeep(const GridRange& range) const;
    // The lowest goes first.
    static int GetCellPriority(const ElementModel& element);
    const UnMatch::Node* NodeOf(const CellModel& cell) const;

    Shared<GridModel> m_grid;
    Shared<UnMatch::UnMatchHandler> m_unmatcher;
};

engine::OrderedMap<Ref<CellModel>, Ref<CellModel>>
SpecialPieceKeeper::GetKeepDictionary(const GridRange& fromRange, const GridRange& toRange) const {
    Engine::Cells candidates = GetReplaceableCells(toRange);
    Engine::Cells pieces = GetSpecialPiecesToKeep(fromRange);
    // Where the two parts overlap, a piece stays in play as it is.
    std::erase_if(pieces, [&](const Ref<CellModel>& cell) { return toRange.Contains(cell->Pos()); });
    pieces.resize(std::min(pieces.size(), candidates.size()));

    engine::OrderedMap<Ref<CellModel>, Ref<CellModel>> kept;
    for (const Ref<CellModel>& piece : pieces) {
        const ElementColor color = piece->Element->Color();
        const auto destination = std::ranges::find_if(candidates, [&](const Ref<CellModel>& cell) {
            return color == ElementColor::None || NodeOf(*cell)->CanFormColor(color);
        });
        if (destination != candidates.end()) {
            kept.Set(piece, *destination);
            candidates.erase(destination);
        }
    }
    return kept;
}

Engine::Cells SpecialPieceKeeper::GetReplaceableCells(const GridRange& range) const {
    Engine::Cells cells = m_grid->CellsIn(range);
    std::erase_if(cells, [this](const Ref<CellModel>& cell) {
        const UnMatch::Node* node = NodeOf(*cell);
        return !node || node->ColorLocked() || cell->HasObstacle() || !cell->HasElement(ElementType::Jelly);
    });
    engine::Random().Shuffle(cells);
    return cells;
}

Engine::Cells SpecialPieceKeeper::GetSpecialPiecesToKeep(const GridRange& range) const {
    Engine::Cells cells = m_grid->CellsIn(range);
    std::erase_if(cells, [](const Ref<CellModel>& cell) { return cell->HasObstacle() || !cell->HasComplexElement(); });
    std::ranges::stable_sort(cells, {}, [](const Ref<CellModel>& cell) { return GetCellPriority(*cell->Element); });
    return cells;
}

int SpecialPieceKeeper::GetCellPriority(const ElementModel& element) {
    const int family = element.IsFish() ? 10 : 0;
    switch (element.BombKind()) {
    case BombType::Color: return family;
    case BombType::Square: return family + 1;
    case BombType::Horizontal:
    case BombType::Vertical: return family + 2;
    default: return family + 3;
    }
}

const UnMatch::Node* SpecialPieceKeeper::NodeOf(const CellModel& cell) const {
    return m_unmatcher->graph->NodeAt(cell.Pos().Add(-m_grid->range.minRow, -m_grid->range.minCol));
}

// The kept pieces vanish as the camera sets off, and their copies appear when it arrives.
class TransferSpeicalPiecesCmd : public BaseCommand {
public:
    explicit TransferSpeicalPiecesCmd(SpecialPieceKeeper keeper) : m_keeper(std::move(keeper)) {}

    bool BlocksSwaps() const override { return true; }

    // The camera has just made the next point current, but the active range has not followed yet.
    void Start() override {
        const GridModel& grid = Running::GridModel_();
        const GridRange destination =
            grid.cameraTargets.At(grid.cameraInfo.CurCameraTarget)->cellRangeBelongToThisPoint;
        for (const auto& [from, to] : m_keeper.GetKeepDictionary(grid.activeRange, destination)) {
            m_kept.emplace_back(from->Element, to);
            Running::ViewOf(from->Element)->Object()->SetActive(false);
        }
        GridCamera::Current()->MoveCompleteEvent.Subscribe(this, &TransferSpeicalPiecesCmd::OnCameraMoveComplete);
    }

private:
    void OnCameraMoveComplete(Vector3) {
        GridCamera::Current()->MoveCompleteEvent.UnsubscribeAll(this);
        Done();
        for (const auto& [piece, cell] : m_kept) {
            if (!cell->HasElement()) {
                continue;
            }
            const auto copy = MakeShared<ElementModel>(piece->Type, piece->SubType, piece->Color(), piece->Hp());
            Engine::Instance()->ReplaceElement(cell->Element, copy, true, true);
            Running::ViewOf(copy)->ShowBombAnim();
            LeavePlain(piece);
        }
    }

    // What stays behind may still fall into the new part, so it must be seen, and must not be a second special piece.
    static void LeavePlain(const Shared<ElementModel>& piece) {
        const Ref<CellModel> cell = Running::GridModel_().GetCellAt(piece->Position());
        if (!cell || cell->Element != piece) {
            return;
        }
        ElementColor color = piece->Color();
        if (color == ElementColor::None) {
            const std::vector<ElementColor> colors = Running::Level().GetAllUsedColorTypes();
            color = colors.empty() ? ElementColor::Red : colors[engine::Random::Range(0, engine::CountOf(colors))];
        }
        Engine::Instance()->ReplaceElement(piece, ElementModel::CreateJelly(color), true, true);
    }

    SpecialPieceKeeper m_keeper;
    std::vector<std::pair<Shared<ElementModel>, Ref<CellModel>>> m_kept;
};

} // namespace

bool Engine::TriggerCameraTrack(float delay) {
    constexpr float kShortestWait = 1;
    const CameraPoint next = Grid->cameraInfo.GetNextSegment();
    if (!next) {
        return false;
    }
    Round.isCameraMoved = true;
    const float wait = std::max(delay, kShortestWait);
    Commander_.AddCommand(MakeShared<CameraMoveCmd>(std::vector{next}), wait);
    if (m_level->keepBombsToNextBoard) {
        Commander_.AddCommand(MakeShared<TransferSpeicalPiecesCmd>(SpecialPieceKeeper(Grid, m_unmatcher)), wait);
    }
    return true;
}

// The engine has nothing to prepare: its commands hold the board while the camera moves.
void Engine::OnCameraMoveBegan() {}

} // namespace match3
