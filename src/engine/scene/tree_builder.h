#pragma once

#include "engine/scene/fields.h"

#include <functional>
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
    // `announce` gets the root before any field is read, which lets templates refer to each other.
    static void BuildTemplate(const Blueprint& blueprint, const std::function<void(Ref<SceneObject>)>& announce);
    static Ref<SceneObject> Copy(SceneObject& source, const Ref<SceneObject>& parent, std::optional<Vector3> position);

private:
    TreeBuilder() = default;

    void Raise(const Blueprint& blueprint, SceneObject& object);
    static void ReadProperties(const FieldValue& properties, SceneObject& object);
    SceneObject* CopyShape(SceneObject& source);
    static Fields FieldsOf(Component& component);
    void FinishLoading() const;

    std::vector<Component*> m_components;
    std::vector<const FieldValue*> m_elements; // of each component, when building
    std::vector<Component*> m_sources;         // of each component, when copying
    Copies m_copies;
};

} // namespace engine
