#pragma once

#include "engine/scene/fields.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

// One object of a template, after its includes, overrides and parameters have been worked in.
struct Blueprint {
    struct ComponentPlan {
        FieldValue element;
        bool inherited = false;
    };

    std::string name;
    FieldValue properties{.name = "Object"};
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;
    bool inherited = false;
};

// Makes object trees, from a blueprint or from another tree.
class TreeBuilder {
public:
    using Announce = std::function<void(Ref<SceneObject>)>;

    // `announce` gets the root before any field is read, which lets templates refer to each other.
    static void BuildTemplate(const Blueprint& blueprint, const Announce& announce);
    static Ref<SceneObject> Copy(SceneObject& source, const Ref<SceneObject>& parent, std::optional<Vector3> position);

    // A template's tree built a share at a time, where a large one would stop a frame: its objects, a child of the
    // root with all that it holds at a time, then its components' fields, then their `OnLoaded`.
    explicit TreeBuilder(Blueprint blueprint);
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();
    // Does about this many components' work, and is true once the tree is whole. A failure destroys what was made
    // and throws.
    bool Build(int components, const Announce& announce);

    // Copies `source` a share at a time, ahead of the next `Copy` of it, which then takes this copy: its objects and
    // components, about this many components' work a call, then their fields. What the components do once loaded
    // and once woken waits for that `Copy`, as does linking the copy anywhere, so that until then nothing sees it.
    // True once the copy is whole.
    static bool CopyAhead(SceneObject& source, int components);
    // What a copy of `source` costs, whole, in the units of `CopyAhead`.
    static int CopyCost(const SceneObject& source);

private:
    // A component's fields take about three times what making it took.
    static constexpr int kFieldsCost = 3;

    TreeBuilder() = default;
    explicit TreeBuilder(const Blueprint* blueprint) : m_blueprint(blueprint) {}

    int Raise(const Blueprint& blueprint, SceneObject& object);
    int RaiseOwn(const Blueprint& blueprint, SceneObject& object);
    static void ReadProperties(const FieldValue& properties, SceneObject& object);
    bool CopySome(int components);
    SceneObject* CopyOwn(SceneObject& source);
    Ref<SceneObject> Place(const Ref<SceneObject>& parent, std::optional<Vector3> position);
    static Fields FieldsOf(Component& component);
    void FinishLoading() const;

    std::vector<Component*> m_components;
    std::vector<const FieldValue*> m_elements; // of each component, when building
    std::vector<Component*> m_sources;         // of each component, when copying
    Copies m_copies;

    // Of a tree built a share at a time.
    Blueprint m_ownBlueprint;
    const Blueprint* m_blueprint = nullptr;
    SceneObject* m_root = nullptr;
    size_t m_raisedChildren = 0;
    size_t m_readComponents = 0;
    size_t m_loadedComponents = 0;
    bool m_announced = false;
    bool m_whole = false;

    // Of a copy made a share at a time: the objects still to copy, each with its parent's copy, the next last.
    std::vector<std::pair<SceneObject*, SceneObject*>> m_toCopy;
    size_t m_copiedComponents = 0; // whose fields are copied
};

} // namespace engine
