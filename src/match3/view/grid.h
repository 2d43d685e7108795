#pragma once

#include <array>
#include <map>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace engine {
class BoxCollider;
class Picture;
class Rig;
} // namespace engine

namespace WqKit {
class TouchSimulator;
}

namespace match3 {

class Addition;
class AdditionModel;
class BorderModel;
class BorderView;
class CellModel;
class ChainController;
class Collection;
class CollectionModel;
class Conveyor;
class ConveyorView;
class CornerItemGrid;
class CurtainModel;
class CurtainView;
class DyeRug;
class DyeRugView;
class Element;
class ElementFairy;
class ElementModel;
class GridModel;
class GridToyTrain;
class ItemModel;
class ItemView;
class JamView;
class LightRoads;
class Obstacle;
class ObstacleModel;
class OutBubbleNozzle;
class OutBubbleNozzleModel;
class RoadNodeModel;
class RoadNodeView;

// The layers of a board, from the back. Each has a holder at z = -value.
enum class GridHolderType {
    None = -1,
    Tiles = 1,
    Conveyors,
    Collection,
    DyeRug,
    Road,
    Jams,
    Addition,
    RedCarpet,
    Elements,
    Foams,
    Obstacles,
    Locks,
    Borders,
    Guides,
    OutElements,
    GridEffects,
    Curtains,
    EditRuleShow,
    TutorTileMasked,
};

// The view of one board. Before its first frame it builds everything that the model holds; from then on it is the
// registry through which commands find, add and destroy views. The centre of cell (row, col) is at local (col, row),
// so the object stands at its parent's origin. Look-ups give an empty Ref when there is no such view.
class Grid : public Component {
public:
    static constexpr int Z_CELL_COUNT = 100000;
    static constexpr int TILE_WIDTH = 100;
    static constexpr int TILE_HEIGHT = 100;
    static constexpr int TILE_PIXELS_PER_UNIT = 100;
    static constexpr int CONVEYOR_PIXELS_PER_UNIT = 164;
    static constexpr float ELEMENT_Z_SHADOW = -0.1f;
    static constexpr float ELEMENT_Z_TOP = -0.9f;

    // The view of the board in play; empty outside a level.
    static Ref<Grid> Current();
    // The running level's tile atlas, and one of its 16 cells: 0 and 15 are the tiles, the others the outline.
    static Shared<engine::Picture> TileAtlas();
    static Rect AtlasCell(int index);

    // The level controller sets these before the first frame.
    Shared<GridModel> Model;
    Ref<engine::BoxCollider> Collider;
    Ref<WqKit::TouchSimulator> Toucher;

    engine::OrderedMap<Shared<ItemModel>, Ref<ItemView>> Items;
    engine::OrderedMap<Shared<CurtainModel>, Ref<CurtainView>> curtains;
    std::map<std::pair<GridPosition, GridPosition>, Ref<SceneObject>> buttonLines; // The lower or left button first.
    Ref<GridToyTrain> ToyTrain;
    Shared<CornerItemGrid> CornerItemGrid_;
    Shared<ChainController> ChainController_;

    // Depth

    Ref<SceneObject> GetHolder(GridHolderType type);
    Ref<SceneObject> CreateHolder(std::string name, float z);
    // Within a layer: lower rows, then columns to the right, are nearer.
    float GetZOrder(int row, int col) const;
    void ResetItemZOrder(const Ref<ItemView>& view);
    void ResetElementZOrders();
    // A world z in front of all pieces and behind the board's effects.
    float GetZBetweenItemTopAndEffect();
    void SetBetweenItemTopAndEffect(const Ref<SceneObject>& object);

    // Items

    void AddItem(const Ref<ItemView>& view);
    void AddItemToMap(const Ref<ItemView>& view) { AddItem(view); }
    void RemoveFromMap(const Ref<ItemView>& view);
    // A view that is missing or already destroyed is ignored.
    void DestroyItem(const Ref<ItemView>& view, bool putInPool = true);

    Ref<Element> GetElement(const Shared<ElementModel>& model) const;

    // The water is drawn with its cells, and a collected jelly is counted by the goals: neither changes the board.
    void UpdateWaterView(int /*cameraPointId*/) {}
    void CollectNormalElement(ElementColor /*color*/, int /*count*/) {}
    Ref<Addition> GetAddition(const Shared<AdditionModel>& model) const;
    Ref<Obstacle> GetObstacle(const Shared<ObstacleModel>& model) const;
    Ref<OutBubbleNozzle> GetOutBubbleNozzle(const Shared<OutBubbleNozzleModel>& model) const;
    Ref<OutBubbleNozzle> GetOutBubbleNozzle(int row, int col) const;
    Ref<ElementFairy> GetShip() const;

    // Layers. Adding a view destroys the one that it replaces.

    Ref<JamView> GetJamView(const Ref<CellModel>& cell) const;
    bool AddJamView(const Ref<CellModel>& cell, const Ref<JamView>& view);
    bool RemoveJamView(const Ref<CellModel>& cell, bool destroy);
    Ref<RoadNodeView> GetRoadNodeView(const Shared<RoadNodeModel>& model) const;
    bool AddRoadNodeView(const Ref<RoadNodeView>& view);
    bool RemoveRoadNodeView(const Shared<RoadNodeModel>& model, bool destroy);
    Ref<DyeRugView> GetDyeRugView(const Shared<DyeRug>& model) const;
    bool AddDyeRugView(const Ref<DyeRugView>& view);
    bool RemoveDyeRug(const Shared<DyeRug>& model, bool destroy);
    Ref<CurtainView> GetCurtain(const Shared<CurtainModel>& model) const;
    void AddCurtain(const Shared<CurtainModel>& model, const Ref<CurtainView>& view);
    void ShakeCurtain(const Ref<CellModel>& cell);
    Ref<ConveyorView> GetConveyorView(GridPosition pos) const;
    // Brings the foam around these cells in line with the board.
    void UpdateCornerItemViews(const GridRange& range);

    // Freezes the rigs outside the level's visibility range, and lets those inside run.
    void RereshAllCells();
    static void UpdateVisibilityBaseOnPosition(const Ref<engine::Rig>& anim);

    // Walls (board/grid_walls.cpp). Solid ones are drawn as junction pieces, breakable ones have a view each.

    bool AddBorderView_continuous(const BorderModel& wall);
    // Which of the walls above, right of, below and left of a corner exist, as in "1010". Doubled coordinates.
    std::string GetBorderContinuousName(int doubledRow, int doubledCol) const;
    Ref<BorderView> GetBorderView(const Shared<BorderModel>& model) const;
    bool AddBorderView(const Shared<BorderModel>& model, const Ref<BorderView>& view);
    bool RemoveBorderView(const Shared<BorderModel>& model, bool destroy);

    // Light roads (mechanics/light_roads.cpp). These do nothing on a board without bulbs and power supplies.

    void LightRoad(const ElementModel& cleared);
    // Lights the roads and bulbs that are linked to a power supply.
    void CheckLightRoadLinked();

    // Collections

    // Forgets the collection view that is stored under "row_col".
    void RemoveCollection(const std::string& name);
    Ref<Collection> GetCollection(const Shared<CollectionModel>& model) const;
    void TryRemoveMouseCollection(const Shared<CollectionModel>& model);
    // Moves the model and its entry, not its object. A batch of moves ends with `RefreshMovedCollections`.
    void MoveCollection(const Shared<CollectionModel>& model, GridPosition origin, GridPosition target);
    void RefreshMovedCollections();

    // Guides that show the streams, while the object "DebugGuides" is active (board/grid_debug.cpp)

    void DrawStreaming(const CellModel& cell);
    void DrawArrow(int row, int col, Vector2 direction, float offset);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // Building (board/grid_build.cpp)
    void InitBorders();
    void InitCells();
    // The two shades of the board's tiles, cut from the tile atlas of the level's difficulty once for all its cells.
    using TilePictures = std::array<Shared<engine::Picture>, 2>;
    void InitCell(const Ref<CellModel>& cell, const TilePictures& tiles);
    void CreateTile(int row, int col, const TilePictures& tiles);
    void InitConveyorView(const Shared<Conveyor>& conveyor);
    void InitScapes();
    void InitOutBubbleNozzles();
    void InitTeleporters();
    void InitExit();
    void InitCornerItems();
    void InitChains();
    void InitLampeRoads();
    void InitCollections();
    void CreateCollection(const Shared<CollectionModel>& model);
    void InitToyTrain();

    void AddGuide(std::string_view name, Vector2 position, float angle = 0);
    template <class Key, class View>
    bool Register(engine::OrderedMap<Key, Ref<View>>& views, const Key& key, const Ref<View>& view,
                  GridHolderType layer);

    std::map<GridHolderType, Ref<SceneObject>> m_gridHolders;
    Ref<SceneObject> m_debugGuidesHolder;
    engine::OrderedMap<Ref<CellModel>, Ref<JamView>> m_jams;
    engine::OrderedMap<Shared<RoadNodeModel>, Ref<RoadNodeView>> m_roadNodeViews;
    engine::OrderedMap<Shared<DyeRug>, Ref<DyeRugView>> m_dyeRugs;
    engine::OrderedMap<Shared<BorderModel>, Ref<BorderView>> m_borders;
    std::map<GridPosition, Ref<ConveyorView>> m_conveyors;
    std::map<GridPosition, Ref<SceneObject>> m_bordersDict; // The junction pieces, by doubled coordinates.
    std::vector<Ref<CellModel>> m_exits;
    engine::OrderedMap<std::string, Ref<Collection>> m_collections;
    std::vector<Shared<ElementModel>> m_lampeList;
    std::vector<Shared<ElementModel>> m_powerSupplyList;
    Shared<LightRoads> m_lightRoads;
};

} // namespace match3
