#include "match3/model/grid/cell_model.h"

#include "match3/level/level_controller.h"
#include "match3/level/level_editor_manager.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

template <class Model>
Shared<Model> PlacedAt(GridPosition position, Shared<Model> model) {
    model->SetPosition(position.row, position.col);
    return model;
}

Shared<AdditionModel> MakeAddition(AdditionType type, int hp, GridRange area) {
    const auto addition = AdditionModel::Factory::Create(type, hp, area.rowSpan, area.colSpan);
    if (!addition) {
        throw ConfigError("there is no addition of type " + EnumName(type));
    }
    return PlacedAt({area.minRow, area.minCol}, addition);
}

} // namespace

CellModel::CellModel(int row, int col, const CellConfig& conf, Ref<GridModel> grid)
    : row(row),
      col(col),
      isShaft(conf.isShaft),
      isExit(conf.isExit),
      IsFill(conf.isFill),
      cameraMoveToId(conf.cameraMoveToId),
      cameraTarget(conf.cameraTarget),
      HasJam(conf.hasJam),
      direction(isShaft ? kNoStep : kStepDown),
      rawDirection(direction),
      GeneratorId(conf.generatorId),
      TeleporterId(std::max(conf.teleporterId, 0)),
      m_grid(std::move(grid)) {
    if (const auto& addition = conf.addition) {
        m_addition = MakeAddition(addition->type, addition->hp, {row, col, addition->rowSpan, addition->colSpan});
        m_addition->cellModel = this;
    }
    if (conf.element) {
        Element = PlacedAt(Pos(), MakeShared<ElementModel>(*conf.element));
    }
    if (conf.obstacle) {
        Obstacle = PlacedAt(Pos(), MakeShared<ObstacleModel>(*conf.obstacle));
    }
    if (conf.conveyor) {
        Conveyor_ = PlacedAt(Pos(), MakeShared<Conveyor>(*conf.conveyor));
    }
    if (conf.roadNode) {
        RoadNodeModel_ = PlacedAt(Pos(), MakeShared<RoadNodeModel>(*conf.roadNode, cameraMoveToId));
    }
    if (conf.dyeRug) {
        DyeRug_ = PlacedAt(Pos(), MakeShared<DyeRug>(*conf.dyeRug));
    }
    if (conf.curtain) {
        Curtain = MakeShared<CurtainModel>(*conf.curtain, row, col);
    }
    ResetCellReceiveModeOnStable();
}

void CellModel::ResetCellReceiveModeOnStable() {
    Mode = Obstacle || Element ? CellReceiveMode::Forbidden : CellReceiveMode::Allowable;
}

void CellModel::AddElement(Shared<ElementModel> element) {
    Element = std::move(element);
    ForbidToReceive();
}

void CellModel::RemoveElement() {
    Element = nullptr;
    if (!IsWaitReceive()) {
        AllowToReceive();
        hasSoundFlag = true;
    }
}

void CellModel::DestroyElement() {
    if (Element) {
        RemoveElement();
    }
}

void CellModel::OnEliminateElement() {
    if (Element && Element->IsDead()) {
        std::exchange(Element, nullptr)->OnEliminate();
        hasSoundFlag = true;
    }
}

void CellModel::BreakObstacle() {
    if (!Obstacle) {
        return;
    }
    Obstacle->SetHp(Obstacle->Hp() - 1);
    if (Obstacle->IsDead()) {
        RemoveObstacle();
    }
}

void CellModel::SetAddition(Shared<AdditionModel> addition) {
    m_addition = std::move(addition);
    if (!m_addition) {
        ReleaseCollection();
    }
}

void CellModel::CrushAddition() {
    if (!m_addition) {
        return;
    }
    m_addition->SetHp(m_addition->Hp() - 1);
    if (m_addition->IsDead()) {
        SetAddition(nullptr);
    }
}

Shared<AdditionModel> CellModel::AddAddition(AdditionType type, int hp) {
    const Shared<AdditionModel> before = m_addition;
    if (before && before->Type == type) {
        before->SetHp(before->Hp() + hp);
    } else {
        m_addition = MakeAddition(type, hp, {row, col, 1, 1});
    }
    return before;
}

void CellModel::ReleaseCollection() {
    if (LevelEditorManager::IsInLevelEditorMode) {
        return;
    }
    m_grid->CleanAddition(this);
    const Ref<LevelController> controller = LevelController::Current();
    if (controller) {
        controller->CleanCollection();
    }
    if (CollectionModel_ && CollectionModel_->Type == CollectionType::Antique) {
        if (const Ref<Grid> view = controller ? controller->CurrGridView() : nullptr) {
            view->RemoveCollection(fmt::format("{}_{}", CollectionModel_->Row, CollectionModel_->Col));
        }
        CollectionModel_ = nullptr;
    }
}

} // namespace match3
