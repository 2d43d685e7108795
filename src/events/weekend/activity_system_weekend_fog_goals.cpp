// The weekend map's fog areas open by goals of their own: the signs over each area, which show the items it asks for,
// pull those items off the board into themselves, and lift the fog once all are given, area after area in their order.

#include "data/definitions/match_object_definition.h"
#include "engine/async/wait.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/values/random.h"
#include "events/weekend/activity_system_weekend.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/camera/scene_info_service.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "progress/goals/goal_manager.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace {

using engine::Tweens;

constexpr auto kMarkerTemplate = "UI_WeekendFogAreaGoal";
constexpr float kMarkerScale = 0.005f; // the sign's canvas pixels to world units
// Signs over an area of a single cover object stand this far apart, in world units.
constexpr float kLoneCoverSpacing = 1.1f;
// Laid on the fog covers of the areas whose signs are shown, which sets them apart from the areas
// whose turn has not come.
const Color kTintOfAreaToOpen{1, 0.6f, 0.6f, 1};

// The name is also the key under which given counts are stored, so a group that is renamed no
// longer finds what was given to it before.
std::string NameOf(FogGroupID group) {
    return std::string(EnumName(group));
}

// A board object that may fly into a sign: alive, on the board and in the open.
bool CanBeGiven(const Ref<DrawnObject>& object) {
    return object && object->Root() && !object->IsIcon && !object->Dead() && !object->InFog();
}

// Null means that the item has no definition or that no list is kept for it; callers treat both as
// nothing on the board. The pointer leads into the shared DrawnObjectLists, so its contents change
// as the board does.
const DrawnObjects* LiveListOf(const std::string& item) {
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(item, definition) || !definition)
        return nullptr;
    const DrawnObjects* list = DrawnObject::DrawnObjectLists.Find(definition);
    return list;
}

// The points of a Catmull-Rom curve through `corners`, ten a segment, so that the flight follows it exactly.
std::vector<Vector3> CatmullRomPath(const std::vector<Vector3>& corners) {
    constexpr int kSamplesPerSegment = 10;
    const int last = static_cast<int>(corners.size()) - 1;
    // Clamping repeats the end corners as their own neighbours, because a Catmull-Rom segment
    // needs a point on either side. For the first segment corner(-1) is corner(0), and for the
    // last one corner(last + 1) is corner(last).
    const auto corner = [&](int i) { return corners[std::clamp(i, 0, last)]; };
    std::vector<Vector3> points;
    for (int i = 0; i < last; ++i) {
        // Steps start at 1, so the first corner, where the object already stands, is left out.
        // Three corners make two segments and 20 points, the last of them exactly on the final
        // corner.
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSegment;
            points.push_back(glm::catmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2), t));
        }
    }
    return points;
}

// Once an object has arrived, or its flight was cut short: either way the routine that sent it hears of it, once.
struct Flight {
    bool done = false;
};

} // namespace

// --- What the goals ask and what stands on the board ---

std::vector<FogGroupID> ActivitySystem_Weekend::GetFogGroupIDsInSameGroup(FogGroupID fogGroupID) const {
    return Config_WeekendFogGoal.GetFogGroupsInSameGroup(fogGroupID);
}

// Picks the area whose turn it is: among the areas passed in, the one that is not premium and
// whose name sorts first. The order rests on the enum names alone, so renaming a group can change
// which area comes next.
FogGroupID ActivitySystem_Weekend::GetNextShowFogGroupID(const std::vector<Ref<Component_FogArea>>& fogAreas) const {
    std::vector<std::string> names;
    for (const Ref<Component_FogArea>& area : fogAreas) {
        if (area && !area->IsAnyPremiumType())
            names.push_back(NameOf(area->m_fogGroup));
    }
    // By the length of the name first, so that "Key_Z" comes before "Key_AA".
    std::ranges::sort(names, [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    // With no area left, or only premium ones, the answer is NONE, as it is if the name does not
    // parse back into the enum.
    return names.empty() ? FogGroupID::NONE : engine::ParseEnum<FogGroupID>(names.front()).value_or(FogGroupID::NONE);
}

// Pairs what was given with what is asked, item by item, in the order of the config. No value
// means that the event is not playing or the area has no goal, which callers must keep apart from
// a goal with nothing given yet.
std::optional<FogAreaProgress> ActivitySystem_Weekend::GetFogAreaProgress(FogGroupID fogGroupID) const {
    const WeekendFogGoalConfig* goal = Config_WeekendFogGoal.weekendFogGoalDict.Find(fogGroupID);
    if (!IsPlaying() || !goal)
        return std::nullopt;
    FogAreaProgress progress;
    for (const RewardPack& need : goal->needItems.Rewards) {
        const int given = Data_WeekendFogGoal.GetFogAreaGiveCount(NameOf(fogGroupID), need.Name());
        progress.Set(need.Name(), {given, need.Num});
    }
    return progress;
}

// Lists only what is still missing. An item asked 3 times and given once appears with 2, and one
// given 3 times is left out, so a finished area yields an empty map while an area without a goal
// yields no value. Unlike GetFogAreaProgress, this does not ask whether the event is playing.
std::optional<engine::OrderedMap<std::string, int>>
ActivitySystem_Weekend::GetFogAreaNeedCount(FogGroupID fogGroupID) const {
    const WeekendFogGoalConfig* goal = Config_WeekendFogGoal.weekendFogGoalDict.Find(fogGroupID);
    if (!goal)
        return std::nullopt;
    engine::OrderedMap<std::string, int> needs;
    for (const RewardPack& need : goal->needItems.Rewards) {
        const int left = need.Num - Data_WeekendFogGoal.GetFogAreaGiveCount(NameOf(fogGroupID), need.Name());
        if (left >= 1)
            needs.TryAdd(need.Name(), left);
    }
    return needs;
}

// The plain difference for one item, taken from the first row that names it. It is not clamped, so
// it would fall below zero if more was given than asked. An unknown area or item gives 0.
int ActivitySystem_Weekend::GetFogAreaNeedCount(FogGroupID fogGroupID, const std::string& item) const {
    const WeekendFogGoalConfig* goal = Config_WeekendFogGoal.weekendFogGoalDict.Find(fogGroupID);
    if (!goal)
        return 0;
    for (const RewardPack& need : goal->needItems.Rewards) {
        if (need.Name() == item)
            return need.Num - Data_WeekendFogGoal.GetFogAreaGiveCount(NameOf(fogGroupID), item);
    }
    return 0;
}

int ActivitySystem_Weekend::GetDrawnObjectCount(const std::string& item) {
    const DrawnObjects* list = LiveListOf(item);
    return list ? static_cast<int>(std::ranges::count_if(*list, CanBeGiven)) : 0;
}

// One item that is still short and has at least one object free to fly is enough. With no progress
// to read, as when the event is not playing, nothing can be given.
bool ActivitySystem_Weekend::CanGiveFogAreaItem(FogGroupID fogGroupID) const {
    const std::optional<FogAreaProgress> progress = GetFogAreaProgress(fogGroupID);
    if (!progress)
        return false;
    for (const auto& [item, counts] : *progress) {
        if (counts.given < counts.needed && GetDrawnObjectCount(item) > 0)
            return true;
    }
    return false;
}

// --- Where the signs stand ---

std::vector<Vector3> ActivitySystem_Weekend::GetFogTipPosition(const Component_FogArea& fogArea, int count) {
    std::vector<Vector3> covers;
    for (const Ref<DrawnObject>& tile : fogArea.Fog) {
        if (tile && tile->Root())
            covers.push_back(tile->Root()->Position());
    }
    // The covers are joined from left to right into one line, on which the signs are then spread.
    // Without the sort the line would follow the order of the Fog list and could double back on
    // itself.
    std::ranges::sort(covers, {}, [](const Vector3& at) { return at.x; });
    if (count <= 0 || covers.empty())
        return covers;
    if (covers.size() == 1) {
        // A single cover still carries a sign for each item: side by side, centred on it.
        std::vector<Vector3> row;
        // The offsets are symmetric about the cover: two signs stand at -0.55 and +0.55, three at
        // -1.1, 0 and +1.1.
        for (int i = 0; i < count; ++i)
            row.push_back(covers.front() + Vector3((i - (count - 1) / 2.0f) * kLoneCoverSpacing, 0, 0));
        return row;
    }
    // Holds the distance along the line from the first cover to each cover. For covers at x = 0, 1
    // and 3 on one height it is 0, 1, 3.
    std::vector<float> lengthAt{0};
    for (std::size_t i = 1; i < covers.size(); ++i)
        lengthAt.push_back(lengthAt.back() + glm::distance(covers[i - 1], covers[i]));
    const float total = lengthAt.back();
    std::vector<Vector3> spread;
    std::size_t segment = 1;
    for (int i = 1; i <= count; ++i) {
        // Divides the line into count + 1 equal parts and puts a sign at each inner mark, so none
        // stands on the very ends. With covers at x = 0, 1 and 3 and two signs, the targets are 1
        // and 2: the first falls on the middle cover, the second halfway along the last segment,
        // at x = 2.
        const float target = total / static_cast<float>(count + 1) * static_cast<float>(i);
        // Targets only grow, so the search goes on from the segment of the previous sign. It stops
        // at the last segment, which keeps both indexes below in range even if rounding pushes a
        // target past the end.
        while (segment < covers.size() - 1 && lengthAt[segment] < target)
            ++segment;
        const float span = lengthAt[segment] - lengthAt[segment - 1];
        // Covers that share a position make a segment of no length, where the division would fail;
        // the sign then takes the start of that segment.
        const float t = span > 0 ? std::clamp((target - lengthAt[segment - 1]) / span, 0.0f, 1.0f) : 0.0f;
        spread.push_back(glm::mix(covers[segment - 1], covers[segment], t));
    }
    return spread;
}

// --- The signs ---

std::vector<Ref<Component_FogArea>> ActivitySystem_Weekend::FogAreasOnTheBoard() const {
    std::vector<Ref<Component_FogArea>> areas;
    const Ref<Board> board = Board::Instance();
    if (!board || !board->m_fogMap)
        return areas;
    for (const auto& [group, area] : board->m_fogMap->FogAreas) {
        if (area)
            areas.push_back(area);
    }
    return areas;
}

// Makes signs for each area that has a goal and is not premium, including those whose turn has not
// come; these are created hidden, and RefreshWeekendFogAreaGoalsProgress shows them later. The
// calls to MakeFogAreaGoal are not awaited, so signs may still be loading when this returns.
void ActivitySystem_Weekend::CreateFogAreaGoal(const FogMap& fogMap) {
    const Ref<SceneUIController> sceneUi = SceneInfoService::Get<SceneUIController>();
    if (!IsPlaying() || remoteAssetState != RemoteAssetState::Ready || !sceneUi)
        return;
    std::vector<Ref<Component_FogArea>> areas;
    for (const auto& [group, area] : fogMap.FogAreas) {
        if (area)
            areas.push_back(area);
    }
    const std::vector<FogGroupID> shown = GetFogGroupIDsInSameGroup(GetNextShowFogGroupID(areas));
    // Must exist before a sign finishes loading, because MakeFogAreaGoal destroys a sign that
    // finds no cache to enter.
    if (!_cachedFogAreaGoals)
        _cachedFogAreaGoals.emplace();
    for (const Ref<Component_FogArea>& area : areas) {
        if (area->IsAnyPremiumType())
            continue;
        // An area without a goal of its own gets no signs; the areas after it still do.
        const std::optional<FogAreaProgress> progress = GetFogAreaProgress(area->m_fogGroup);
        if (!progress)
            continue;
        const std::vector<std::string> items = progress->Keys();
        const std::vector<Vector3> positions = GetFogTipPosition(*area, static_cast<int>(items.size()));
        const bool visible = std::ranges::find(shown, area->m_fogGroup) != shown.end();
        for (std::size_t i = 0; i < items.size() && i < positions.size(); ++i)
            MakeFogAreaGoal(area, items[i], positions[i], visible);
    }
}

// Takes its arguments by value because it runs on after the caller's loop has moved to another
// item; references to the caller's locals could dangle once it is suspended.
Task<> ActivitySystem_Weekend::MakeFogAreaGoal(Ref<Component_FogArea> fogArea, std::string item, Vector3 position,
                                               bool shown) {
    const Ref<SceneUIController> sceneUi = SceneInfoService::Get<SceneUIController>();
    const Ref<SceneObject> sign = co_await PrefabDB::InstantiatePrefabAsync(kMarkerTemplate, sceneUi->Object());
    if (!sign)
        co_return;
    const Ref<UI_WeekendFogAreaGoal> marker = sign->GetComponent<UI_WeekendFogAreaGoal>();
    // The player may have left the map, the area may have gone or the cache may have been reset
    // while the prefab loaded. So the state is checked anew after the wait, and a sign that no
    // longer has a place is destroyed instead of being left unowned in the scene.
    if (!Game::InAnEventArea() || !SceneInfoService::Get<SceneUIController>() || !fogArea || !marker ||
        !_cachedFogAreaGoals) {
        Destroy(sign);
        co_return;
    }
    // Only x and y come from the computed spot; the depth is that of the area itself.
    sign->SetPosition({position.x, position.y, fogArea->Object()->Position().z});
    sign->SetLocalScale(Vector3(kMarkerScale));
    marker->Init(fogArea, item);
    _cachedFogAreaGoals->GetOrAdd(fogArea->m_fogGroup).Set(item, marker);
    sign->SetActive(shown);
    // The signs say what the area asks, where its padlock would stand over their Give.
    fogArea->ShowLock(!shown);
}

// Works out anew which areas are due from those now on the board, then switches signs and padlocks
// to match. It is called when fog lifts on the event's map and after each round of giving, and can
// be repeated without harm, since it sets states outright and adds nothing up.
void ActivitySystem_Weekend::RefreshWeekendFogAreaGoalsProgress() {
    if (!IsPlaying() || !Game::InAnEventArea() || !_cachedFogAreaGoals || _cachedFogAreaGoals->empty())
        return;
    const std::vector<FogGroupID> shown = GetFogGroupIDsInSameGroup(GetNextShowFogGroupID(FogAreasOnTheBoard()));
    for (const auto& [group, markers] : *_cachedFogAreaGoals) {
        const bool visible = std::ranges::find(shown, group) != shown.end();
        for (const auto& [item, marker] : markers) {
            if (!marker)
                continue;
            marker->Object()->SetActive(visible);
            if (marker->FogArea())
                marker->FogArea()->ShowLock(!visible);
            // A hidden sign keeps its old figures; it is brought up to date by the pass that shows
            // it.
            if (!visible)
                continue;
            marker->RefreshProgress();
            if (!marker->FogArea())
                continue;
            // Runs once for each sign of the area, so an area with three items is tinted three
            // times; the colour is set, not multiplied, and the result is the same.
            for (const Ref<DrawnObject>& tile : marker->FogArea()->Fog) {
                if (!tile || !tile->Root())
                    continue;
                for (const Ref<engine::Sprite>& sprite : tile->Root()->GetComponentsInChildren<engine::Sprite>()) {
                    if (sprite->IsEnabled())
                        sprite->SetColor(kTintOfAreaToOpen);
                }
            }
        }
    }
}

// Hands the changed object's name to the signs of hidden areas as well as shown ones.
void ActivitySystem_Weekend::RefreshOnDrawnObjectChanged(const std::string& prefabName) {
    if (!IsPlaying() || !Game::InAnEventArea() || !_cachedFogAreaGoals || _cachedFogAreaGoals->empty())
        return;
    engine::RunContained("the weekend's fog signs", [&] {
        for (const auto& [group, markers] : *_cachedFogAreaGoals) {
            for (const auto& [item, marker] : markers) {
                if (marker)
                    marker->RefreshOnDrawnObjectChanged(prefabName);
            }
        }
    });
}

void ActivitySystem_Weekend::ResetWeekEndLevel() {
    if (!IsPlaying() || remoteAssetState != RemoteAssetState::Ready)
        return;
    // From here on both refreshes return early until CreateFogAreaGoal makes a new cache. A sign
    // still loading destroys itself if it finds none on arrival.
    _cachedFogAreaGoals.reset();
}

// More than a check: once the last item is in, it takes down the area's signs and lifts its fog.
// While any item is short it changes nothing and returns false. A null fogArea still clears the
// signs and returns true.
bool ActivitySystem_Weekend::CheckIsFinishFogAreaGoal(FogGroupID fogGroupID, const Ref<Component_FogArea>& fogArea) {
    const std::optional<FogAreaProgress> progress = GetFogAreaProgress(fogGroupID);
    if (!progress)
        return false;
    for (const auto& [item, counts] : *progress) {
        if (counts.given < counts.needed)
            return false;
    }
    if (_cachedFogAreaGoals) {
        if (const auto* markers = _cachedFogAreaGoals->Find(fogGroupID)) {
            for (const auto& [item, marker] : *markers) {
                if (marker)
                    Destroy(marker->Object());
            }
        }
        // The entry goes before the fog is lifted, so a refresh set off by the lifting does not
        // meet signs that were just destroyed.
        _cachedFogAreaGoals->Remove(fogGroupID);
    }
    if (fogArea)
        fogArea->Unfog();
    return true;
}

// --- Giving ---

Task<> ActivitySystem_Weekend::GiveFogAreaItem(Ref<UI_WeekendFogAreaGoal> marker, FogGroupID fogGroupID,
                                               std::string item, Ref<Component_Overlay_DrawnObjectIcon> iconHolder) {
    const std::optional<engine::OrderedMap<std::string, int>> needs = GetFogAreaNeedCount(fogGroupID);
    const int need = needs ? needs->Get(item, 0) : 0;
    const DrawnObjects* list = LiveListOf(item);
    // The area-wide test also covers the event not playing, while need looks at this item alone:
    // another item of the area being available is not enough.
    if (!CanGiveFogAreaItem(fogGroupID) || need <= 0 || !list)
        co_return;

    // Aims at the object drawn inside the icon when it is the item asked for, otherwise at the
    // icon holder itself.
    Vector3 target = iconHolder ? iconHolder->Object()->Position() : Vector3(0);
    if (iconHolder && iconHolder->HasDrawnObject() && iconHolder->PrefabNameOfDrawnObject() == item &&
        iconHolder->DrawnObj()->Root())
        target = iconHolder->DrawnObj()->Root()->Position();

    std::vector<Ref<DrawnObject>> picked;
    for (const Ref<DrawnObject>& object : DrawnObjects(*list)) {
        // Takes no more than the goal still lacks: with 2 missing and 5 on the board, the first
        // two free ones in the list fly.
        if (static_cast<int>(picked.size()) >= need)
            break;
        if (CanBeGiven(object))
            picked.push_back(object);
    }
    if (picked.empty())
        co_return;

    std::vector<Shared<Flight>> flights;
    const std::string group = NameOf(fogGroupID);
    for (std::size_t k = 0; k < picked.size(); ++k) {
        const Ref<DrawnObject>& object = picked[k];
        const Ref<SceneObject> root = object->Root();
        // Ends tweens already running on the object, which would otherwise pull at its position
        // and scale during the flight.
        Tweens::KillOn(root, false);
        for (const Ref<engine::Renderer>& renderer : root->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetSortingLayer(engine::SortingLayer("Over World UI"));

        const Vector3 from = root->Position();
        // The lower bound keeps the division below from dividing by zero when the object already
        // stands on the target.
        const float distance = std::max(glm::distance(from, target), 0.01f);
        const Vector3 dir = (target - from) / distance;
        Vector3 side = glm::cross(dir, Vector3(0, 0, 1));
        // The cross product vanishes when the flight runs along the z axis, and normalizing a zero
        // vector gives no usable direction, so the x axis stands in.
        side = glm::dot(side, side) < 0.0001f ? Vector3(1, 0, 0) : glm::normalize(side);
        // The arc's height and the flight's time grow with distance within limits. At distance 5
        // the lift is 1.6 and the time 0.425 s; at 2 both fall under their lower limits and become
        // 0.7 and 0.38 s; at 10 both are capped, at 2.4 and 0.7 s.
        const float lift = std::clamp(distance * 0.32f, 0.7f, 2.4f);
        const float duration = std::clamp(distance * 0.085f, 0.38f, 0.7f);
        // Alternate objects swing to opposite sides, each a little wider: 0.25, -0.33, 0.41 and so
        // on. With the staggered delay this keeps a group from flying as one clump.
        const float offset = (static_cast<float>(k) * 0.08f + 0.25f) * (k % 2 == 1 ? -1.0f : 1.0f);
        const float delay = static_cast<float>(k) * 0.07f + engine::Random::Range(0.0f, 0.04f);
        const Vector3 middle = from + (target - from) * 0.42f + Vector3(0, 1, 0) * lift + side * offset;
        const Vector3 scale = root->LocalScale();

        const auto flight = MakeShared<Flight>();
        flights.push_back(flight);
        // Runs only when a flight completes, so an object whose flight is cut short adds nothing
        // to the goal. The object leaves the board and the count rises by one in the same call,
        // one object at a time.
        const auto arrived = [this, object, marker, group, item] {
            engine::RunContained("a weekend item given to a fog sign", [&] {
                // The count is stored with the board that the object leaves.
                const SaveUtils::WithNextSave kept;
                if (object && object->Root())
                    object->DestroyDrawnObject();
                if (const auto audio = AudioManager::Instance())
                    audio->Play(AudioManager::SFX_Vuzi_ItemHitsShip, 1);
                VibrateSystem::PlayLightCollect();
                GoalManager::SideJobFogKeySpendOne();
                Data_WeekendFogGoal.AddFogAreaGiveCount(group, item, 1);
                Data_WeekendFogGoal.SaveToLocal();
                if (marker)
                    marker->RefreshProgress();
            });
        };
        // With no delay and a flight of 0.5 s, the object swells until 0.12 s, flies until 0.62 s,
        // shrinks from 0.32 s so that it reaches 0.35 of its size just as the path ends, and
        // vanishes by 0.72 s.
        Tweens::Sequence(root)
            .AppendInterval(delay)
            .Append(Tweens::Scale(root, scale * 1.18f, 0.12f).SetEase(engine::Ease::OutBack))
            .Append(Tweens::Path(root, engine::Placement::Position, CatmullRomPath({from, middle, target}), duration,
                                 engine::PathShape::Straight)
                        .SetEase(engine::Ease::InOutCubic))
            .Insert(delay + 0.12f + duration * 0.4f,
                    Tweens::Scale(root, scale * 0.35f, duration * 0.6f).SetEase(engine::Ease::InQuad))
            .Append(Tweens::Scale(root, Vector3(0), 0.1f).SetEase(engine::Ease::InBack))
            .OnComplete(arrived)
            .OnKill([flight] { flight->done = true; });
    }
    // The wait holds its own copy of the list, and the flags are shared with the tweens, so they
    // stay valid however long the flights last.
    co_await WaitUntil([flights] { return std::ranges::all_of(flights, [](const auto& f) { return f->done; }); });
    RefreshWeekendFogAreaGoalsProgress();
}
