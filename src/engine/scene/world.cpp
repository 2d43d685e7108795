/*
 * Runs the frame and keeps account of the open scenes. Tick advances the clocks, then goes through
 * phases, updates, waits and destruction in a fixed order. LoadScene only queues a request, which
 * LoadRequestedScenes takes up early in a Tick. A scene that replaces others opens at once, while
 * those are torn down over as many frames as their size needs; Going holds them meanwhile, and
 * later requests wait. Roots belong to a scene by its name, and that is how the ones to remove are
 * found.
 */
#include "engine/scene/world.h"

#include "engine/async/wait.h"
#include "engine/scene/game_time.h"
#include "engine/scene/teardown.h"
#include "engine/scene/templates.h"
#include "engine/scene/update_loop.h"

#include <deque>
#include <limits>

namespace engine {
namespace {

struct SceneRequest {
    std::string address;
    SceneMode mode;
    TaskSource<> loaded;
};

struct WorldState {
    // Sized by FrameEnd, which must therefore stay the last of the phases.
    std::array<Event<>, static_cast<size_t>(Phase::FrameEnd) + 1> phases;
    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
    std::vector<SceneRequest> requests;
    std::vector<std::string> openScenes;
    std::string activeScene = "Untitled";
    double fixedTime = 0;
};

WorldState& State() {
    static auto& state = *new WorldState;
    return state;
}

// Depth first, until the visitor answers true.
template <class Visitor>
bool VisitActive(std::span<SceneObject* const> objects, const Visitor& visitor) {
    return std::ranges::any_of(objects, [&](SceneObject* object) {
        return object->IsActive() && (visitor(*object) || VisitActive(object->ChildPointers(), visitor));
    });
}

// Folder and extension are dropped: "levels/Garden.xml" gives "Garden", and so does
// "menus/Garden", so such scenes count as the same one when unloading.
std::string SceneNameOf(const std::string& address) {
    return std::filesystem::path(address).stem();
}

} // namespace

const size_t World::kTornDownPerFrame = 8000;

// The scenes that a scene replaces, on their way out. Their farewells see the scene that was active, as they would
// have with no scene after them yet, and what they make goes with it.
struct World::Leaving {
    std::vector<std::string> scenes;
    std::string active;
    std::deque<std::unique_ptr<Teardown>> teardowns; // of their roots, in the roots' order
    int round = 0;

    bool IsUnderway() const { return !scenes.empty(); }
};

void World::Tick(double realSeconds) {
    AdvanceClocks(realSeconds);
    On(Phase::FrameStart).Raise();
    LoadRequestedScenes();
    RunFixedSteps();
    On(Phase::Input).Raise();

    UpdateLoop::StartNewcomers();
    UpdateLoop::RunUpdates();
    Wait::ResumeDue(WaitPoint::AfterUpdate);
    UpdateLoop::StartNewcomers();
    On(Phase::Animate).Raise();
    UpdateLoop::RunLateUpdates();
    UpdateLoop::StartNewcomers();
    // What the updates marked for destruction goes before Layout and Render can meet it. The
    // second call below takes what those phases and the end-of-frame waits marked.
    Destroyable::DestroyDue();

    On(Phase::Layout).Raise();
    On(Phase::Render).Raise();
    Wait::ResumeDue(WaitPoint::EndOfFrame);
    Destroyable::DestroyDue();
    On(Phase::FrameEnd).Raise();
    Destroyable::FreeUnpinned();
}

Event<>& World::On(Phase phase) {
    return State().phases[static_cast<size_t>(phase)];
}

// The real delta is capped before it is scaled. Were kMaxDelta 0.1, a frame of 2 seconds at scale
// 0.5 would move s_now by 0.05, which also bounds the fixed steps that follow it.
void World::AdvanceClocks(double realSeconds) {
    ++Time::s_frame;
    Time::s_realDelta = static_cast<float>(realSeconds);
    Time::s_realNow += realSeconds;
    Time::s_delta = std::min(Time::s_realDelta, Time::kMaxDelta) * Time::s_scale;
    Time::s_now += Time::s_delta;
}

void World::RunFixedSteps() {
    // `time` refers to the stored value, so what is left over carries into the next frame. With
    // steps of 0.02, a fixedTime of 1.00 and s_now at 1.05, two steps run and 1.04 is kept.
    for (double& time = State().fixedTime; time + Time::kFixedDelta <= Time::s_now; time += Time::kFixedDelta) {
        UpdateLoop::StartNewcomers();
        Time::s_inFixedStep = true;
        UpdateLoop::RunFixedUpdates();
        Wait::ResumeDue(WaitPoint::FixedStep);
        Time::s_inFixedStep = false;
    }
}

Task<> World::LoadScene(std::string address, SceneMode mode) {
    return State().requests.emplace_back(std::move(address), mode).loaded.GetTask();
}

void World::LoadRequestedScenes() {
    size_t share = kTornDownPerFrame;
    if (Going().IsUnderway()) {
        if (!GoOnLeaving(Going(), share))
            return;
        FinishLeaving(Going());
    }
    // Taken out of the state first, because opening a scene can run code that calls LoadScene,
    // which would otherwise grow the vector under this loop. Such requests wait for the next
    // frame.
    std::vector<SceneRequest> requests = std::exchange(State().requests, {});
    for (auto request = requests.begin(); request != requests.end(); ++request) {
        try {
            OpenScene(request->address, request->mode, share);
            request->loaded.SetResult();
        } catch (const TemplateError&) {
            request->loaded.SetException(std::current_exception());
        }
        if (Going().IsUnderway()) {
            // Those after it wait for the scenes that it replaced to be gone.
            State().requests.insert(State().requests.begin(), std::make_move_iterator(std::next(request)),
                                    std::make_move_iterator(requests.end()));
            return;
        }
    }
}

void World::OpenScene(const std::string& address, SceneMode mode, size_t& share) {
    // Loaded before anything is closed, so that a missing or wrong template leaves the open scenes
    // as they were.
    const Ref<SceneObject> source = Templates::Load(address);
    const std::string name = SceneNameOf(address);
    if (mode == SceneMode::Replace) {
        Leaving& leaving = Going();
        std::vector<std::string>& open = State().openScenes;
        // With no scene open, the roots that were made under the active name, "Untitled" at first,
        // are what gets replaced.
        leaving.scenes = open.empty() ? std::vector{ActiveScene()} : std::exchange(open, {});
        leaving.active = ActiveScene();
        StartLeaving(leaving, share);
        // What its farewells leave behind could not be told from the new scene's own: it goes at once.
        size_t all = std::numeric_limits<size_t>::max();
        const bool sameName = std::ranges::find(leaving.scenes, name) != leaving.scenes.end();
        if (GoOnLeaving(leaving, sameName ? all : share))
            FinishLeaving(leaving);
        SetActiveScene(name);
        Time::s_sceneLoadedAt = Time::s_now;
    }
    State().openScenes.push_back(name);

    // Copied whole and asleep, so that the roots can refer to one another and all stand before any is created.
    source->SetActive(false);
    const Ref<SceneObject> holder = Instantiate(source);
    // The source is the shared template, so its activity is restored for later copies.
    source->SetActive(true);
    const auto roots = holder->Children();
    std::vector<Component*> components;
    for (const Ref<SceneObject>& root : roots) {
        root->Unlink();
        root->Link(nullptr);
        // m_scene keeps an address, so it needs the shared text: `name` ends with this call.
        root->m_scene = &SharedText(name);
        root->SpreadActivity(components);
    }
    DestroyNow(holder);
    // Waits until every root is in the world and marked with its scene, as a component may look
    // for any of them.
    for (Component* component : components)
        component->Refresh();
    SceneLoaded().Raise(name);
}

// Done whole within the call, whatever it costs, and with a Leaving of its own, so a replacement
// already underway in Going is not disturbed.
void World::UnloadScene(const std::string& name) {
    Leaving leaving{.scenes = {name}, .active = ActiveScene()};
    size_t all = std::numeric_limits<size_t>::max();
    StartLeaving(leaving, all);
    GoOnLeaving(leaving, all);
    std::vector<std::string>& open = State().openScenes;
    std::erase(open, name);
    // The scene opened last takes over. When none is left, the active name stays as it was.
    if (ActiveScene() == name && !open.empty())
        SetActiveScene(open.back());
    FinishLeaving(leaving);
}

World::Leaving& World::Going() {
    static auto& going = *new Leaving;
    return going;
}

// Their roots leave the world together, in one pass over the roots, where each one's leaving by itself shifted all
// those after it: a crowded garden's thousands of roots went in tens of millions of instructions. Then they go to
// sleep, all in this frame, so that nothing of theirs runs any more.
void World::StartLeaving(Leaving& leaving, size_t& share) {
    std::vector<Ref<SceneObject>> going;
    for (SceneObject* root : SceneObject::Roots()) {
        if (root->m_isSceneRoot && std::ranges::find(leaving.scenes, *root->m_scene) != leaving.scenes.end())
            going.emplace_back(root);
    }
    // They stand in the roots' order.
    size_t next = 0;
    // One comparison per root is enough, as `going` has the same order: with roots a, b, c, d and
    // b, d going, `next` moves on at b and then at d.
    std::erase_if(SceneObject::Roots(), [&](const SceneObject* root) {
        const bool goes = next < going.size() && going[next] == root;
        next += goes ? 1 : 0;
        return goes;
    });
    for (const Ref<SceneObject>& root : going)
        root->Unlinked();
    for (const Ref<SceneObject>& root : going) {
        if (!root)
            continue;
        const Teardown& teardown = *leaving.teardowns.emplace_back(std::make_unique<Teardown>(*root));
        // Capped, as the unsigned share would wrap: with 300 left, a teardown of 500 leaves 0.
        share -= std::min(share, teardown.Size());
    }
}

// Twice, for what the first round's farewells leave behind.
bool World::GoOnLeaving(Leaving& leaving, size_t& share) {
    const std::string active = std::exchange(State().activeScene, leaving.active);
    bool gone = false;
    while (!gone) {
        for (; !leaving.teardowns.empty(); leaving.teardowns.pop_front()) {
            if (!leaving.teardowns.front()->Advance(share))
                break;
        }
        if (!leaving.teardowns.empty())
            break;
        // After the first round the roots are gathered again. If the farewells left none, the loop
        // comes straight back here and the second round ends it.
        gone = ++leaving.round == 2;
        if (!gone)
            StartLeaving(leaving, share);
    }
    State().activeScene = active;
    return gone;
}

void World::FinishLeaving(Leaving& leaving) {
    // The names are taken out first, so the scenes no longer count as underway when listeners hear
    // of them.
    for (const std::string& name : std::exchange(leaving.scenes, {}))
        SceneUnloaded().Raise(name);
    leaving.round = 0;
}

const std::string& World::ActiveScene() {
    return State().activeScene;
}
void World::SetActiveScene(std::string name) {
    State().activeScene = std::move(name);
}
Event<const std::string&>& World::SceneLoaded() {
    return State().sceneLoaded;
}
Event<const std::string&>& World::SceneUnloaded() {
    return State().sceneUnloaded;
}

std::vector<Ref<SceneObject>> World::Roots() {
    return {SceneObject::Roots().begin(), SceneObject::Roots().end()};
}

Ref<SceneObject> World::Find(std::string_view path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    // "Garden/Gate" splits into "Garden" and "Gate"; a path without a slash leaves `rest` empty.
    // The first part may match an active object at any depth, and the search goes on if the rest
    // leads nowhere from there.
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    Ref<SceneObject> found;
    const bool any = VisitActive(SceneObject::Roots(), [&](SceneObject& object) {
        if (object.Name() != name)
            return false;
        found = object.Find(rest);
        return found && found->IsActiveInHierarchy();
    });
    // `found` may still hold an inactive object from a match that was turned down, so `any`
    // decides.
    return any ? found : nullptr;
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    VisitActive(SceneObject::Roots(), [&](SceneObject& object) {
        if (object.Tag() == tag)
            found = &object;
        return found.WasSet();
    });
    return found;
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitActive(SceneObject::Roots(), [&](SceneObject& object) {
        if (object.Tag() == tag)
            found.emplace_back(&object);
        return false;
    });
    return found;
}

template <class Notice>
void World::NotifyAll(std::string_view name, const Notice& notice) {
    // The list is made beforehand, so a notice may destroy components further on, which are then
    // null and skipped. A failure is logged and the others still hear.
    for (const Ref<Component>& component : FindComponents<Component>()) {
        try {
            if (component && component->m_created)
                notice(*component);
        } catch (...) {
            component->LogFailure(name);
        }
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll("OnApplicationQuit", std::mem_fn(&Component::OnApplicationQuit));
}

void World::NotifyLowMemory() {
    NotifyAll("OnLowMemory", std::mem_fn(&Component::OnLowMemory));
}

} // namespace engine
