/*
 * Keeps track of which view shows which model on a board, and of how deep each view lies. Pieces
 * and other items go through Items, while jams, roads, rugs, walls and curtains share Register and
 * Unregister, which replace and drop entries in the same way. Holders for the layers are made on
 * first use. The last part freezes rigs that lie outside the visible range.
 */
#include "match3/view/grid.h"

#include "engine/render/picture.h"
#include "engine/rig/rig.h"
#include "match3/level/hud/difficulty_skins.h"
#include "match3/level/level_controller.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/curtain_view.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/smooth_grid.h"
#include "match3/view/elements/element_fairy.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

// Without destroy the entry is only forgotten, and the view lives on for the caller.
template <class Key, class View>
bool Unregister(engine::OrderedMap<Key, Ref<View>>& views, const Key& key, bool destroy) {
    if (const Ref<View> view = views.Get(key); view && destroy)
        Destroy(view->Object());
    return views.Remove(key);
}

template <class Key, class View>
void UpdateVisibilityOf(const engine::OrderedMap<Key, Ref<View>>& views) {
    for (const auto& [key, view] : views) {
        if (view && view->Object()->IsActiveInHierarchy())
            Grid::UpdateVisibilityBaseOnPosition(view->anim());
    }
}

// What stands above the mask or outside the cells is never culled.
bool IsCulled(const Ref<ItemView>& view) {
    // For a model that is not an element this is empty, and the view is culled like the rest.
    const Shared<ElementModel> piece = view->model().As<ElementModel>();
    return !view.Is<OutBubbleNozzle>() && !(piece && piece->IsGridUnMasked());
}

} // namespace

// In templates, "Grid" is the layout.
REGISTER_COMPONENT_AS(Grid, "Match3Grid");

Ref<Grid> Grid::Current() {
    const Ref<LevelController> level = LevelController::Current();
    return level ? level->CurrGridView() : nullptr;
}

Shared<engine::Picture> Grid::TileAtlas() {
    const Ref<LevelController> controller = LevelController::Current();
    // Outside a level the atlas of difficulty 0 is used.
    const int difficulty = controller ? controller->Difficulty() : 0;
    return Match3AdditionalConfig::Get().PictureOf(Match3AdditionalConfig::Type::gridBgs, difficulty);
}

Rect Grid::AtlasCell(int index) {
    constexpr int kPitch = 104;
    constexpr int kMargin = 3;
    // The index runs down each column of four before moving to the next. Index 6 is column 1, row
    // 2, so its corner is at (107, 211).
    const Vector2 corner(index / 4 * kPitch + kMargin, index % 4 * kPitch + kMargin);
    return {corner.x, corner.y, TILE_WIDTH, TILE_HEIGHT};
}

// Items and jams go back to the pool, so their objects have to leave the board before it is gone.
void Grid::OnDestroyed() {
    for (const Ref<ItemView>& view : Items.Values()) {
        if (view)
            AssetUtility::PoolDestroy(view->Object());
    }
    for (const Ref<JamView>& view : m_jams.Values()) {
        if (view)
            AssetUtility::PoolDestroy(view->Object());
    }
}

Ref<SceneObject> Grid::GetHolder(GridHolderType type) {
    // A reference into the map, so the holder created below is stored for later calls. Jams, with
    // value 6, hang at z = -6.
    Ref<SceneObject>& holder = m_gridHolders[type];
    if (!holder)
        holder = CreateHolder(EnumName(type) + "_Holder", -static_cast<float>(type));
    return holder;
}

Ref<SceneObject> Grid::CreateHolder(std::string name, float z) {
    const Ref<SceneObject> holder = SceneObject::Create(std::move(name), Object());
    holder->SetLocalPosition({0, 0, z});
    return holder;
}

float Grid::GetZOrder(int row, int col) const {
    const GridRange& active = Model->activeRange;
    // Gives every active cell a rank of its own, row by row from maxRow down. With maxRow 8,
    // minCol 0 and 9 columns, (8, 0) has rank 0, (8, 8) has 8 and (7, 0) has 9.
    const int rank = (active.maxRow() - row) * active.colSpan + col - active.minCol;
    return LevelController::GridZInterval() * static_cast<float>(rank);
}

void Grid::ResetItemZOrder(const Ref<ItemView>& view) {
    if (view)
        view->AdjustZOrder(this);
}

void Grid::ResetElementZOrders() {
    // A cell without a piece gives an empty view, which ResetItemZOrder skips.
    for (const Ref<CellModel>& cell : Model->ActiveCells())
        ResetItemZOrder(GetElement(cell->Element));
}

float Grid::GetZBetweenItemTopAndEffect() {
    // A larger z lies farther back. With the board at the origin the effects are at -16, so this
    // is -15.99.
    return GetHolder(GridHolderType::GridEffects)->Position().z + 0.01f;
}

void Grid::SetBetweenItemTopAndEffect(const Ref<SceneObject>& object) {
    object->SetPosition({Vector2(object->Position()), GetZBetweenItemTopAndEffect()});
}

void Grid::AddItem(const Ref<ItemView>& view) {
    Items.Set(view->model(), view);
}

void Grid::RemoveFromMap(const Ref<ItemView>& view) {
    // The model may already have a newer view, whose entry must survive the removal of the old
    // one.
    if (view && Items.Get(view->model()) == view)
        Items.Remove(view->model());
}

void Grid::DestroyItem(const Ref<ItemView>& view, bool putInPool) {
    // The flag makes a second call do nothing, so a visual is not pooled twice.
    if (!view || std::exchange(view->m_isRemoved, true))
        return;
    // Runs while the view is still registered and still has its visual.
    view->OnRecycled();
    RemoveFromMap(view);

    // The visual may show another item from now on, so the view must not reach it any more.
    view->childNode = nullptr;
    const Ref<SceneObject> visual = std::exchange(view->pooledObj, nullptr);
    if (putInPool)
        AssetUtility::PoolDestroy(visual, 0, false);
    // If the visual is the view's own object, it now belongs to the pool and must not be
    // destroyed. If it is a separate object, only the visual is pooled and the view's object goes.
    if (!putInPool || visual != view->Object())
        Destroy(view->Object());
}

Ref<Element> Grid::GetElement(const Shared<ElementModel>& model) const {
    return Items.Get(model).As<Element>();
}

Ref<Addition> Grid::GetAddition(const Shared<AdditionModel>& model) const {
    return Items.Get(model).As<Addition>();
}

Ref<Obstacle> Grid::GetObstacle(const Shared<ObstacleModel>& model) const {
    return Items.Get(model).As<Obstacle>();
}

Ref<OutBubbleNozzle> Grid::GetOutBubbleNozzle(const Shared<OutBubbleNozzleModel>& model) const {
    return Items.Get(model).As<OutBubbleNozzle>();
}

Ref<OutBubbleNozzle> Grid::GetOutBubbleNozzle(int row, int col) const {
    for (const Shared<OutBubbleNozzleModel>& nozzle : Model->outBubbleNozzles) {
        if (nozzle->Position() == GridPosition{row, col})
            return GetOutBubbleNozzle(nozzle);
    }
    return nullptr;
}

Ref<ElementFairy> Grid::GetShip() const {
    return GetElement(Model->ship).As<ElementFairy>();
}

template <class Key, class View>
bool Grid::Register(engine::OrderedMap<Key, Ref<View>>& views, const Key& key, const Ref<View>& view,
                    GridHolderType layer) {
    // An empty model cannot be a key; the view is then neither stored nor moved to a holder.
    if (!key)
        return false;
    // Registering the same view again must not destroy it, so the old entry is destroyed only if
    // it is a different view.
    Unregister(views, key, views.Get(key) != view);
    views.Set(key, view);
    if (view)
        view->Object()->SetParent(GetHolder(layer), false);
    return true;
}

Ref<JamView> Grid::GetJamView(const Ref<CellModel>& cell) const {
    return m_jams.Get(cell);
}

bool Grid::AddJamView(const Ref<CellModel>& cell, const Ref<JamView>& view) {
    return Register(m_jams, cell, view, GridHolderType::Jams);
}

bool Grid::RemoveJamView(const Ref<CellModel>& cell, bool destroy) {
    return Unregister(m_jams, cell, destroy);
}

Ref<RoadNodeView> Grid::GetRoadNodeView(const Shared<RoadNodeModel>& model) const {
    return m_roadNodeViews.Get(model);
}

bool Grid::AddRoadNodeView(const Ref<RoadNodeView>& view) {
    return Register(m_roadNodeViews, view->model, view, GridHolderType::Road);
}

bool Grid::RemoveRoadNodeView(const Shared<RoadNodeModel>& model, bool destroy) {
    return Unregister(m_roadNodeViews, model, destroy);
}

Ref<DyeRugView> Grid::GetDyeRugView(const Shared<DyeRug>& model) const {
    return m_dyeRugs.Get(model);
}

bool Grid::AddDyeRugView(const Ref<DyeRugView>& view) {
    return Register(m_dyeRugs, view->Model(), view, GridHolderType::DyeRug);
}

bool Grid::RemoveDyeRug(const Shared<DyeRug>& model, bool destroy) {
    return Unregister(m_dyeRugs, model, destroy);
}

Ref<BorderView> Grid::GetBorderView(const Shared<BorderModel>& model) const {
    return m_borders.Get(model);
}

bool Grid::AddBorderView(const Shared<BorderModel>& model, const Ref<BorderView>& view) {
    return Register(m_borders, model, view, GridHolderType::Borders);
}

bool Grid::RemoveBorderView(const Shared<BorderModel>& model, bool destroy) {
    return Unregister(m_borders, model, destroy);
}

Ref<CurtainView> Grid::GetCurtain(const Shared<CurtainModel>& model) const {
    return curtains.Get(model);
}

void Grid::AddCurtain(const Shared<CurtainModel>& model, const Ref<CurtainView>& view) {
    Register(curtains, model, view, GridHolderType::Curtains);
}

// An open curtain hangs only at its sides, so a touch of the middle column misses it.
void Grid::ShakeCurtain(const Ref<CellModel>& cell) {
    // A curtain with Col 3 has its middle in column 4, and a touch there passes true. An empty
    // cell, or one without a curtain, does nothing.
    if (const Ref<CurtainView> curtain = cell ? GetCurtain(cell->Curtain) : nullptr)
        curtain->Shake(cell->col == cell->Curtain->Col + 1);
}

Ref<ConveyorView> Grid::GetConveyorView(GridPosition pos) const {
    return m_conveyors.contains(pos) ? m_conveyors.at(pos) : nullptr;
}

void Grid::UpdateCornerItemViews(const GridRange& range) {
    if (!CornerItemGrid_)
        return;
    // The model goes first, so that the views are refreshed from its new state.
    Model->cornerModel->Refresh(range);
    CornerItemGrid_->RefreshViews(range);
}

void Grid::RereshAllCells() {
    for (const auto& [model, view] : Items) {
        // Inactive views are passed over and keep the state they had, so a view shown later needs
        // another pass or a call of its own.
        if (view && view->Object()->IsActiveInHierarchy() && IsCulled(view))
            UpdateVisibilityBaseOnPosition(view->anim());
    }
    // These layers have no exceptions, so IsCulled is not asked.
    UpdateVisibilityOf(m_borders);
    UpdateVisibilityOf(m_jams);
    UpdateVisibilityOf(m_dyeRugs);
}

void Grid::UpdateVisibilityBaseOnPosition(const Ref<engine::Rig>& anim) {
    // Tests the world position of the rig's object, which is a point: a large figure freezes once
    // that point leaves the range, even if part of it is still inside. Needs a running level for
    // the range.
    if (anim)
        anim->frozen = !LevelController::Current()->visibilityRange.Contains(anim->Object()->Position());
}

} // namespace match3
