// The things that are built into a board.

#include "match3/model/items/fixtures.h"
#include "core/extensions/custom_extension.h"
#include "engine/tween/tweens.h"
#include "match3/model/grid/cell_model.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/items/addition_model.h"
#include "match3/model/items/collection_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/factory/visuals.h"

#include <algorithm>

namespace match3 {
namespace {

constexpr std::string_view kLayerTemplate = "Level/Additions/SpineAddition";

// Named "kind.row_col", at that cell.
Ref<SceneObject> MakeMarker(std::string_view path, std::string_view kind, GridPosition cell, float scale) {
    // A marker has no holder: the copy itself is moved to the cell, and this has to follow
    // MakeVisual, which puts it at the origin. Row 3, column 5 gives a name such as "Portal.3_5"
    // and the position (5, 3), since columns run along x and rows along y.
    const Ref<SceneObject> marker = MakeVisual(path, fmt::format("{}.{}_{}", kind, cell.row, cell.col), scale);
    marker->SetLocalPosition(Vector3(cell.col, cell.row, 0));
    return marker;
}

Ref<PortalView> MakePortal(std::string_view path, const Ref<CellModel>& cell, float scale) {
    const Ref<PortalView> view = MakeMarker(path, "Portal", cell->Pos(), scale)->GetOrAddComponent<PortalView>();
    view->SetModel(cell);
    return view;
}

// By the sum of the two sides that the road touches. The straight piece lies flat; the turn joins up and left.
std::pair<std::string_view, float> RoadPieceOf(const RoadNodeModel& road) {
    // A sum does not depend on which side is the entry, so a road and its reverse get the same
    // piece. The turn for 10 stands as drawn; 12, 20 and 18 are the same picture turned by 90, 180
    // and 270 degrees. Any other sum gives an empty name and the angle 0.
    switch (ToInt(road.entrySide) + ToInt(road.exitSide)) {
    case 2:
    case 4:
    case 6: return {"RoadNodeNormal", 90};
    case 8:
    case 16:
    case 24: return {"RoadNodeNormal", 0};
    case 10: return {"RoadNodeTurn", 0};
    case 12: return {"RoadNodeTurn", 90};
    case 18: return {"RoadNodeTurn", 270};
    case 20: return {"RoadNodeTurn", 180};
    default: return {};
    }
}

// The piece runs out to the left, and to the right once it is mirrored.
float ConveyorAngle(Vector2 outDirection, bool mirrored) {
    // The two angles of a pair are half a turn apart. For Up, a piece that runs out to the left is
    // turned by -90 degrees, and a mirrored one, which runs out to the right, by 90.
    switch (DirectionUtil::V2ToDir(outDirection)) {
    case Direction::Up: return mirrored ? 90 : -90;
    case Direction::Down: return mirrored ? -90 : 90;
    case Direction::Left: return mirrored ? 180 : 0;
    case Direction::Right: return mirrored ? 0 : -180;
    default: return 0;
    }
}

// The size of a toy's picture, in cells, upright.
Vector2Int ToyShapeOf(const CollectionModel& toy) {
    // Dividing the longer span by the shorter one lets a toy that lies on its side match the same
    // upright picture. Both spans must be at least 1, as the shorter one is the divisor.
    const float ratio =
        static_cast<float>(std::max(toy.RowSpan, toy.ColSpan)) / static_cast<float>(std::min(toy.RowSpan, toy.ColSpan));
    const Vector2Int shapes[] = {{1, 1}, {1, 2}, {2, 3}, {3, 4}};
    // Picks the nearest proportion: a 4 by 6 toy has the ratio 1.5 and gets {2, 3}, while a 1 by 3
    // toy, with 3, gets {1, 2}. The projection takes a Vector2 so that 3 / 2 is not cut to 1 by
    // integer division.
    return std::ranges::min(shapes, {}, [ratio](Vector2 shape) { return std::abs(shape.y / shape.x - ratio); });
}

} // namespace

// Gathers template paths with kRoot in front, first cell by cell, then for what belongs to the
// grid as a whole. The set drops repeats, so a branch may add a path that is already there. The
// paths have to agree with those that the creation operations build, or the set would name other
// templates than the views ask for.
std::set<std::string> AssetUtility::TemplatesOf(const GridModel& grid) {
    std::set<std::string> templates;
    const auto add = [&](std::string_view path) { templates.insert(fmt::format("{}{}", kRoot, path)); };
    for (const Ref<CellModel>& cell : grid.AllCells()) {
        if (!grid.IsVisibleAt(cell->row, cell->col))
            continue;
        AddItemTemplates(*cell, templates);
        if (cell->HasConveyor()) {
            add("Level/Conveyor/" + Conveyor::GetConveyorViewResource(cell->Conveyor_->IsTurn()));
            add("Level/Conveyor/" + Conveyor::GetConveyorViewResource(false));
        }
        if (cell->HasRoadNode())
            add(fmt::format("Level/TrainTracks/{}", RoadPieceOf(*cell->RoadNodeModel_).first));
        // Jam, dye rugs and water are all drawn from this one template, by CreateJamView,
        // CreateDyeRug and CreateWaterView.
        if (cell->HasDyeRug() || cell->HasJam || cell->IsFill)
            add(kLayerTemplate);
        if (cell->IsFill)
            add("Level/Additions/Water");
        if (cell->Curtain)
            add("Level/Elements/SpineCurtain");
    }
    if (!grid.outBubbleNozzles.empty())
        add("Level/OutElements/SpineOutBubbleNozzle");
    for (const Shared<CollectionModel>& collection : grid.collections) {
        const std::string name = collection->GetResource();
        // All four pictures that ToyShapeOf can choose are added, not just the one that fits this
        // toy. For other kinds an empty resource name is skipped, since it would leave a bare
        // folder path.
        if (collection->Type == CollectionType::ToyUnicorn) {
            for (const std::string_view shape : {"1x1", "1x2", "2x3", "3x4"})
                add(fmt::format("Level/Collections/{}{}", name, shape));
        } else if (!name.empty()) {
            add((collection->Type == CollectionType::Antique ? "Level/Elements/" : "Level/Collections/") + name);
        }
    }
    // The pieces that join up the corners between cells, by the code of the cells around them that hold one.
    const auto cornerPieces = [&](std::string_view path) {
        for (int id = 1; id < 16; ++id)
            add(fmt::format("{}{}", path, id));
    };
    if (grid.cornerModel)
        cornerPieces("Level/foam/Foam");
    // A roll lays its carpet as the level opens.
    const auto carpeted = [](const Ref<CellModel>& cell) {
        return (cell->HasAddition() && cell->Addition()->IsRedCarpet()) ||
               cell->HasElement(ElementType::RedCarpetRolls);
    };
    // The checks from here on run over all cells, including those that the loop above passes over
    // as not visible.
    if (std::ranges::any_of(grid.AllCells(), carpeted)) {
        cornerPieces("Level/RedCarpetSmooth/RedCarpetSmooth");
        add("Level/RedCarpetSmooth/RedCarpetMoveLeft");
        add("Level/RedCarpetSmooth/RedCarpetMoveRight");
    }
    const auto lit = [](const Ref<CellModel>& cell) {
        return cell->HasElement(ElementType::Lampe) || cell->HasElement(ElementType::PowerSupply);
    };
    if (std::ranges::any_of(grid.AllCells(), lit))
        add("Level/Road/LightRoad");
    const auto buttoned = [](const Ref<CellModel>& cell) { return cell->HasElement(ElementType::Button); };
    if (std::ranges::any_of(grid.AllCells(), buttoned))
        add("Level/Elements/SpineButtonLine");
    return templates;
}

Ref<JamView> AssetUtility::CreateJamView(const Ref<CellModel>& cellModel, bool mask) {
    const Ref<SceneObject> visual = MakeVisual(kLayerTemplate, "SpineJam", 0.61f);
    const Ref<JamView> view = Wrap("Jam", visual, Vector2(cellModel->col, cellModel->row))->AddComponent<JamView>();
    view->model = cellModel;
    view->UpdateSkin("Jam_1");
    view->ShowAnim("still");
    GridMask::SetMasked(visual, mask);
    return view;
}

Ref<DyeRugView> AssetUtility::CreateDyeRug(const Shared<DyeRug>& model, bool mask) {
    const Ref<SceneObject> visual = MakeVisual(kLayerTemplate, "SpineDyeRug", 1.1f);
    const Ref<SceneObject> holder =
        Wrap("DyeRug" + EnumName(model->color), visual, Vector2(model->pos.col, model->pos.row));
    const Ref<DyeRugView> view = holder->AddComponent<DyeRugView>();
    view->SetModel(model);
    view->ShowAnim("still");
    GridMask::SetMasked(visual, mask);
    return view;
}

Ref<RoadNodeView> AssetUtility::CreateRoadNodeView(const Shared<RoadNodeModel>& model) {
    // The rotation goes on the visual, so the holder with the RoadNodeView stays upright. It must
    // follow MakeVisual, which sets the angles to zero.
    const auto [piece, angle] = RoadPieceOf(*model);
    const Ref<SceneObject> visual = MakeVisual(fmt::format("Level/TrainTracks/{}", piece), "RoadNode");
    visual->SetLocalEulerAngles({0, 0, angle});
    GridMask::Mask(visual);
    const auto view = Wrap(model->Name(), visual, Vector2(model->Col, model->Row))->AddComponent<RoadNodeView>();
    view->model = model;
    return view;
}

Ref<BorderView> AssetUtility::CreateBorderView(const Shared<BorderModel>& model, bool mask) {
    const Ref<SceneObject> visual = MakeVisual("Level/Elements/BarrierWall", "SpineBarrierWall", 0.61f);
    // Keys count in half cells: key1 = 5 and key2 = 6 give the place (3, 2.5), between rows 2 and
    // 3 in column 3, and the wall is flipped and turned to fit. Testing against 0 instead of 1
    // also catches a negative odd key, whose remainder is -1.
    if (const bool liesBetweenRows = model->key1 % 2 != 0; liesBetweenRows) {
        visual->SetLocalScale({0.61f, -0.61f, 1});
        visual->SetLocalEulerAngles({0, 0, -90});
    }
    const auto view = Wrap("Border", visual, Vector2(model->key2, model->key1) / 2.0f)->AddComponent<BorderView>();
    view->model = model;
    view->UpdateSkin("BarrierWall");
    GridMask::SetMasked(visual, mask);
    return view;
}

Ref<SceneObject> AssetUtility::CreateWaterView() {
    const Ref<SceneObject> visual = MakeVisual(kLayerTemplate, "SpineJam", 0.61f);
    CustomExtension::InitSpineAnim(visual, "Jam_1", "still", false);
    // Water borrows the jam skin and differs by being see-through. The alpha has to be set after
    // MakeVisual, which makes the copy opaque.
    CustomExtension::SetAlpha(visual, 0.7f);
    GridMask::Mask(visual);
    return Wrap("Water", visual);
}

Ref<PortalView> AssetUtility::CreatePortal(const Ref<CellModel>& cellModel) {
    return MakePortal("Level/OutElements/Teleporters", cellModel, 0.8f);
}

Ref<PortalView> AssetUtility::CreatePortalIn(const Ref<CellModel>& cell) {
    return MakePortal("Effects/Particle/teleporters/Teleporters_htn", cell, 1);
}

Ref<PortalView> AssetUtility::CreatePortalOut(const Ref<CellModel>& cell) {
    return MakePortal("Effects/Particle/teleporters/Teleporters_top", cell, 1);
}

Ref<SceneObject> AssetUtility::CreateExit(const Ref<CellModel>& cellModel) {
    return CreateExit(cellModel->row, cellModel->col);
}

Ref<SceneObject> AssetUtility::CreateExit(int row, int col) {
    const Ref<SceneObject> exit = MakeMarker("Level/OutElements/ArrowDown", "Exit", {row, col}, 0.5f);
    CustomExtension::ShowSpineAnim(exit, "animation", true);
    return exit;
}

Ref<SceneObject> AssetUtility::CreateArrowDown(const Ref<CellModel>& cellModel, Vector2 dir) {
    constexpr float kLegSeconds = 0.4f;
    const Ref<SceneObject> arrow = MakeMarker("level/grid/arrow_down", "arrow_down", cellModel->Pos(), 0.8f);
    const auto legTo = [&](Vector2 offset) {
        // Both targets are fixed points, worked out from where the arrow stands at first, so
        // endless loops do not drift. With dir (0, -1) an arrow at y = 2 goes to 1.75 and back in
        // 0.8 seconds.
        return engine::Tweens::LocalMove(arrow, arrow->LocalPosition() + Vector3(offset, 0), kLegSeconds,
                                         engine::Axes::XY)
            .SetEase(engine::Ease::OutBack);
    };
    engine::Tweens::Sequence(arrow).Append(legTo(dir * 0.25f)).Append(legTo({0, 0})).SetLoops(engine::Tween::kForever);
    return arrow;
}

Ref<SceneObject> AssetUtility::CreateConveyor(std::string_view name, GridPosition pos, Vector2 outDirection,
                                              bool isCounterClockWiseTurn, bool lowered) {
    constexpr float kScale = 1.57f;
    const Ref<SceneObject> piece = MakeCopy(fmt::format("Level/Conveyor/{}", name));
    // MakeCopy does not reset the transform, so position, scale and angles are all set here.
    // Mirroring is a negative x scale, and ConveyorAngle must be given the same flag, because a
    // mirrored piece starts out facing the other way.
    piece->SetLocalPosition({Vector2(pos.col, pos.row), lowered ? 0.1f : 0});
    piece->SetLocalScale({isCounterClockWiseTurn ? -kScale : kScale, kScale, 1});
    piece->SetLocalEulerAngles({0, 0, ConveyorAngle(outDirection, isCounterClockWiseTurn)});
    GridMask::Mask(piece);
    return piece;
}

Ref<SceneObject> AssetUtility::CreateCollection(std::string_view name) {
    const Ref<SceneObject> object = MakeCopy(fmt::format("Level/{}", name));
    GridMask::Mask(object);
    return object;
}

Ref<Collection> AssetUtility::CreateCollection(const Shared<CollectionModel>& model) {
    const bool isUnicorn = model->Type == CollectionType::ToyUnicorn;
    const Vector2Int shape = isUnicorn ? ToyShapeOf(*model) : Vector2Int(1);
    const std::string name = EnumName(model->Type) + (isUnicorn ? fmt::format("{}x{}", shape.x, shape.y) : "");
    const Ref<SceneObject> object =
        CreateCollection(model->Type == CollectionType::Antique ? "Elements/SpineAntique" : "Collections/" + name);

    const Vector2 span(model->ColSpan, model->RowSpan);
    // A ToyUnicorn 4 columns wide and 6 rows high has the shape {2, 3} and the scale 4 / 2 = 2.
    // With Col 1 and Row 0 it is placed at (1 + 1.5, 0 + 2.5), the middle of its cells, so that
    // the turn towards Dir goes round that point. Other kinds have the shape 1 by 1, which makes
    // the scale their shorter span.
    const float scale = std::min(span.x, span.y) / static_cast<float>(shape.x);
    object->SetLocalScale({scale, scale, 1});
    object->SetLocalPosition({Vector2(model->Col, model->Row) + (span - 1.0f) / 2.0f, 0});
    object->SetLocalEulerAngles({0, 0, engine::SignedAngle({0, 1}, model->Dir)});
    const Ref<Collection> view = object->GetOrAddComponent<Collection>();
    view->Model = model;
    return view;
}

Ref<SceneObject> AssetUtility::CreateButtonLine() {
    return Wrap("ButtonLine", MakeCopy("Level/Elements/SpineButtonLine"));
}

Ref<SceneObject> AssetUtility::CreateLightRoad() {
    return Wrap("LightRoad", MakeCopy("Level/Road/LightRoad"));
}

} // namespace match3
