/*
 * Spreads cotton candy by one cell, from existing cotton or, if there is none, from a creator.
 * SprawlCottonCandy chooses the target and runs one of two commands, both of which put the cotton
 * into the model at the start and keep the old piece's view until the end. Cotton is drawn as foam
 * pieces on the corner points between cells, each with an id from the corner model.
 * SprawlCottonCmd slides temporary foam over these points and counts the running slides; when none
 * is left, the temporary pieces go and the real corner views are updated.
 */
#include "match3/mechanics/cotton_candy.h"

#include "core/extensions/data_util.h"
#include "engine/render/renderer.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/timed_cmd.h"
#include "match3/model/grid/corner_item_grid_model.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr float MOVE_SPEED = 2;
// Each kind of foam piece has its own z, which gives overlapping pieces a fixed order.
constexpr float COMMON_MASKED = -0.01f;
constexpr float COMMON_FOAM_BLUR = -0.02f;
constexpr float MASKED_FOAM_BLUR = -0.021f;
constexpr float kInitOffset = 0.1f; // How far the sliding pieces have come when they appear.

GridRange RangeOf(const CellModel& cell) {
    return {cell.row, cell.col, 1, 1};
}

// Along the way from a corner point.
Vector3 PlaceOnWay(GridPosition corner, Vector2 direction, float distance, float z = 0) {
    // A corner shares row and column with the cell half a unit beyond it on both axes. Row 3,
    // column 2, direction (1, 0) and distance 0.1 give (1.6, 2.5).
    return {Vector2(corner.col, corner.row) - 0.5f + direction * distance, z};
}

Ref<SceneObject> CreateCornerItem(int id) {
    return Running::GridModel_().cornerModel->ItemChecker->CreateCornerItem(id);
}

// Only jellies and bombs can be replaced, and not under an obstacle or on a conveyor.
bool CanBeOvergrown(const CellModel& cell) {
    return cell.IsAvailable() && cell.HasElement() && !cell.HasObstacle() && !cell.HasConveyor() &&
           (cell.Element->IsJelly() || cell.Element->IsBomb());
}

// Puts cotton in the place of the cell's piece, whose view is left to the caller. Gives the cotton's hidden view.
Ref<Element> SetNewElement(const Ref<CellModel>& cell) {
    const Shared<ElementModel> cotton = ElementModel::CreateCottonCandy();
    cotton->SetPosition(cell->Pos());
    cell->AddElement(cotton);
    Running::Level().TryAddReqItemToTargets(ItemType::Element, ToInt(ElementType::CottonCandy), ElementColor::None);
    // The corner ids follow from where cotton lies, so they are refreshed after it is added. A
    // caller that needs the old ids or the old piece's view must fetch them first.
    Running::GridModel_().cornerModel->Refresh(RangeOf(*cell));
    return Running::AddView(cotton);
}

} // namespace

bool Engine::SprawlCottonCandy() {
    const Cells cotton = GetActiveCells(*Grid, ElementType::CottonCandy);
    Cells candidates;
    // Creators act only while there is no cotton on the active cells.
    for (const Cell& source : cotton.empty() ? GetActiveCells(*Grid, ElementType::CottonCandyCreator) : cotton) {
        for (const Vector2& side : SIDE_DIRECTIONS) {
            const Cell cell = Grid->GetActiveCellAt(Step(source->Pos(), side));
            if (cell && CanBeOvergrown(*cell) && !Grid->IsBorderBlock(source, cell)) {
                // A cell beside two cottons is listed once, so it is no likelier to be drawn than
                // others.
                engine::AddUnique(candidates, cell);
            }
        }
    }
    if (candidates.empty()) {
        return false;
    }
    DataUtil::ShuffleList(candidates, 0, kNoLimit);
    // False sorts before true and min takes the first of equals, so this is a random jelly, or a
    // random bomb if there are no jellies.
    const Cell target = std::ranges::min(candidates, {}, [](const Cell& cell) { return cell->Element->IsBomb(); });
    if (cotton.empty()) {
        Commander_.Run<SprawlCottonFromCreatorCmd>(target);
    } else {
        Commander_.Run<SprawlCottonCmd>(target);
    }
    return true;
}

// Picks the id of the piece that slides. Each bit stands for one part of the corner, and the table
// gives the two parts next to it. If the old foam has a part whose two neighbours are both filled
// in the old or new id, that part slides alone: an oldId of 3 that is not an angle, with a newId
// of 7, gives 1, since 7 contains 2 and 4. Otherwise the old id is kept.
int SprawlCottonCmd::GetTempId(int oldId, int newId) {
    constexpr int kEdgeNeighbours[] = {2 | 4, 1 | 8, 1 | 8, 2 | 4};
    for (int index = 0; index < 4 && !CornerItemGridModel::IsIdAngle(oldId); ++index) {
        const int bit = 1 << index;
        if ((oldId & bit) != 0 && ((oldId | newId) & kEdgeNeighbours[index]) == kEdgeNeighbours[index]) {
            return bit;
        }
    }
    return oldId;
}

// The order matters: the corners depend on the connected cells, and both the old ids and the old
// view must be read before SetNewElement changes them. AddMoveEffect then reads the new ids.
void SprawlCottonCmd::Start() {
    WorkoutSprawlType();
    const std::vector<Corner> corners = FindMovingCorners();
    m_oldView = Running::ViewOf(m_targetCell->Element);
    SetNewElement(m_targetCell);
    // At most one piece gets the extra mask; the first that qualifies takes the flag and clears
    // it.
    m_createExtraMaskFlag = m_sprawlType == SprawlType::Double || m_sprawlType == SprawlType::Third;
    for (const Corner& corner : corners) {
        AddMoveEffect(corner);
        ++m_actionCount;
    }
    Running::ShowEffect("Effects/Particle/cottoncandy/CottonCandy_still", PlaceOf(m_targetCell->Pos()), 1.6f);
}

void SprawlCottonCmd::WorkoutSprawlType() {
    std::vector<GridPosition>& connected = m_connectedCottonCells;
    for (const Vector2& side : {kStepUp, kStepRight, kStepDown, kStepLeft}) {
        const Ref<CellModel> cell = Running::GridModel_().GetActiveCellAt(Step(m_targetCell->Pos(), side));
        if (cell && cell->HasElement(ElementType::CottonCandy)) {
            connected.push_back(cell->Pos());
        }
    }
    // Foam on two opposite sides comes from the first alone.
    if (connected.size() == 2 && (connected[0].row == connected[1].row || connected[0].col == connected[1].col)) {
        connected.pop_back();
    }
    // The count is cast directly, so the values of SprawlType must equal the number of connected
    // cells. Cotton above and below share a column and count as one; above and to the right count
    // as two.
    m_sprawlType = static_cast<SprawlType>(connected.size());
}

// Those that touch a connected cell, each moving away from it into the target.
std::vector<SprawlCottonCmd::Corner> SprawlCottonCmd::FindMovingCorners() const {
    static const Vector2Int kInwards[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const GridPosition target = m_targetCell->Pos();
    std::vector<Corner> corners;
    for (const Vector2Int& inwards : kInwards) {
        const GridPosition pos = target.Add(inwards.y < 0 ? 1 : 0, inwards.x < 0 ? 1 : 0);
        // An axis counts only if the neighbour on this corner's side is connected. With the target
        // at row 4, column 4 and cotton at column 3, the corners at rows 4 and 5 of column 4 move
        // by (1, 0) and the other two are dropped. More cotton at row 3 makes the first of them
        // move by (1, 1).
        const Vector2 moveDir(engine::Contains(m_connectedCottonCells, target.Add(0, -inwards.x)) ? inwards.x : 0,
                              engine::Contains(m_connectedCottonCells, target.Add(-inwards.y, 0)) ? inwards.y : 0);
        const int oldId = Running::GridModel_().cornerModel->GetItemID(pos);
        if (oldId > 0 && !IsNoDirection(moveDir)) {
            corners.push_back({pos, oldId, moveDir});
        }
    }
    return corners;
}

void SprawlCottonCmd::AddMoveEffect(const Corner& corner) {
    const int newId = Running::GridModel_().cornerModel->GetItemID(corner.pos);
    const bool isDiagonal = corner.moveDir.x * corner.moveDir.y != 0;
    // The sliding piece starts kInitOffset ahead of the corner, so the mask starts 0.6 behind it,
    // or 0.4 on a diagonal. A straight lag of 0.5 takes 0.25 s.
    const float lag = (isDiagonal ? 0.4f : 0.6f) - kInitOffset;
    const Vector3 home = PlaceOnWay(corner.pos, corner.moveDir, 0);

    const Object mask = AddPiece(CreateCornerItem(newId), "_mask", PlaceOnWay(corner.pos, corner.moveDir, -lag),
                                 GridMask::MASK_FOAM, true);
    CustomActionExtension::RunAction(mask, KKMoveTo(lag / MOVE_SPEED, home));
    if (isDiagonal) {
        // The flag is reached only for Third, so the other types do not use it up here.
        SlideBlur(corner, mask, m_sprawlType == SprawlType::Third && std::exchange(m_createExtraMaskFlag, false));
    } else {
        const int tempId = GetTempId(corner.oldId, newId);
        const bool mayBeMasked = m_sprawlType == SprawlType::Double && CornerItemGridModel::IsIdAngle(tempId);
        SlideCornerPiece(corner, tempId, mayBeMasked && std::exchange(m_createExtraMaskFlag, false));
    }
    // The final picture already lies in place and shows through the moving mask, as both use the
    // same stencil.
    AddPiece(CreateCornerItem(newId), "_masked", {Vector2(home), COMMON_MASKED}, GridMask::MASK_FOAM);
}

void SprawlCottonCmd::SlideCornerPiece(const Corner& corner, int tempId, bool isMasked) {
    // With three or four connected sides foam comes from opposite directions, so each piece goes
    // about half way. A full cell less the offset takes 0.45 s.
    const float distance = m_sprawlType == SprawlType::Third ? 0.5f : m_sprawlType == SprawlType::Full ? 0.4f : 1;
    const Object piece =
        AddPiece(CreateCornerItem(tempId), "_temp", PlaceOnWay(corner.pos, corner.moveDir, kInitOffset),
                 isMasked ? GridMask::MASK_FOAM_PLUS : 0);
    CustomActionExtension::RunActions(
        piece, KKMoveTo((distance - kInitOffset) / MOVE_SPEED, PlaceOnWay(corner.pos, corner.moveDir, distance)),
        WqCallFunc(this, [this] { --m_actionCount; }));
}

// A blur has two pictures: one for its first slide, and one for the short second.
void SprawlCottonCmd::SlideBlur(const Corner& corner, const Object& mask, bool isMasked) {
    const bool isDouble = m_sprawlType == SprawlType::Double;
    // Double slides by 0.5 and then 0.22. A masked blur makes only the first slide, so its second
    // distance is not used.
    const float first = isDouble || isMasked ? 0.5f : m_sprawlType == SprawlType::Third ? 0.4f : 0.3f;
    const float second = isDouble ? 0.22f : 0.1f;
    const auto placeAt = [&](float distance) {
        return PlaceOnWay(corner.pos, corner.moveDir, distance, isMasked ? MASKED_FOAM_BLUR : COMMON_FOAM_BLUR);
    };
    const Object blur = AddPiece(AssetUtility::InstantiatePrefab("Level/foam/FoamBlur"), "_temp", placeAt(kInitOffset),
                                 isMasked ? GridMask::MASK_FOAM_PLUS : 0);
    // The angle is taken from the y axis, so (1, 1) gives no turn and (1, -1) gives -90 degrees.
    blur->SetLocalEulerAngles({0, 0, 45 - glm::degrees(std::atan2(corner.moveDir.x, corner.moveDir.y))});
    // The mask is tilted along with the blur and set straight once the blur has slid: after the
    // first slide for Double, after the second otherwise. A masked blur leaves it tilted until
    // Done destroys it.
    if (m_sprawlType != SprawlType::Third || isMasked) {
        mask->SetLocalEulerAngles({0, 0, 45});
    }

    CustomActionExtension::List steps{KKMoveTo((first - kInitOffset) / MOVE_SPEED, placeAt(first))};
    if (!isMasked) {
        steps.emplace_back(WqCallFunc(this, [blur, mask, isDouble] {
            blur->Child(0)->SetActive(false);
            blur->Child(1)->SetActive(true);
            if (isDouble) {
                mask->SetLocalEulerAngles(Vector3(0));
            }
        }));
        steps.emplace_back(KKMoveTo(second / MOVE_SPEED, placeAt(first + second)));
        steps.emplace_back(WqCallFunc(this, [blur, mask] {
            blur->Child(1)->SetActive(false);
            mask->SetLocalEulerAngles(Vector3(0));
        }));
    }
    // Last in both cases, so each blur lowers the count exactly once; Update would otherwise end
    // the command too early or not at all.
    steps.emplace_back(WqCallFunc(this, [this] { --m_actionCount; }));
    CustomActionExtension::RunActions(blur, steps);
}

SprawlCottonCmd::Object SprawlCottonCmd::AddPiece(const Object& piece, std::string_view suffix, Vector3 place,
                                                  int stencil, bool isMask) {
    piece->SetName(piece->Name() + std::string(suffix));
    piece->SetParent(Running::Board().GetHolder(GridHolderType::Foams), false);
    piece->SetLocalScale(Vector3(1));
    piece->SetLocalPosition(place);
    // With a stencil of 0 the piece keeps its own material.
    if (stencil != 0) {
        for (const auto& renderer : piece->GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->SetMaterial(GridMask::CreateSpriteMask(isMask, stencil));
        }
    }
    return m_effectObjs.emplace_back(piece);
}

// If no corner had foam to move, the count is 0 and the first update ends the command.
void SprawlCottonCmd::Update(float) {
    if (m_actionCount < 1) {
        Done();
    }
}

void SprawlCottonCmd::Done() {
    Running::RemoveView(m_oldView);
    for (const Object& piece : m_effectObjs) {
        Destroy(piece);
    }
    // The corner model has been up to date since Start; its views follow only now, when the
    // temporary pieces no longer cover the change.
    Running::Board().UpdateCornerItemViews(RangeOf(*m_targetCell));
    BaseCommand::Done();
}

void SprawlCottonFromCreatorCmd::Start() {
    ShowLaunch();
    // Fetched before SetNewElement, after which the cell's Element is the cotton.
    m_oldView = Running::ViewOf(m_targetCell->Element);
    m_newView = SetNewElement(m_targetCell);
    m_newView->Object()->SetLocalPosition(PlaceOf(m_targetCell->Pos(), -0.1f));
    m_newView->Object()->SetActive(true);
    m_newView->ShowAnim("cotton_generate");
}

void SprawlCottonFromCreatorCmd::ShowLaunch() {
    // Starts at a random side and wraps round, so each is tried once: from 3 the order is 3, 0, 1,
    // 2. Only the first creator found launches.
    const int first = engine::Random::Range(0, 4);
    for (int turn = 0; turn < 4; ++turn) {
        const Vector2 side = Engine::SIDE_DIRECTIONS.at((first + turn) % 4);
        const Ref<CellModel> cell = Running::GridModel_().GetActiveCellAt(Step(m_targetCell->Pos(), side));
        if (cell && cell->HasElement(ElementType::CottonCandyCreator)) {
            m_creator = Running::ViewOf(cell->Element);
            // The side points from the target to the creator, so the launch goes the opposite way.
            m_creator->ShowAnim("launch" + ItemView::GetDirectionalName(-side));
            return;
        }
    }
}

void SprawlCottonFromCreatorCmd::Done() {
    TimedCmd::Done();
    if (m_creator) {
        m_creator->ShowStillAnim();
    }
    // The view serves only for the growth; from here on the corner views draw the cotton.
    if (m_newView && !m_newView->model()->IsDead()) {
        m_newView->Object()->SetActive(false);
    }
    Running::RemoveView(m_oldView);
    Running::Board().UpdateCornerItemViews(RangeOf(*m_targetCell));
}

} // namespace match3
