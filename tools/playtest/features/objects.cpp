// The objects on the garden's board.

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "playtest/controls.h"
#include "playtest/driver.h"
#include "services/save/drawn_object_record.h"

#include <array>

#include <algorithm>

namespace playtest {
namespace {

// Gives null while no board exists, for an index where the board has no cell, and for a cell that
// nothing stands on. The existence check comes before Instance(), so asking about a cell without a
// board is an ordinary miss and not an error.
Ref<DrawnObject> OccupantOf(Vector2Int index) {
    const Ref<Cell> cell = Board::Exists() ? Board::Instance()->GetCell(index.x, index.y) : nullptr;
    return cell ? cell->Occupant() : nullptr;
}

// Turns the null that stands for an unknown kind into an empty list, so callers can index or count
// without a check. The list is a copy, so it stays as it was when taken, even if objects come or
// go afterwards.
DrawnObjects Named(const std::string& name) {
    const DrawnObjects* objects = DrawnObject::GetDefObject(name);
    return objects ? *objects : DrawnObjects();
}

// "X,Y" is what stands on that cell, a name the oldest object of that kind, and "NAME#2" the second oldest.
Ref<DrawnObject> Find(const std::string& which) {
    // A comma alone decides the reading: anything that holds one is parsed as a cell and never
    // looked up as a name.
    if (which.find(',') != std::string::npos)
        return OccupantOf(Words(which).Pair());
    const std::vector<std::string> nameAndNumber = engine::SplitN(which, '#', 2);
    const DrawnObjects objects = Named(nameAndNumber.front());
    // Numbers count from 1, the list from 0: "NAME#2" gives index 1, and a bare name gives 0.
    // "NAME#0" gives -1, which becomes a huge size_t, so the bounds check below turns it into null
    // like any number past the end.
    const size_t index = nameAndNumber.size() == 2 ? engine::ParseInt(nameAndNumber.back()) - 1 : 0;
    return index < objects.size() ? objects[index] : nullptr;
}

// Takes exactly one word and either returns an object or ends in Fail, which does not come back.
// Callers may therefore use the result without testing it.
Ref<DrawnObject> Require(Words& words) {
    const std::string which = words.Text();
    if (const Ref<DrawnObject> obj = Find(which))
        return obj;
    Fail("there is no board object {}", which);
}

Json Describe(const DrawnObject& obj) {
    Json json = Json::Object();
    json.Set("name", obj.GetPrefabName());
    json.Set("state", std::string(EnumName(obj.State())));
    // Left out for an object that holds no cells. For one that covers several, this is the lower
    // left cell of its footprint, the same corner that "place" takes.
    if (obj.m_metaCell)
        json.Set("cell",
                 fmt::format("{},{}", obj.m_metaCell->m_xCellIndexLowerLeft, obj.m_metaCell->m_yCellIndexLowerLeft));
    // An object that can do without a cell is reported by the cell under its resting point. This
    // test does not depend on the one above, so an object may show both "cell" and "over".
    if (!obj.RequiresCellPlacement()) {
        const Vector2Int over = Board::IndexAt(obj.OffGridRestingPoint());
        json.Set("over", fmt::format("{},{}", over.x, over.y));
    }
    json.Set("dead", obj.Dead());
    json.Set("selected", obj.Selected());
    json.Set("partners", engine::CountOf(obj.MatchPartners()));
    json.Set("taps", obj.m_tapsLeft);
    json.Set("loot", obj.m_customLootBundle ? obj.m_customLootBundle->Count() : 0);
    // Rounded to whole seconds: 2.4 left gives 2, and 0.4 gives 0. A 0 therefore means either that
    // no timer exists or that less than half a second remains.
    json.Set("recharge", obj.m_tapRechargeTimer ? std::lround(obj.m_tapRechargeTimer->TimeLeft()) : 0);
    return json;
}

// A miss answers with an empty Json instead of failing, so a script can ask whether a piece is
// there. The targets and "sell" go through Require and do fail.
const Query kPiece("piece[X,Y|NAME]",
                   "The board object on a cell, or the oldest of a kind (NAME#2 the next): name, state, cell (or the "
                   "cell that it floats over or is heading for, over), dead, selected, partners, taps, loot and "
                   "the seconds until its next tap comes back",
                   [](const std::string& which) { return Find(which) ? Describe(*Find(which)) : Json(); });

const Query kCount("count[NAME]", "How many board objects of a kind there are",
                   [](const std::string& name) { return Json(engine::CountOf(Named(name))); });

// Objects that wait inside loot orbs count as well: they are on the board as much as the orb is.
const Query kHeld("held[NAME]", "How many objects of a kind the board holds, those inside loot orbs included",
                  [](const std::string& name) {
                      // Starts with the objects that stand on the board themselves, then adds the
                      // contents of each bundle. With two standing, and an orb that lists the name
                      // three times and keeps one saved item of it, the result is 2 + 3 + 1 = 6.
                      int held = engine::CountOf(Named(name));
                      for (const Ref<DrawnObject>& obj : DrawnObject::GetAllDrawnObjects()) {
                          if (!obj->m_customLootBundle)
                              continue;
                          held += static_cast<int>(std::ranges::count(obj->m_customLootBundle->PrefabLoot, name));
                          // Saved items are objects with a record of their own, so they are
                          // matched by its prefab name. An entry may be null and is then passed
                          // over.
                          held += static_cast<int>(std::ranges::count_if(
                              obj->m_customLootBundle->InstanceLoot,
                              [&](const LootBundle::SavedItem& item) { return item && item->m_prefabName == name; }));
                      }
                      return Json(held);
                  });

// An unknown name gives an empty Json, which keeps it apart from a kind that exists but is
// Undiscovered.
const Query kDiscovery("discovery[NAME]",
                       "Whether a kind of object is Undiscovered, JustDiscoveredAndUnlockable or Discovered",
                       [](const std::string& name) {
                           const auto definition = MatchObjectDefinition::GetDefinition(name);
                           return definition ? Json(std::string(EnumName(definition->DiscoveryState()))) : Json();
                       });

// Looks at every drawn object, not just those on cells. With no objects at all it holds, since
// none_of is true for an empty list.
const State kSettled("settled", "Whether no board object is swooping to a cell, merging or dying", [] {
    return Json(std::ranges::none_of(DrawnObject::GetAllDrawnObjects(), [](const Ref<DrawnObject>& obj) {
        return obj->State() == MatchStateID::SwoopingToCell || obj->State() == MatchStateID::Matching || obj->IsDying();
    }));
});

const State kPower("power", "The elf power on the board", [] { return Json(DrawnObject::TotalDragonPower); });

// How much of a board object's picture on the screen the controls of a path cover at most, such as news over what a
// merge made.
Json PictureCovered(const std::string& pair) {
    // The first comma ends the object's name, so a cell written as X,Y cannot be used here, only a
    // name with or without a number.
    const std::vector<std::string> parts = engine::SplitN(pair, ',', 2);
    if (parts.size() != 2)
        Fail("picture_covered[] takes a board object's name and a control, as in picture_covered[Dreamflower_2,Tip]");
    const Ref<DrawnObject> obj = Find(parts[0]);
    const Ref<engine::Renderer> renderer = obj ? obj->Renderer() : nullptr;
    const Objects controls = FindControls(parts[1]);
    if (!renderer || controls.empty())
        return {};
    const Bounds drawn = renderer->WorldBounds();
    const engine::Camera& camera = *CameraManager::Camera();
    const Vector2 a(camera.WorldToScreenPoint(drawn.Min())), b(camera.WorldToScreenPoint(drawn.Max()));
    // Projection can swap which corner has the smaller x or y, so the corners are sorted per axis
    // before they form a rectangle.
    const Rect picture = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    const float area = picture.width * picture.height;
    float most = 0;
    for (const Ref<SceneObject>& control : controls) {
        const auto transform = control->GetComponent<engine::RectTransform>();
        // A picture without area would mean dividing by zero; skipping leaves the result at 0.
        if (!transform || area <= 0)
            continue;
        const Rect common = picture.Intersection(transform->ScreenRect());
        // Each side is clamped on its own, because two negative sides would multiply into a
        // positive area. A common part of 50 by 40 on a picture of 100 by 80 gives 2000 / 8000 =
        // 0.25. Controls are compared, not added up: two that cover 0.25 and 0.4 give 0.4.
        most = std::max(most, std::max(0.0f, common.width) * std::max(0.0f, common.height) / area);
    }
    return most;
}

const Query kPictureCovered("picture_covered[NAME,CONTROL]",
                            "How much of a board object's picture (NAME#2 the next of a kind) the controls of a path "
                            "cover on the screen at most, from 0 to 1; null unless both show",
                            PictureCovered);

const Target kPieceTarget("piece X,Y|NAME", "The board object on a cell, or the oldest of a kind; NAME#2 the next",
                          [](Words& words) {
                              return Vector2(
                                  CameraManager::Camera()->WorldToScreenPoint(Require(words)->RootPosition()));
                          });

// Aims at DrawnCenter, where "piece" aims at RootPosition, so the two can name different points of
// the same object.
const Target kPictureTarget(
    "picture X,Y|NAME", "The middle of a board object's picture, where a finger takes hold of it",
    [](Words& words) { return Vector2(CameraManager::Camera()->WorldToScreenPoint(Require(words)->DrawnCenter())); });

const Arrangement kPlace("place NAME X,Y...", "Makes a board object with its lower left on each of the cells",
                         [](Driver& driver, Words& words) {
                             const std::string name = words.Text();
                             const auto definition = MatchObjectDefinition::GetDefinition(name);
                             if (!definition)
                                 Fail("no board object is named {}", name);
                             Driver::ReadAhead(std::array{name});
                             // The body runs before the end is tested, so at least one cell must
                             // be given. A failure at a later cell leaves the objects already made
                             // where they are.
                             do {
                                 const Vector2Int at = words.Pair();
                                 const auto footprint = Board::Instance()->GetMetaCell(
                                     at.x, at.y, definition->WidthInTiles, definition->HeightInTiles);
                                 // A footprint that the board cannot supply is refused for every
                                 // kind, an occupied one only for kinds that need cells. It is
                                 // looked up anew for each pair, after the object before it has
                                 // taken its own cells.
                                 if (!footprint || (definition->RequiresCellPlacement && footprint->Occupied()))
                                     Fail("there is no room for {} at {},{}", name, at.x, at.y);
                                 const Ref<DrawnObject> obj = DrawnObject::Create(name);
                                 obj->SetRootPosition(footprint->Center);
                                 obj->OccupyMetaCell(footprint);
                             } while (!words.AtEnd());
                             driver.RunFrames(2);
                         });

const Arrangement kClear("clear X,Y X,Y", "Takes away the board objects between two corner cells",
                         [](Driver& driver, Words& words) {
                             const Vector2Int low = words.Pair();
                             const Vector2Int high = words.Pair();
                             // Both corners are included: "clear 2,3 4,3" visits three cells. The
                             // first corner must be the lower one on both axes, or the loops do
                             // not run and nothing is taken away.
                             for (int x = low.x; x <= high.x; ++x) {
                                 for (int y = low.y; y <= high.y; ++y) {
                                     if (const Ref<DrawnObject> obj = OccupantOf({x, y}))
                                         obj->DestroyDrawnObject(DeathReasonID::CheatUsed);
                                 }
                             }
                             driver.RunFrames(1);
                         });

const Arrangement kSell("sell X,Y|NAME", "Does what the info bar's sell button does", [](Driver& driver, Words& words) {
    Require(words)->TrySell();
    driver.RunFrames(1);
});

} // namespace
} // namespace playtest
