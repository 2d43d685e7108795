/*
 * Keeps the tree of scene objects in order: who is under whom, which objects are active, and how
 * components are found and told of changes. A change of parent takes the object out of one sibling
 * list and puts it into another, lets components and both parents hear of it, and works out
 * activity last. Objects without a parent share one list of roots, so code that handles siblings
 * treats them like children. Changes of structure pass through a single global counter that is
 * stamped on the object and its ancestors, which lets a reader of one tree tell whether that tree
 * changed. A teardown says its farewells while the tree stands and only then lets each object
 * vanish, children before parents.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/fields.h"
#include "engine/scene/teardown.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

namespace engine {

// A member more that spills onto a sixth line of the cache would cost the crowded garden's twenty thousand objects
// a megabyte.
static_assert(sizeof(SceneObject) == 5 * 64);

// A new name takes the first empty slot, and its number is that slot's index. Slots 0 and 5 are
// taken from the start, so the first new names get 1, 2, 3 and 4, and the fifth gets 6. A number
// never changes once given, and with all 32 slots full a new name throws.
int Layers::Of(std::string_view name) {
    static std::array<std::string, 32> names{"Default", "", "", "", "", "UI"};
    auto found = std::ranges::find(names, name);
    if (found == names.end())
        found = std::ranges::find(names, "");
    if (found == names.end())
        throw std::length_error("no room for the layer " + std::string(name));
    *found = name;
    return static_cast<int>(found - names.begin());
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject* object = CreateLoose(std::move(name));
    object->Link(parent.Get());
    object->UpdateActivity();
    if (parent) {
        // Written directly instead of through SetLayer: the object is new, so no culling sprite on
        // it needs to be filed anew.
        object->m_layer = parent->m_layer;
        parent->NotifyChildrenChanged();
    }
    return object;
}

// The culling listener is called only while culling files sprites on this object, so it must be
// set before any object is watched for culling.
void SceneObject::SetLayer(int layer) {
    if (std::exchange(m_layer, layer) == layer)
        return;
    Restructured();
    if (m_cullingSprites != 0)
        s_cullingListener(*this);
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (SceneObject* child : m_children)
        child->SetLayerRecursively(layer);
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_active, active) != active)
        UpdateActivity();
}

// The order matters: becoming a root makes Link write the active scene into m_scene, and the empty
// text must replace that afterwards. For an object that is a root already, SetParent does nothing
// and only the scene is cleared.
void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    m_scene = &kNoText;
}

Ref<SceneObject> SceneObject::Root() const {
    return m_parent ? m_parent->Root() : const_cast<SceneObject*>(this);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPlacement) {
    // A parent that is being torn down counts as none, so the object becomes a root instead of
    // going down with it.
    SceneObject* newParent = parent && !parent->m_tearingDown ? parent.Get() : nullptr;
    if (!MayMoveUnder(newParent))
        return;
    // Read before Unlink, since the world placement is worked out through m_parent, which Unlink
    // clears.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    SceneObject* oldParent = m_parent;
    Unlink();
    MoveUnder(oldParent, newParent, keepWorldPlacement ? &position : nullptr, rotation, scale);
}

void SceneObject::SetParentOfAll(std::span<const Ref<SceneObject>> objects, const Ref<SceneObject>& parent) {
    SceneObject* newParent = parent && !parent->m_tearingDown ? parent.Get() : nullptr;
    struct Move {
        SceneObject* object;
        SceneObject* oldParent;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Move> moves;
    std::unordered_set<const SceneObject*> leaving;
    std::vector<std::vector<SceneObject*>*> lists;
    for (const Ref<SceneObject>& object : objects) {
        // A repeated object is skipped, as the set already holds it. All checks are made in this
        // first loop, so a throw from MayMoveUnder leaves every object where it was.
        if (!object || !object->MayMoveUnder(newParent) || !leaving.insert(object.Get()).second)
            continue;
        moves.push_back({object.Get(), object->m_parent, object->Position(), object->Rotation(), object->WorldScale()});
        if (std::vector<SceneObject*>* list = &object->Siblings(); std::ranges::find(lists, list) == lists.end())
            lists.push_back(list);
    }
    for (std::vector<SceneObject*>* list : lists)
        std::erase_if(*list, [&](const SceneObject* sibling) { return leaving.contains(sibling); });
    for (const Move& move : moves) {
        move.object->Unlinked();
        move.object->MoveUnder(move.oldParent, newParent, &move.position, move.rotation, move.scale);
    }
}

// False where there is nothing to do: the object is being torn down, or is already there.
// IsChildOf is true for the object itself too, so putting it directly under itself throws as well
// as putting it under a descendant, either of which would close the tree into a loop.
bool SceneObject::MayMoveUnder(SceneObject* parent) {
    if (m_tearingDown || parent == m_parent)
        return false;
    if (parent && parent->IsChildOf(this))
        throw std::logic_error(Path() + " cannot be put under itself");
    return true;
}

// A null `position` means that the local placement stays as it is and the world placement follows
// the new parent. The object must be out of its old sibling list by now, as Link adds it to the
// new one without looking.
void SceneObject::MoveUnder(SceneObject* oldParent, SceneObject* newParent, const Vector3* position,
                            const Quaternion& rotation, const Vector3& scale) {
    Link(newParent);
    if (position) {
        SetPosition(*position);
        SetRotation(rotation);
        const Vector3 parentScale = newParent ? newParent->WorldScale() : Vector3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of scale 2 gives a local scale of 3. An axis that
            // the parent flattens to 0 allows no such division and keeps its local scale.
            if (parentScale[axis] != 0)
                m_localScale[axis] = scale[axis] / parentScale[axis];
        }
    }

    for (const auto& component : GetComponentsInChildren<Component>(true)) {
        // Checked each time, as the callback of one component may destroy another that comes later
        // in the list.
        if (component)
            component->Invoke(&Component::OnParentChanged, "OnParentChanged");
    }
    if (oldParent)
        oldParent->NotifyChildrenChanged();
    if (newParent)
        newParent->NotifyChildrenChanged();
    // After the notices, so a component that the move turns on or off has already heard of its new
    // parent when it is refreshed.
    UpdateActivity();
}

bool SceneObject::IsChildOf(const Ref<SceneObject>& ancestor) const {
    return this == ancestor.Get() || (m_parent && m_parent->IsChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto found = std::ranges::find(siblings, this);
    return found != siblings.end() ? static_cast<int>(found - siblings.begin()) : 0;
}

// The index counts in the list without the object: in A, B, C, moving A to 1 gives B, A, C. It is
// clamped to the ends, which is how SetAsLastSibling can pass the largest int. An object that is
// not in the list is left alone.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0)
        return;
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    Restructured();
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : m_children)
        Destroy(child);
}

// Takes one name off the path and leaves the rest to the object found: "A/B" looks for "A" here
// and for "B" below it. An empty path is the object itself, which ends the recursion and lets "A/"
// mean the same as "A". Above a root, ".." finds nothing.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (path.empty())
        return const_cast<SceneObject*>(this);
    if (name == ".")
        return Find(rest);
    if (name == "..")
        return m_parent ? m_parent->Find(rest) : nullptr;
    for (const SceneObject* child : m_children) {
        if (child->m_name != name)
            continue;
        // Siblings may share a name, so when the rest of the path is not below this one, the
        // search goes on to the next.
        if (Ref<SceneObject> found = child->Find(rest))
            return found;
    }
    return nullptr;
}

// Goes level by level, which is what makes the first match the nearest. The queue grows while it
// is walked, so it is read by index: an insert may move its storage.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    std::vector<SceneObject*> queue = m_children;
    for (size_t i = 0; i < queue.size(); ++i) {
        const SceneObject* object = queue[i];
        if (object->m_name == name)
            return queue[i];
        queue.insert(queue.end(), object->m_children.begin(), object->m_children.end());
    }
    return nullptr;
}

bool SceneObject::SendMessage(std::string_view handler, std::string_view text) {
    bool received = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        const auto call = component ? Fields::FindHandler(*component, handler) : nullptr;
        if (!call)
            continue;
        // The answer tells that a handler was found, not how its call went.
        received = true;
        RunContained(handler, [&] { call(text); });
    }
    return received;
}

void SceneObject::NotifyVisibility(bool visible) {
    // Over a copy, as a callback may add or remove components. One that is not created yet, or has
    // heard its farewell, is passed over.
    for (Component* component : std::vector(m_components)) {
        if (!component->m_created)
            continue;
        component->Invoke(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible, "a visibility notice");
    }
}

// Stops at the first component for which the visitor answers true.
template <class Visitor>
bool SceneObject::Visit(Search search, const Visitor& visitor) const {
    if (std::ranges::any_of(m_components, visitor))
        return true;
    if (search == Search::Self)
        return false;
    if (search == Search::Above)
        return m_parent && m_parent->Visit(search, visitor);
    // Only the child's own flag is asked, as an inactive child is skipped with all that is below
    // it. The object where the search starts is searched even when it is inactive. The walk is
    // depth first, so a component deep under the first child comes before one on the second child.
    return std::ranges::any_of(m_children, [&](const SceneObject* child) {
        return (child->m_active || search == Search::AllBelow) && child->Visit(search, visitor);
    });
}

Ref<Tracked> SceneObject::First(Search search, Filter filter) const {
    Component* found = nullptr;
    Visit(search, [&](Component* component) {
        if (filter(component))
            found = component;
        return found != nullptr;
    });
    return found;
}

std::vector<Ref<Tracked>> SceneObject::All(Search search, Filter filter) const {
    std::vector<Ref<Tracked>> found;
    Visit(search, [&](Component* component) {
        if (filter(component))
            found.emplace_back(component);
        return false;
    });
    return found;
}

// The object has no parent and is not a root either until Link is called, so SpreadActivity counts
// it as inactive.
SceneObject* SceneObject::CreateLoose(std::string name) {
    auto* object = new SceneObject(std::move(name));
    Adopt(object);
    return object;
}

// Allocated once and never deleted, so the list still stands while other statics are destroyed at
// exit.
std::vector<SceneObject*>& SceneObject::Roots() {
    static auto& roots = *new std::vector<SceneObject*>;
    return roots;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : Roots();
}

void SceneObject::Link(SceneObject* parent) {
    m_parent = parent && !parent->m_tearingDown ? parent : nullptr;
    m_isSceneRoot = !m_parent;
    if (m_isSceneRoot) {
        // The scene stays the same for thousands of roots in a row.
        static const std::string* last = &kNoText;
        // The texts are compared, and the shared one is looked up only when the active scene has
        // changed since the last root was linked.
        if (*last != World::ActiveScene())
            last = &SharedText(World::ActiveScene());
        m_scene = last;
    }
    Siblings().push_back(this);
    MarkMatrixStale();
    // After m_parent is set, so that the new ancestors are counted as changed too.
    Restructured();
}

void SceneObject::Unlink() {
    // From both ends at once: the short-lived ones are at the back, and at the front are the first made, such as the
    // tiles of fog that a board lays first and then moves under their areas, among thousands of others.
    auto& siblings = Siblings();
    // Of five siblings it looks at 4, 0, 3, 1 and then 2. The second test of `front < back` keeps
    // the middle one from being looked at twice.
    for (size_t front = 0, back = siblings.size(); front < back; ++front) {
        if (siblings[--back] == this) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(back));
            break;
        }
        if (front < back && siblings[front] == this) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(front));
            break;
        }
    }
    Unlinked();
}

// Counted on the parent's tree, which it leaves, as on its own.
void SceneObject::Unlinked() {
    Restructured();
    m_parent = nullptr;
    m_isSceneRoot = false;
}

void SceneObject::Attach(Component* component) {
    Adopt(component);
    component->m_object = this;
    component->m_objectPin = Pin();
    m_components.push_back(component);
    Restructured();
}

// Stamps one new number on the object as its own change, and on it and all its ancestors as a
// change in their trees. Objects below are not written; TreeStructureVersion finds the change for
// them by looking upwards.
void SceneObject::Restructured() {
    const uint64_t count = ++s_structureVersion;
    m_ownStructure = count;
    for (SceneObject* object = this; object; object = object->m_parent)
        object->m_treeStructure = count;
}

// Takes the latest of the changes in its own tree and the own changes of its ancestors. If A and B
// are children of R and A changes as number 7, then A, R and whatever is below A report at least
// 7, while B does not see it: R got the 7 for its tree, not as its own.
uint64_t SceneObject::TreeStructureVersion() const {
    uint64_t count = m_treeStructure;
    for (const SceneObject* above = m_parent; above; above = above->m_parent)
        count = std::max(count, above->m_ownStructure);
    return count;
}

void SceneObject::Introduce(Component& component) {
    component.Invoke(&Component::OnLoaded, "OnLoaded");
    // The teardown may have begun by now, even from OnLoaded itself, and then the component goes
    // at once instead of being turned on.
    if (m_tearingDown) {
        component.TearDown();
    } else {
        component.Refresh();
    }
}

void SceneObject::NotifyChildrenChanged() {
    // By index and with the size read anew each time, as a callback may add a component and so
    // move the list.
    for (size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->Invoke(&Component::OnChildrenChanged, "OnChildrenChanged");
    }
}

// All flags are right before the first callback runs.
// Into a list kept from the last call, so that a tree woken or put to sleep allocates nothing as it grows: a scene's
// thousands of roots that go to sleep at once each grew one of their own. A call from a callback of this one finds
// the list taken and makes its own.
void SceneObject::UpdateActivity() {
    static auto& spare = *new std::vector<Component*>;
    std::vector<Component*> affected = std::exchange(spare, {});
    SpreadActivity(affected);
    for (Component* component : affected)
        component->Refresh();
    // Clearing keeps the capacity, which the next call then reuses.
    affected.clear();
    spare = std::move(affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // Relies on the parent's flag being right already, so the walk must go from the top down.
    const bool active = m_active && !m_tearingDown && (m_parent ? m_parent->m_activeInHierarchy : m_isSceneRoot);
    // Where nothing changes the walk stops, since what is below depends only on this result and on
    // flags of its own. A child switched off by itself is thus not entered when its parent goes to
    // sleep.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    Restructured();
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (SceneObject* child : m_children)
        child->SpreadActivity(affected);
}

// Every component of the tree hears of it while the whole tree still stands; only then do the handles go dead.
void SceneObject::TearDown() {
    Teardown(*this).Finish();
}

// Over a copy of the list, which a farewell may change; most objects have few components, so it is seldom allocated.
void SceneObject::SayFarewells() {
    constexpr size_t kMostInPlace = 8;
    std::array<Component*, kMostInPlace> inPlace{};
    std::vector<Component*> onHeap;
    std::span<Component*> components;
    if (m_components.size() <= kMostInPlace) {
        components = std::span(inPlace).first(m_components.size());
        std::ranges::copy(m_components, components.begin());
    } else {
        onHeap = m_components;
        components = onHeap;
    }
    for (Component* component : components) {
        // The flag is cleared before the call, so a component hears OnDestroyed at most once, even
        // if its own callback leads back here. One that was never created hears nothing.
        if (std::exchange(component->m_created, false))
            component->Invoke(&Component::OnDestroyed, "OnDestroyed");
    }
}

// Its children have gone before it, so that it is the last child of its parent that is left.
void SceneObject::Vanish() {
    // From the back, so that taking one out shifts no others. The loop ends only because each
    // TearDown takes its component off the list.
    while (!m_components.empty())
        m_components.back()->TearDown();
    if (m_parent) {
        std::vector<SceneObject*>& siblings = m_parent->m_children;
        if (!siblings.empty() && siblings.back() == this)
            siblings.pop_back();
        else
            std::erase(siblings, this);
    }
    m_parent = nullptr;
    m_children.clear();
    // Lets those that wait for a sight of this object learn, through TakeAwaitedSightings, that it
    // will not come.
    if (m_sightsAwaited != 0)
        s_awaitedGone = true;
    Expire();
}

// Parents come before their children. Read from the back, the list gives children before parents
// and the last sibling first, the order in which Vanish finds each object at the end of its
// parent's list.
void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (SceneObject* child : m_children)
        child->CollectTree(objects);
}

} // namespace engine
