// The garden's board: its cells, dead land, fog and camera.

#include "garden/board/board.h"

#include "core/globals/globals.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "playtest/controls.h"
#include "playtest/driver.h"
#include "progress/goals/goal.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <cmath>
#include <numbers>

namespace playtest {
namespace {

using engine::CountOf;

bool HasBoard() {
    return Board::Exists() && Board::Instance()->m_fogMap;
}

Board& TheBoard() {
    if (!HasBoard())
        Fail("no board is loaded");
    return *Board::Instance();
}

Ref<Cell> RequireCell(Words& words) {
    const Vector2Int index = words.Pair();
    if (Ref<Cell> cell = TheBoard().GetCell(index.x, index.y))
        return cell;
    Fail("there is no cell {},{}", index.x, index.y);
}

Ref<Component_FogArea> FindArea(const std::string& group) {
    const auto id = ParseEnum<FogGroupID>(group);
    return id && HasBoard() ? TheBoard().m_fogMap->FogAreas[*id] : nullptr;
}

Ref<Component_FogArea> RequireArea(Words& words) {
    const std::string group = words.Text();
    if (Ref<Component_FogArea> area = FindArea(group))
        return area;
    Fail("there is no fog {}", group);
}

Vector2 OnScreen(Vector2 world) {
    const Vector2 point = CameraManager::Camera()->WorldToScreenPoint({world, 0});
    if (!Rect::FromMinMax(Vector2(0), engine::Screen::Size()).Contains(point))
        Fail("that place is off the screen");
    return point;
}

char SignOf(const Board& board, int x, int y) {
    const Ref<Cell> cell = board.GetCell(x, y);
    if (board.m_fogMap->FoggedAt(x, y))
        return '~';
    if (!cell)
        return ' ';
    if (cell->Dead())
        return cell->Occupied() ? 'X' : 'x';
    return cell->Occupied() ? 'O' : '.';
}

// Dead, living and empty cells are listed exactly, and occupants know their cells. Gives the first cell that breaks
// that, and how, or nothing where all agree.
std::string Disagreement(const Board& board) {
    for (const Ref<Cell>& cell : board.AllCells) {
        const auto listed = [&](const Board::CellList& list, bool expected, std::string_view name) -> std::string {
            const auto times = std::ranges::count(list, cell);
            const auto wanted = expected && !cell->Fogged() ? 1 : 0;
            return times == wanted ? "" : fmt::format("is in the {} cells {} times, not {}", name, times, wanted);
        };
        std::string how = listed(board.DeadCells, cell->Dead(), "dead");
        if (how.empty())
            how = listed(board.LivingCells, !cell->Dead(), "living");
        if (how.empty() && !cell->IsKeyhole)
            how = listed(board.EmptyLivingCells, cell->EmptyAndAlive(), "empty living");
        const Ref<DrawnObject>& occupant = cell->Occupant();
        if (how.empty() && occupant && !(occupant->m_metaCell && occupant->m_metaCell->Contain(cell)))
            how = fmt::format("holds a {} that {}", occupant->GetPrefabName(),
                              occupant->m_metaCell ? "stands on other cells" : "stands on none");
        if (!how.empty()) {
            return fmt::format("cell {},{} ({}{}{}) {}", cell->XIndex(), cell->YIndex(),
                               cell->Dead() ? "dead" : "alive", cell->Fogged() ? ", fogged" : "",
                               cell->Occupied() ? ", occupied" : "", how);
        }
    }
    return {};
}

const Target kCell("cell X,Y", "The middle of a cell of the board",
                   [](Words& words) { return OnScreen(Board::CellCenter(words.Pair())); });

const Target kFogSign("fog GROUP", "The sign of an area of fog",
                      [](Words& words) { return OnScreen(RequireArea(words)->m_drawnObject->Position2D()); });

const State
    kBoard("board",
           "The garden's board: level, cells, living, dead, free, fogAreas, mover, consistent, and the disagreement",
           [] {
               if (!HasBoard())
                   return Json();
               const Board& board = TheBoard();
               Json json = Json::Object();
               json.Set("level", board.GetLevelName());
               json.Set("cells", CountOf(board.AllCells));
               json.Set("living", CountOf(board.LivingCells));
               json.Set("dead", CountOf(board.DeadCells));
               json.Set("free", CountOf(board.EmptyLivingCells));
               json.Set("fogAreas", board.m_fogMap->FogAreas.Count());
               json.Set("mover", std::string(EnumName(MasterObjectMover::Instance().State)));
               const std::string disagreement = Disagreement(board);
               json.Set("consistent", disagreement.empty());
               json.Set("disagreement", disagreement);
               return json;
           });

const Query kCellState("cell[X,Y]", "A place on the board: exists, fog, dead, hp, meter, occupant",
                       [](const std::string& where) {
                           if (!HasBoard())
                               return Json();
                           const Vector2Int index = Words(where).Pair();
                           const Ref<Cell> cell = TheBoard().GetCell(index.x, index.y);
                           const auto death = cell ? cell->DeathComponent() : nullptr;
                           Json json = Json::Object();
                           json.Set("exists", static_cast<bool>(cell));
                           json.Set("fog", std::string(EnumName(TheBoard().m_fogMap->GetFogGroupId(index.x, index.y))));
                           json.Set("dead", cell && cell->Dead());
                           json.Set("hp", death ? death->TargetHP() : 0.0f);
                           json.Set("meter", death && death->isShowingInfoPopup());
                           json.Set("occupant", cell && cell->Occupied() ? cell->Occupant()->GetPrefabName() : "");
                           return json;
                       });

// Whether every label that the sign of an area shows lies wholly within the garden camera's view.
bool SignInView(const Component_FogArea& area) {
    if (!CameraManager::Instance())
        return false;
    const Rect view = CameraManager::Camera()->VisibleRect();
    return std::ranges::all_of(area.Object()->GetComponentsInChildren<engine::Text>(),
                               [&](const Ref<engine::Text>& text) {
                                   const Rect local = text->LocalRect();
                                   const SceneObject& object = *text->Object();
                                   return view.Contains(Vector2(object.TransformPoint(Vector3(local.Min(), 0)))) &&
                                          view.Contains(Vector2(object.TransformPoint(Vector3(local.Max(), 0))));
                               });
}

const Query kFog("fog[GROUP]",
                 "An area of fog: tiles, shown, ready, lifting, in_view (its sign's labels are wholly on "
                 "screen); null once it is gone",
                 [](const std::string& group) {
                     const Ref<Component_FogArea> area = FindArea(group);
                     if (!area)
                         return Json();
                     Json json = Json::Object();
                     json.Set("tiles", CountOf(area->Fog));
                     json.Set("shown", area->Object()->IsActiveInHierarchy());
                     json.Set("ready", area->m_fogGoal && area->m_fogGoal->m_completed);
                     json.Set("lifting", area->IsLifting());
                     json.Set("in_view", SignInView(*area));
                     return json;
                 });

// Whether a control of the HUD covers a rectangle of the garden somewhere: it is tried at points across it, as a tap
// would find what lies on top there.
Rect OnScreenRect(const engine::Camera& camera, const SceneObject& object, const Rect& local) {
    const Vector2 a(camera.WorldToScreenPoint(object.TransformPoint(Vector3(local.Min(), 0))));
    const Vector2 b(camera.WorldToScreenPoint(object.TransformPoint(Vector3(local.Max(), 0))));
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

bool UnderHud(const engine::Camera& camera, const SceneObject& object, const Rect& local) {
    const Rect rect = OnScreenRect(camera, object, local);
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 2; ++j) {
            const Ref<SceneObject> top =
                engine::EventSystem::Raycast(rect.Min() + rect.Size() * Vector2(i / 4.0f, j / 2.0f));
            if (top && top->GetComponentInParent<UIPanel_MainPanel>())
                return true;
        }
    }
    return false;
}

// Whether a part is drawn in the garden itself, or on a canvas that stands in it, as the bars over objects do.
bool InGarden(const Ref<SceneObject>& object) {
    const Ref<engine::Canvas> canvas = engine::Canvas::RootOf(object);
    return !canvas || canvas->mode == engine::Canvas::Mode::World;
}

// The labels and bars drawn in the garden that a control of the HUD covers: a label by its text, a bar by its name.
Json LabelsUnderHud() {
    std::vector<std::string> labels;
    const Ref<engine::Camera> camera = CameraManager::Instance() ? CameraManager::Camera() : engine::Camera::Main();
    if (!camera)
        return Json(labels);
    for (const Ref<engine::Text>& text : engine::World::FindComponents<engine::Text>()) {
        if (text->IsEnabled() && !text->GetText().empty() && InGarden(text->Object()) &&
            UnderHud(*camera, *text->Object(), text->LocalRect()))
            labels.push_back(text->GetText());
    }
    for (const Ref<engine::Slider>& bar : engine::World::FindComponents<engine::Slider>()) {
        const Ref<engine::Graphic> shown = bar->Object()->GetComponent<engine::Graphic>();
        if (shown && shown->IsEnabled() && InGarden(bar->Object()) &&
            UnderHud(*camera, *bar->Object(), shown->LocalRect()))
            labels.push_back(bar->Object()->Name());
    }
    return Json(labels);
}

// The labels drawn in the garden, by their texts, that a toast on the screen lies over.
Json LabelsUnderToasts() {
    std::vector<std::string> labels;
    const Ref<engine::Camera> camera = CameraManager::Instance() ? CameraManager::Camera() : engine::Camera::Main();
    const Ref<SceneObject> layer = UISystem::Instance().ugui_mostTopTran();
    if (!camera || !layer)
        return Json(labels);
    std::vector<Rect> toasts;
    for (const Ref<SceneObject>& toast : layer->Children()) {
        if (toast->IsActive() && toast->Name() == "FloatingTextPro_InfoNormal_Tip")
            if (const Ref<engine::Image> back = toast->GetComponentInChildren<engine::Image>())
                toasts.push_back(back->GetRectTransform()->ScreenRect());
    }
    for (const Ref<engine::Text>& text : engine::World::FindComponents<engine::Text>()) {
        if (!text->IsEnabled() || text->GetText().empty() || !InGarden(text->Object()))
            continue;
        const Rect shown = OnScreenRect(*camera, *text->Object(), text->LocalRect());
        if (std::ranges::any_of(toasts, [&](const Rect& toast) { return toast.Overlaps(shown); }))
            labels.push_back(text->GetText());
    }
    return Json(labels);
}

const State kLabelsUnderToasts("labels_under_toasts",
                               "The garden's labels, by their texts, that a toast on the screen lies over",
                               LabelsUnderToasts);

const State
    kLabelsUnderHud("labels_under_hud",
                    "The garden's labels (by their texts) and bars (by their names) that a control of the HUD covers",
                    LabelsUnderHud);

// Whether an object of the garden shows whole on the screen, with no control of the HUD over any part of it.
Json InSight(const std::string& path) {
    const Objects found = FindControls(path);
    const Ref<engine::Camera> camera = CameraManager::Instance() ? CameraManager::Camera() : engine::Camera::Main();
    if (found.empty() || !camera)
        return Json();
    const Rect screen = Rect::FromMinMax(Vector2(0), engine::Screen::Size());
    const auto shows = [&](const Ref<engine::Renderer>& part) {
        const Rect local = part->LocalRect();
        const SceneObject& object = *part->Object();
        return screen.Contains(Vector2(camera->WorldToScreenPoint(object.TransformPoint(Vector3(local.Min(), 0))))) &&
               screen.Contains(Vector2(camera->WorldToScreenPoint(object.TransformPoint(Vector3(local.Max(), 0))))) &&
               !UnderHud(*camera, object, local);
    };
    std::vector<Ref<engine::Renderer>> parts;
    for (const Ref<engine::Renderer>& part : found.back()->GetComponentsInChildren<engine::Renderer>()) {
        if (part->IsActiveAndEnabled() && InGarden(part->Object()))
            parts.push_back(part);
    }
    return Json(!parts.empty() && std::ranges::all_of(parts, shows));
}

// Whether a bar over a board object, such as a sleeping elf's over its house, with its header and buttons, lies over
// any part of an object of the garden.
Json UnderABar(const std::string& path) {
    const Objects found = FindControls(path);
    const Ref<engine::Camera> camera = CameraManager::Instance() ? CameraManager::Camera() : engine::Camera::Main();
    if (found.empty() || !camera)
        return Json();
    std::vector<Rect> bars;
    for (const Ref<engine::Slider>& bar : engine::World::FindComponents<engine::Slider>()) {
        if (!bar->Object()->IsActiveInHierarchy() || !InGarden(bar->Object()))
            continue;
        for (const Ref<engine::Graphic>& part : bar->Object()->GetComponentsInChildren<engine::Graphic>()) {
            if (part->IsActiveAndEnabled())
                bars.push_back(OnScreenRect(*camera, *part->Object(), part->LocalRect()));
        }
    }
    for (const Ref<engine::Renderer>& part : found.back()->GetComponentsInChildren<engine::Renderer>()) {
        if (!part->IsActiveAndEnabled() || !InGarden(part->Object()))
            continue;
        const Rect shown = OnScreenRect(*camera, *part->Object(), part->LocalRect());
        if (std::ranges::any_of(bars, [&](const Rect& bar) { return bar.Overlaps(shown); }))
            return Json(true);
    }
    return Json(false);
}

// The cells of the board that the tap area of an object of the garden lies over, in part or whole, so that a tap there
// could reach that object in place of the cell: it is tried at points across each of its enabled tap areas.
Json CellsUnderTapArea(const std::string& path) {
    const Objects found = FindControls(path);
    if (found.empty() || !HasBoard())
        return Json();
    std::vector<Vector2Int> cells;
    for (const Ref<engine::Collider>& area : found.back()->GetComponentsInChildren<engine::Collider>()) {
        if (!area->IsActiveAndEnabled())
            continue;
        const Bounds bounds = area->WorldBounds();
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const Vector2 point(glm::mix(bounds.Min().x, bounds.Max().x, float(i) / kSteps),
                                    glm::mix(bounds.Min().y, bounds.Max().y, float(j) / kSteps));
                const Ref<Cell> cell = area->Contains(point) ? TheBoard().GetCell(point.x, point.y) : nullptr;
                if (cell && std::ranges::find(cells, cell->Index()) == cells.end())
                    cells.push_back(cell->Index());
            }
        }
    }
    Json json = Json::Array();
    for (const Vector2Int& cell : cells)
        json.Add(Json(fmt::format("{},{}", cell.x, cell.y)));
    return json;
}

const Query kCellsUnderTapArea("cells_under_tap_area[OBJECT]",
                               "The cells of the board, as X,Y, that the tap area of an object of the garden, such as "
                               "the trader's skyboat, lies over in part or whole; null unless it is active",
                               CellsUnderTapArea);

const Query kUnderABar("under_a_bar[OBJECT]",
                       "Whether a bar over a board object, such as a sleeping elf's over its house, lies over part of "
                       "that object of the garden",
                       UnderABar);

const Query kInSight("in_sight[OBJECT]",
                     "Whether that object of the garden, such as the message bottle, shows whole on the screen with no "
                     "control of the HUD over it",
                     InSight);

const State kCamera("camera", "The garden's camera: x, y, zoom, state, and the view's left, right, bottom and top", [] {
    if (!CameraManager::Instance())
        return Json();
    const Rect view = CameraManager::Camera()->VisibleRect();
    Json json = Json::Object();
    json.Set("state", std::string(EnumName(CameraManager::Instance()->CurrentState())));
    for (const auto& [name, value] : {std::pair("x", CameraManager::X()),
                                      {"y", CameraManager::Y()},
                                      {"zoom", CameraManager::Zoom()},
                                      {"left", view.x},
                                      {"right", view.XMax()},
                                      {"bottom", view.y},
                                      {"top", view.YMax()}})
        json.Set(name, engine::RoundHalfAway(value, 2));
    return json;
});

const Command kPrintBoard("print-board", "Prints the board: . living, O occupied, x and X the same but dead, ~ fog",
                          [](Driver&, Words&) {
                              const Board& board = TheBoard();
                              for (int row = board.m_heightInCells - 1; row >= 0; --row) {
                                  std::string signs;
                                  for (int column = 0; column < board.m_widthInCells; ++column)
                                      signs += SignOf(board, board.xCellOffset + column, board.yCellOffset + row);
                                  fmt::print("{:3} {}\n", board.yCellOffset + row, signs);
                              }
                          });

// A spot that a drag can start from to move the view: no control lies under it, nor a board object, which the press
// would take in hand. Bare ground is what a player looks for first; the fog and the clouds move the view as well.
bool MovesTheView(Vector2 point, bool bareOnly) {
    return !engine::EventSystem::Raycast(point) && !Globals::GetObjectUnderScreenPoint(point.x, point.y) &&
           !(bareOnly && Globals::GetSceneObjectUnderScreenPoint(point.x, point.y));
}

// Where a stroke of `way` can start, so that it begins and ends on the screen.
std::optional<Vector2> StartOfStroke(Vector2 way) {
    const Vector2 screen = engine::Screen::Size();
    const Rect starts =
        Rect::FromMinMax(glm::max(Vector2(40), Vector2(40) - way), glm::min(screen - 40.0f, screen - 40.0f - way));
    for (const bool bareOnly : {true, false}) {
        for (float y = starts.y; y <= starts.YMax(); y += 30) {
            for (float x = starts.x; x <= starts.XMax(); x += 30) {
                if (MovesTheView({x, y}, bareOnly))
                    return Vector2(x, y);
            }
        }
    }
    return std::nullopt;
}

// Where a target is on the screen, or would be, since a cell or an object may lie beyond the edge.
Vector2 WhereIs(Words words) {
    if (words.Accept("cell"))
        return CameraManager::Camera()->WorldToScreenPoint({Board::CellCenter(words.Pair()), 0});
    if (words.Accept("fog"))
        return CameraManager::Camera()->WorldToScreenPoint({RequireArea(words)->m_drawnObject->Position2D(), 0});
    if (const Target* target = Target::Find(words.PeekKeyword())) {
        words.Text();
        return target->function(words);
    }
    // A thing of the garden that is no board object, such as the fountain off the shore, by its name.
    const std::string path = words.Text();
    const Objects found = FindControls(path);
    if (found.size() != 1 || found.front()->GetComponent<engine::RectTransform>())
        Fail("pan to a cell, a piece, a living object or one thing of the garden by name, not \"{}\"", path);
    return CameraManager::Camera()->WorldToScreenPoint(found.front()->Position());
}

// Drags the view, as a player does who looks for something, in strokes of at most a third of the screen, until the
// place that `where` gives is near the middle. Where nothing on the screen serves to start a whole stroke, as when the
// place lies out among the clouds, the strokes are shorter.
void Pan(Driver& driver, const std::function<Vector2()>& where) {
    const Vector2 screen = engine::Screen::Size();
    for (int strokes = 0; strokes < 16; ++strokes) {
        Vector2 way = engine::ClampLength(screen / 2.0f - where(), screen.y / 3);
        if (engine::Length(way) < screen.y / 8)
            return;
        std::optional<Vector2> from = StartOfStroke(way);
        while (!from && engine::Length(way) > screen.y / 16) {
            way /= 2.0f;
            from = StartOfStroke(way);
        }
        if (!from)
            Fail("no ground, fog or cloud to drag the view by");
        const Vector2 before = where();
        driver.Drag(*from, *from + way, 0.3);
        driver.RunFrames(10);
        // At the edge of the land the view goes no further, and a place that is in sight by then will do.
        if (engine::Distance(before, where()) < 4 && Rect::FromMinMax(Vector2(60), screen - 60.0f).Contains(where()))
            return;
    }
    Fail("the view does not come to that place");
}

const Command kPan("pan TARGET",
                   "Drags the garden's view, from free ground, until a cell, a board object or a thing of the garden "
                   "named as a control is near the middle",
                   [](Driver& driver, Words& words) {
                       Pan(driver, [&] { return WhereIs(words); });
                       while (!words.AtEnd())
                           words.Text();
                   });

// Those of a kind that a player can take in hand: alive, on living land and out of the fog, oldest first.
DrawnObjects InHand(const std::string& name) {
    const DrawnObjects* objects = DrawnObject::GetDefObject(name);
    DrawnObjects found;
    if (objects)
        std::ranges::copy_if(*objects, std::back_inserter(found), [](const Ref<DrawnObject>& obj) {
            return obj && obj->Idle() && !obj->Dead() && !obj->InFog();
        });
    return found;
}

Vector2 OnScreen(const Ref<DrawnObject>& obj) {
    return CameraManager::Camera()->WorldToScreenPoint(obj->RootPosition());
}

// Whether a creature shows within `radius` of a point, where one that walks on could come under the finger before the
// game takes hold.
bool CreatureNear(Vector2 point, float radius) {
    for (int step = 0; step < 8; ++step) {
        const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 4;
        const Vector2 near = point + Vector2(std::cos(angle), std::sin(angle)) * radius;
        const Ref<DrawnObject> under = Globals::GetObjectUnderScreenPoint(near.x, near.y);
        if (under && under->IsAMonster())
            return true;
    }
    return false;
}

// Where a player takes hold of an object: at its foot, or, where something else lies over that, such as a neighbour or
// the button that stands over a house, the nearest point of it that shows, within a cell's width. Null where nothing of
// it shows. A tutorial's mask lies over the whole screen, and lets through what it points at. A player who is to drag
// it takes hold where no elf is passing, as one would pick up the elf instead.
std::optional<Vector2> GrabPoint(const Ref<DrawnObject>& obj, bool clearOfCreatures = false) {
    const Vector2 foot = OnScreen(obj);
    const engine::Camera& camera = *CameraManager::Camera();
    const float cell = engine::Distance(Vector2(camera.WorldToScreenPoint({Board::CellCenter({1, 0}), 0})),
                                        Vector2(camera.WorldToScreenPoint({Board::CellCenter({0, 0}), 0})));
    std::vector<Vector2> points;
    for (int y = -4; y <= 4; ++y) {
        for (int x = -4; x <= 4; ++x)
            points.push_back(foot + Vector2(x, y) * (cell / 8));
    }
    std::ranges::stable_sort(points, {}, [&](Vector2 point) { return engine::Distance(point, foot); });
    for (const Vector2& point : points) {
        const Ref<SceneObject> control = engine::EventSystem::Raycast(point);
        if (!(control && InGarden(control)) && Globals::GetObjectUnderScreenPoint(point.x, point.y) == obj &&
            !(clearOfCreatures && CreatureNear(point, cell / 4)))
            return point;
    }
    return std::nullopt;
}

bool IsOnScreen(Vector2 point) {
    return Rect::FromMinMax(Vector2(60), engine::Screen::Size() - 60.0f).Contains(point);
}

// A player who clears the garden of something: each one that is alive and out of the fog when this starts is looked
// for and tapped, if it is still there. A panel that opens meanwhile, such as the guides' talk of what the taps woke,
// ends the round, as it would stop the player.
const Command kTapEach("tap-each NAME",
                       "Pans to each living object of a kind, out of the fog, and taps it where it shows, until a "
                       "panel opens",
                       [](Driver& driver, Words& words) {
                           for (const Ref<DrawnObject>& obj : InHand(words.Text())) {
                               if (UISystem::Instance().HasUIShow())
                                   break;
                               if (!obj || obj->IsDying() || obj->Dead() || obj->InFog())
                                   continue;
                               Pan(driver, [&] { return OnScreen(obj); });
                               // One that is hidden whole, as under another's button, cannot be tapped.
                               if (const std::optional<Vector2> point = GrabPoint(obj)) {
                                   driver.Tap(*point);
                                   driver.RunFor(1);
                               }
                           }
                       });

// The way that a drag comes to rest: until nothing of that kind swoops to a cell.
void WaitUntilLanded(Driver& driver, const std::string& name) {
    const auto landed = [&] {
        return std::ranges::none_of(InHand(name),
                                    [](const auto& obj) { return obj->State() == MatchStateID::SwoopingToCell; });
    };
    if (!driver.RunUntil(landed, 5))
        Fail("{} did not come to rest", name);
    driver.RunFor(0.5);
}

// The cells on the four sides of an object of one cell.
std::vector<Ref<Cell>> CellsBeside(const DrawnObject& obj) {
    const int x = obj.m_metaCell->m_xCellIndexLowerLeft;
    const int y = obj.m_metaCell->m_yCellIndexLowerLeft;
    std::vector<Ref<Cell>> cells;
    for (const Vector2Int& step : {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)}) {
        if (Ref<Cell> cell = TheBoard().GetCell(x + step.x, y + step.y); cell && !cell->Fogged())
            cells.push_back(std::move(cell));
    }
    return cells;
}

Ref<Cell> FreeCellBeside(const DrawnObject& obj) {
    for (const Ref<Cell>& cell : CellsBeside(obj)) {
        if (cell->EmptyAndAlive())
            return cell;
    }
    return nullptr;
}

// One of the same kind on a living cell beside it.
Ref<DrawnObject> LikeBeside(const DrawnObject& obj) {
    for (const Ref<Cell>& cell : CellsBeside(obj)) {
        const Ref<DrawnObject>& occupant = cell->Occupant();
        if (occupant && !cell->Dead() && occupant->GetPrefabName() == obj.GetPrefabName())
            return occupant;
    }
    return nullptr;
}

// A player who gathers three of a kind: one is set beside the oldest, and the next dropped on it, so that they merge.
// The view is dragged to each pair first.
const Command kGather(
    "gather NAME", "Sets a living object beside another of its kind, and drops a third on them, so that they merge",
    [](Driver& driver, Words& words) {
        const std::string name = words.Text();
        const DrawnObjects those = InHand(name);
        if (those.size() < 3)
            Fail("only {} {} can be taken in hand", those.size(), name);
        const auto paired =
            std::ranges::find_if(those, [](const auto& obj) { return static_cast<bool>(LikeBeside(*obj)); });
        const auto roomy =
            std::ranges::find_if(those, [](const auto& obj) { return static_cast<bool>(FreeCellBeside(*obj)); });
        if (paired == those.end() && roomy == those.end())
            Fail("there is no room beside any {}", name);
        const Ref<DrawnObject> keeper = paired != those.end() ? *paired : *roomy;
        // The nearest of the others, that the drag is short.
        const auto nearest = [&](const DrawnObjects& from) {
            Ref<DrawnObject> best;
            for (const Ref<DrawnObject>& obj : from) {
                if (obj == keeper || obj == LikeBeside(*keeper))
                    continue;
                const auto distance = [&](const Ref<DrawnObject>& other) {
                    return engine::Distance(Vector2(other->RootPosition()), Vector2(keeper->RootPosition()));
                };
                if (!best || distance(obj) < distance(best))
                    best = obj;
            }
            if (!best)
                Fail("no other {} is at hand", name);
            return best;
        };
        const auto dragInView = [&](const Ref<DrawnObject>& moved, const std::function<Vector2()>& to) {
            Pan(driver, [&] { return (OnScreen(moved) + to()) / 2.0f; });
            if (!IsOnScreen(OnScreen(moved)) || !IsOnScreen(to()))
                Fail("the {} are too far apart to drag one to the other", name);
            // An elf that walks over it is waited for.
            std::optional<Vector2> grab = GrabPoint(moved, true);
            for (int wait = 0; !grab && wait < 20 && GrabPoint(moved); ++wait) {
                driver.RunFor(0.25);
                grab = GrabPoint(moved, true);
            }
            if (!grab)
                Fail("no part of the {} shows to take hold of", name);
            driver.Drag(*grab, to(), 0.3);
            WaitUntilLanded(driver, name);
        };
        if (!LikeBeside(*keeper)) {
            const Ref<Cell> beside = FreeCellBeside(*keeper);
            dragInView(nearest(those), [&] {
                return Vector2(CameraManager::Camera()->WorldToScreenPoint({Board::CellCenter(beside->Index()), 0}));
            });
        }
        if (!keeper || !keeper->Idle())
            return driver.RunFor(2);
        dragInView(nearest(InHand(name)), [&] { return OnScreen(keeper); });
        driver.RunFor(2);
    });

const Arrangement kLook("look X,Y [ZOOM]", "Puts the garden's camera over a cell", [](Driver& driver, Words& words) {
    const Vector2 point = Board::CellCenter(words.Pair());
    if (!words.AtEnd())
        CameraManager::SetZoom(static_cast<float>(words.Number()));
    CameraManager::Instance()->CenterAt(point.x, point.y);
    driver.RunFrames(2);
});

const Arrangement kOverview("overview", "Takes the garden's camera as far out as it must go to see the whole board",
                            [](Driver& driver, Words&) {
                                std::vector<Vector2> centres;
                                for (const Ref<Cell>& cell : Board::Instance()->AllCells)
                                    centres.push_back(cell->Center());
                                const Rect whole = engine::RectAround(centres);
                                const float aspect = engine::Screen::Size().x / engine::Screen::Size().y;
                                // An upright window's view is already widened by the share that it shows beyond its
                                // size.
                                const Ref<engine::Camera> camera = CameraManager::Camera();
                                const float widened = camera->HalfHeight() / camera->orthographicSize;
                                CameraManager::SetZoom(0.55f * std::max(whole.height, whole.width / aspect) / widened);
                                CameraManager::Instance()->CenterAt(whole.Center().x, whole.Center().y);
                                driver.RunFrames(2);
                            });

const Arrangement kDeaden("deaden LEVEL X,Y...", "Kills living cells, to that dead level",
                          [](Driver& driver, Words& words) {
                              const int level = words.Int();
                              do {
                                  RequireCell(words)->MakeDead(level);
                              } while (!words.AtEnd());
                              driver.RunFrames(1);
                          });

// A share a frame: every cell that comes back to life looks for what stands over it, so a whole garden's dead land in
// one frame would make it far longer than any that a player meets, who heals a few cells at a time.
const Arrangement kHeal("heal", "Heals all dead land that is clear of fog", [](Driver& driver, Words&) {
    constexpr size_t kCellsPerFrame = 16;
    const std::vector<Ref<Cell>> dead(TheBoard().DeadCells.begin(), TheBoard().DeadCells.end());
    for (size_t first = 0; first < dead.size(); first += kCellsPerFrame) {
        if (first > 0)
            driver.RunFrames(1);
        for (size_t i = first; i < std::min(first + kCellsPerFrame, dead.size()); ++i)
            dead[i]->TryInstantHeal();
    }
    driver.RunFrames(2);
});

const Arrangement kFogGoal("fog-goal GROUP DONE NEEDED", "Gives an area of fog a goal of elf power with that progress",
                           [](Driver& driver, Words& words) {
                               const Ref<Component_FogArea> area = RequireArea(words);
                               const auto goal = MakeShared<Goal>();
                               goal->GoalType = GameActionTypeID::DragonPower;
                               goal->TimesDoneSoFar = words.Int();
                               goal->TimesToComplete = words.Int();
                               goal->m_completed = goal->TimesDoneSoFar >= goal->TimesToComplete;
                               goal->m_locKey_text = "Goal/Fog";
                               goal->m_countLabelText =
                                   fmt::format("{}/{}", goal->TimesDoneSoFar, goal->TimesToComplete);
                               area->m_fogGoal = goal;
                               area->UpdateCountText();
                               area->GoalComplete();
                               area->EnableFogAreaVisibility();
                               driver.RunFrames(1);
                           });

const Arrangement kUnfog("unfog GROUP...", "Lifts areas of fog whatever their goals, and waits until they are gone",
                         [](Driver& driver, Words& words) {
                             std::vector<Ref<Component_FogArea>> areas;
                             do {
                                 areas.push_back(RequireArea(words));
                                 areas.back()->DEBUG_UnfogInstantly();
                             } while (!words.AtEnd());
                             if (!driver.RunUntil([&] { return std::erase(areas, nullptr), areas.empty(); }, 120))
                                 Fail("the fog did not lift");
                         });

} // namespace
} // namespace playtest
