#pragma once

#include "engine/core/cached_cast.h"
#include "engine/core/shared_text.h"
#include "engine/math/vector.h"
#include "engine/scene/destroyable.h"
#include "engine/scene/game_time.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// Layers sort objects for cameras and hit tests. A name gets its number, below 32, when it is first asked for.
struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    static int Of(std::string_view name);
    static uint32_t MaskOf(std::string_view name) { return 1u << Of(name); }
};

// A node of the scene: a name, a placement under its parent, children and components.
class SceneObject final : public Destroyable {
public:
    static Ref<SceneObject> Create(std::string name = "Object", const Ref<SceneObject>& parent = nullptr);
    ~SceneObject() override {
        if (m_sightsAwaited != 0)
            s_awaitedGone = true;
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return *m_tag; }
    void SetTag(std::string_view tag) { m_tag = &SharedText(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    // "Root/Child/Name", for messages.
    std::string Path() const;

    // Its own flag, and whether that of every ancestor is set too.
    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    // Whether it is part of a loaded template, which is never active and exists to be copied.
    bool IsTemplate() const { return Root()->m_isTemplate; }
    // Makes it a root that survives scene loads.
    void KeepAcrossScenes();

    // Hierarchy
    Ref<SceneObject> Parent() const { return m_parent; }
    Ref<SceneObject> Root() const;
    void SetParent(const Ref<SceneObject>& parent, bool keepWorldPlacement = true);
    // Puts these objects under `parent` as SetParent would one after another, each keeping its world placement, but
    // takes them out of their old parents' children in one pass over each list: many objects leaving thousands of
    // siblings would otherwise walk and shift the rest of the list once for each.
    static void SetParentOfAll(std::span<const Ref<SceneObject>> objects, const Ref<SceneObject>& parent);
    // True for the object itself too.
    bool IsChildOf(const Ref<SceneObject>& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<SceneObject> Child(int index) const { return m_children.at(index); }
    // A copy, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const { return {m_children.begin(), m_children.end()}; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DestroyChildren();
    // By a path of names, where ".." is the parent. Inactive objects are found too.
    Ref<SceneObject> Find(std::string_view path) const;
    // The nearest of that name at any depth below.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    // Placement under the parent. Angles are degrees and read back in 0..360.
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale);
    // Where the placement and what its change touches lie, from there to the end, for asking the memory for them
    // ahead of a change.
    std::span<const std::byte> PlacementMemory() const {
        const auto* begin = reinterpret_cast<const std::byte*>(&m_localPosition);
        return {begin, reinterpret_cast<const std::byte*>(this + 1)};
    }

    // Placement in the world
    Vector3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vector3 position);
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void Rotate(Vector3 localDegrees) { SetLocalRotation(m_localRotation * FromEuler(localDegrees)); }
    // The product of the scales down to here.
    Vector3 WorldScale() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    const Matrix4& WorldMatrix() const { return m_matrixStale ? UpdateMatrix() : m_worldMatrix; }
    // Asks the processor to start loading what `Layer`, `ParentPointer` and `WorldMatrix` read, for walks over many
    // objects.
    void Prefetch() const {
        __builtin_prefetch(&m_layer);
        __builtin_prefetch(&m_parent);
        __builtin_prefetch(&m_localPosition);
        __builtin_prefetch(&m_worldMatrix);
        __builtin_prefetch(&m_matrixStale);
    }
    // Asks only for what `Layer`, `ParentPointer` and `PlacementVersion` read.
    void PrefetchState() const { __builtin_prefetch(&m_matrixStale); }
    // Changes whenever the world matrix does, for those that cache by it.
    uint32_t PlacementVersion() const { return m_matrixStale ? m_placementVersion + 1 : m_placementVersion; }
    // For an index of world placements. While the object has a watcher, the listener hears of it each time the world
    // matrix goes out of date, and hears again only once the matrix has been read since. It is told when all that
    // changed is the object's own rotation, to one about z alone: its world origin stays put then. If more changes
    // after such a turn, it hears of that too. A watcher that has no use for such turns may skip them.
    Component* PlacementWatcher() const { return m_placementWatcher; }
    void SetPlacementWatcher(Component* watcher) { m_placementWatcher = watcher; }
    void SetWatcherSkipsTurns(bool skips) { m_watcherSkipsTurns = skips; }
    static void SetPlacementListener(void (*listener)(Component& watcher, bool turnedAboutZ)) {
        s_placementListener = listener;
    }
    // For culling, which files sprites that stand still by where they stand: while an object holds such sprites,
    // the listener hears each time its world matrix goes out of date, as a placement watcher does, and each time its
    // layer changes.
    void WatchForCulling(bool watch) { m_cullingSprites = static_cast<uint16_t>(m_cullingSprites + (watch ? 1 : -1)); }
    static void SetCullingListener(void (*listener)(SceneObject& object)) { s_cullingListener = listener; }

    // Whether it was seen: drawing marks what each camera shows, with all above it, so that idle motion that nobody
    // sees can hold still. Everything counts as seen while no frame is being drawn, as with no screen. A frame that
    // shows just what the one before showed, in a hierarchy that has not changed since, need not mark it all again:
    // it begins its sighting with `afresh` false, and the marks of the last sighting hold for it.
    static void BeginSighting(bool afresh = true) {
        s_sighting = Time::Frame();
        if (afresh)
            ++s_seenStamp;
    }
    void MarkSeen() {
        const uint32_t stamp = s_seenStamp;
        for (SceneObject* object = this; object && object->m_seenIn != stamp; object = object->m_parent) {
            object->m_seenIn = stamp;
            if (object->m_sightsAwaited != 0)
                s_awaitedSeen.push_back(object);
        }
    }
    // In the frame drawn last, if that was this frame or the one before.
    bool WasSeen() const { return Time::Frame() - s_sighting > 1 || m_seenIn == s_seenStamp; }
    // Whether everything counts as seen, since no frame has been drawn of late.
    static bool AllCountAsSeen() { return Time::Frame() - s_sighting > 1; }
    // For what waits, set aside, until an object is seen, so that it need not look at each such object in every
    // frame: while one waits for this object, a sighting that marks it keeps it among those awaited that were seen,
    // and its going is noted.
    void AwaitSight(bool await) const { m_sightsAwaited = static_cast<uint16_t>(m_sightsAwaited + (await ? 1 : -1)); }
    // The objects awaited that sightings have marked since the last call, in `seen`, which is cleared first; and
    // whether one awaited has gone since. An object may be among them and no longer seen, where a later sighting
    // left it out.
    static bool TakeAwaitedSightings(std::vector<SceneObject*>& seen) {
        seen.clear();
        seen.swap(s_awaitedSeen);
        return std::exchange(s_awaitedGone, false);
    }

    // For canvases, which draw whole trees and so would know, without drawing one, that nothing in it has changed.
    // A change to anything on an object that drawing reads, its placement, a component turned on or off, a setter of
    // a renderer, marks the object and those above it, up to one that is marked already. A canvas clears the marks of
    // the objects that it draws, parents first: a mark is then on every object above a change since. One that it
    // leaves out may keep its mark, so a change of the object itself always marks its parent.
    void NoteChange() {
        m_changed = true;
        for (SceneObject* object = m_parent; object && !object->m_changed; object = object->m_parent)
            object->m_changed = true;
    }
    bool HasChanged() const { return m_changed; }
    void ClearChange() { m_changed = false; }

    // Components. `T` may be a base class or an interface.
    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        return First(Search::Self, &Matches<T>).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AllOf<T>(Search::Self);
    }
    // These begin with the object itself.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First(includeInactive ? Search::AllBelow : Search::ActiveBelow, &Matches<T>).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return AllOf<T>(includeInactive ? Search::AllBelow : Search::ActiveBelow);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First(Search::Above, &Matches<T>).template As<T>();
    }

    // Calls the handler of that name on each component that has one. False when none has.
    bool SendMessage(std::string_view handler, std::string_view text = {});
    // For renderers: tells the components that the object came into view or left it.
    void NotifyVisibility(bool visible);

    // For the engine's own walks, which change nothing while they look.
    SceneObject* ParentPointer() const { return m_parent; }
    std::span<SceneObject* const> ChildPointers() const { return m_children; }
    std::span<Component* const> ComponentPointers() const { return m_components; }
    // Changes whenever any object's parent, order, layer, activity or set of components does.
    static uint64_t StructureVersion() { return s_structureVersion; }
    // The same, for the changes of this object, of those below it and of those above it alone: for what reads one
    // tree, such as a canvas, which need not look at it again when effects come and go elsewhere in the world.
    uint64_t TreeStructureVersion() const;

private:
    friend class Component;
    friend class World;
    friend class TreeBuilder;
    friend class Teardown;

    enum class Search { Self, ActiveBelow, AllBelow, Above };
    using Filter = bool (*)(Tracked*);

    explicit SceneObject(std::string name) : m_name(std::move(name)) {}

    // Whether a component is a `T`, worked out once for each type of component that is asked about and then
    // remembered by its type: the language's own cast compares the names of the types on its way up the hierarchy,
    // which a search through a crowded scene would pay thousands of times a frame. The last answers are at hand in a
    // small table, and the rest behind it, as a scene has more types of component than the table has room for. Each
    // thread has its own answers, made when it first asks, so that a thread that never asks, such as one that reads a
    // picture, starts without clearing a table for every type.
    template <class T>
    static bool Matches(Tracked* component) {
        struct Answer {
            const std::type_info* type = nullptr;
            bool matches = false;
        };
        using Answers = std::array<Answer, 128>;
        static thread_local std::unique_ptr<Answers> answers;
        if (!answers)
            answers = std::make_unique<Answers>();
        const std::type_info& type = typeid(*component);
        const auto key = reinterpret_cast<std::uintptr_t>(&type);
        Answer& answer = (*answers)[(key >> 4 ^ key >> 11) % answers->size()];
        if (answer.type != &type)
            answer = {&type, CachedCast<T>(component) != nullptr};
        return answer.matches;
    }
    template <class T>
    std::vector<Ref<T>> AllOf(Search search) const {
        std::vector<Ref<T>> found;
        for (const Ref<Tracked>& component : All(search, &Matches<T>))
            found.push_back(component.As<T>());
        return found;
    }
    Ref<Tracked> First(Search search, Filter filter) const;
    std::vector<Ref<Tracked>> All(Search search, Filter filter) const;
    template <class Visitor>
    bool Visit(Search search, const Visitor& visitor) const;

    static SceneObject* CreateLoose(std::string name);
    static std::vector<SceneObject*>& Roots();
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    // What is left of Unlink once it is out of its siblings.
    void Unlinked();
    // Whether SetParent would move it there; throws where that is under itself.
    bool MayMoveUnder(SceneObject* parent);
    // The rest of SetParent once it is unlinked, with its world placement from before.
    void MoveUnder(SceneObject* oldParent, SceneObject* newParent, const Vector3* position, const Quaternion& rotation,
                   const Vector3& scale);
    void Attach(Component* component);
    // Counts a change of its parent, order, layer, activity or set of components.
    void Restructured();
    void Introduce(Component& component);
    void NotifyChildrenChanged();
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkMatrixStale(bool turnedAboutZ = false);
    const Matrix4& UpdateMatrix() const;
    void TearDown() override;
    void CollectTree(std::vector<SceneObject*>& objects);
    // The steps of a teardown, for `Teardown`: each created component hears that it is destroyed; and then, once the
    // children have gone, the components and the object itself go.
    void SayFarewells();
    void Vanish();

    static inline uint64_t s_structureVersion = 0;
    static inline void (*s_placementListener)(Component&, bool) = nullptr;
    static inline void (*s_cullingListener)(SceneObject&) = nullptr;
    static inline int64_t s_sighting = -2;  // the frame drawn last
    static inline uint32_t s_seenStamp = 0; // of the sighting whose marks hold
    static inline std::vector<SceneObject*> s_awaitedSeen;
    static inline bool s_awaitedGone = false;

    // What is read only now and then comes first, on two lines of the processor's cache. The tag and the scene point to
    // texts kept once for the whole run, as objects have only a few of them, so that all of an object fits in five.
    std::string m_name;
    const std::string* m_tag = &kNoText;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_isTemplate = false;
    bool m_isSceneRoot = false;
    std::vector<Component*> m_components;

    // The local placement, the matrix made from it, and what the walks over many objects read beside the matrix
    // (culling, and marking matrices out of date) each lie on a line of the processor's cache of their own, so that
    // such a walk costs one or two reads of memory for each object, and three for one whose matrix it makes anew.
    // The rest of the placement's line holds what changes of structure write, which those walks never read.
    alignas(64) Vector3 m_localPosition{0};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1};
    uint64_t m_ownStructure = 0;           // the count at its own last change of structure
    uint64_t m_treeStructure = 0;          // at the last of it or of any below it
    const std::string* m_scene = &kNoText; // of a root: the scene that it goes with, or none
    alignas(64) mutable Matrix4 m_worldMatrix{1};
    mutable uint32_t m_placementVersion = 0;
    mutable bool m_matrixStale = true;
    Component* m_placementWatcher = nullptr;
    bool m_watcherHeardOnlyTurns = false; // or nothing, if it skips them
    bool m_watcherSkipsTurns = false;
    uint16_t m_cullingSprites = 0; // how many sprites on it culling files by where they stand
    int m_layer = Layers::kDefault;
    SceneObject* m_parent = nullptr;
    uint32_t m_seenIn = ~0u; // the stamp of the sighting that last marked it
    bool m_changed = true;   // since a canvas last drew it
    mutable uint16_t m_sightsAwaited = 0;
    std::vector<SceneObject*> m_children;
};

// A deep copy of a template or a live object, with its local placement. References within the copied tree point into
// the copy. Throws `MissingObject` when there is no source.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent = nullptr);
// The same, already at `position` in the world when its components are created.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, Vector3 position,
                             const Ref<SceneObject>& parent = nullptr);

// Copies a component's object and gives the copy's component.
template <class T, class... Placement>
    requires(!std::is_same_v<T, SceneObject>)
Ref<T> Instantiate(const Ref<T>& source, const Placement&... placement) {
    return Instantiate(source->Object(), placement...)->template GetComponent<T>();
}

} // namespace engine
