#pragma once

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

#include <array>
#include <set>
#include <string>

namespace engine {
class Picture;
}

namespace match3 {

class Addition;
class AdditionModel;
class BorderModel;
class BorderView;
class CellModel;
class Collection;
class CollectionModel;
class ComboAnim;
class CurtainModel;
class CurtainView;
class CurveTemplate;
class DyeRug;
class DyeRugView;
class Element;
class ElementModel;
class GridModel;
class JamView;
class Obstacle;
class ObstacleModel;
class OutBubbleNozzle;
class OutBubbleNozzleModel;
class PortalView;
class RoadNodeModel;
class RoadNodeView;
class TargetModel;
enum class TargetType;

// Makes the match-3 mode's scene objects and views from their templates, through the pools. Paths are relative to
// "Eliminate/". Most items are two objects: a holder at the item's cell with the view component, and below it the
// pooled visual. The `Create` operations throw TemplateError when their template is missing.
class AssetUtility {
public:
    static constexpr std::string_view kRoot = "Eliminate/";

    // Loading. These give an empty Ref for an unknown path.

    // Without `instantiate`, the template itself.
    static Ref<SceneObject> InstantiatePrefab(std::string_view assetName, bool instantiate = true);
    static Task<Ref<SceneObject>> InstantiatePrefabAsync(std::string assetName, bool instantiate = true,
                                                         engine::CancellationToken token = {});
    // By full address.
    static Ref<SceneObject> LoadAsset(std::string_view assetName);
    static Task<Ref<SceneObject>> LoadAssetAsync(std::string assetName, engine::CancellationToken token = {});
    static void cleanPrefabCache();
    // Hands the object back to its pool after `delay` seconds, or destroys it when it has none.
    static void PoolDestroy(const Ref<SceneObject>& obj, float delay = 0, bool checkChildInPool = true);

    // Items. A masked one shows only over the board's cells.

    static Ref<Element> CreateElement(const Shared<ElementModel>& model, bool mask);
    static Ref<Obstacle> CreateObstacle(const Shared<ObstacleModel>& model, bool mask);
    static Ref<Addition> CreateAddition(const Shared<AdditionModel>& model, bool mask);
    static Ref<OutBubbleNozzle> CreateOutBubbleNozzle(const Shared<OutBubbleNozzleModel>& model, bool mask);
    static Ref<CurtainView> CreateCurtain(const Shared<CurtainModel>& model);
    static Ref<SceneObject> CreateBubble(bool mask);

    // The templates, by full address, that the views of a board's items and fixtures are copied from as the board
    // is built: their pictures are read ahead of the frame that builds it, which would otherwise read them itself.
    static std::set<std::string> TemplatesOf(const GridModel& grid);
    // Those of the piece, layer and cover on one cell.
    static void AddItemTemplates(const CellModel& cell, std::set<std::string>& templates);

    // The board's fixtures

    static Ref<JamView> CreateJamView(const Ref<CellModel>& cellModel, bool mask);
    static Ref<DyeRugView> CreateDyeRug(const Shared<DyeRug>& model, bool mask);
    static Ref<RoadNodeView> CreateRoadNodeView(const Shared<RoadNodeModel>& model);
    static Ref<BorderView> CreateBorderView(const Shared<BorderModel>& model, bool mask);
    static Ref<SceneObject> CreateWaterView();
    static Ref<PortalView> CreatePortal(const Ref<CellModel>& cellModel);
    static Ref<PortalView> CreatePortalIn(const Ref<CellModel>& cell);
    static Ref<PortalView> CreatePortalOut(const Ref<CellModel>& cell);
    static Ref<SceneObject> CreateExit(const Ref<CellModel>& cellModel);
    static Ref<SceneObject> CreateExit(int row, int col);
    // An arrow that bobs along `dir`.
    static Ref<SceneObject> CreateArrowDown(const Ref<CellModel>& cellModel, Vector2 dir);
    static Ref<SceneObject> CreateConveyor(std::string_view name, GridPosition pos, Vector2 outDirection,
                                           bool isCounterClockWiseTurn, bool lowered);
    static Ref<SceneObject> CreateCollection(std::string_view name);
    static Ref<Collection> CreateCollection(const Shared<CollectionModel>& model);
    static Ref<SceneObject> CreateButtonLine();
    static Ref<SceneObject> CreateLightRoad();

    // Around the board

    static Ref<SceneObject> CreateSelectAnim();
    // Empty when its template is missing.
    static Ref<ComboAnim> CreateComboAnim();
    // A scripted tween from "CurveTemplate/NAME". The code plays these by name; content may name others.
    static Ref<CurveTemplate> CreateCurveTemplate(std::string_view name);
    static constexpr std::string_view kSlideDownCurve = "YunSlideDown";
    static constexpr std::string_view kSlideUpCurve = "YunSlideUp";
    static constexpr std::string_view kJellyInCurve = "popupJellyCurve_in";
    static constexpr std::string_view kJellyOutCurve = "popupJellyCurve_out";
    static constexpr std::string_view kLongFlightCurve = "flying_path1";
    static constexpr std::string_view kShortFlightCurve = "flying_path2";
    static constexpr std::array kCodeCurves = {kSlideDownCurve, kSlideUpCurve,    kJellyInCurve,
                                               kJellyOutCurve,  kLongFlightCurve, kShortFlightCurve};
    static Ref<SceneObject> CreateUsePropAnim(std::string_view name);
    static Ref<SceneObject> CreateStarStampAnim();
    static Shared<engine::Picture> CreateTutorImage(std::string_view name);
    static Shared<engine::Picture> GetSkinEditSpriteWithName(std::string_view name);
    static Shared<engine::Picture> CreateSkinImage(std::string_view skinName);

    // Goals

    static Task<Ref<SceneObject>> CreateTargetSpine(TargetType type);
    // A fresh view of a collected item for its flight; empty for a goal whose items do not fly.
    static Ref<SceneObject> CreateFlyingTargetByTargetModel(const Shared<TargetModel>& target,
                                                            const Shared<ElementModel>& originalElem = nullptr);
};

} // namespace match3
