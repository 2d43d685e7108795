#include "engine/scene/tree_builder.h"

#include "engine/scene/templates.h"

#include <fmt/core.h>

namespace engine {

void TreeBuilder::BuildTemplate(const Blueprint& blueprint, const std::function<void(Ref<SceneObject>)>& announce) {
    SceneObject* root = SceneObject::CreateLoose(blueprint.name);
    root->m_isTemplate = true;
    try {
        TreeBuilder builder;
        builder.Raise(blueprint, *root);
        announce(root);
        for (size_t i = 0; i < builder.m_components.size(); ++i) {
            Component& component = *builder.m_components[i];
            FieldsOf(component).Read(*builder.m_elements[i], *component.Object());
        }
        builder.FinishLoading();
    } catch (...) {
        DestroyNow(root);
        throw;
    }
}

Ref<SceneObject> TreeBuilder::Copy(SceneObject& source, const Ref<SceneObject>& parent,
                                   std::optional<Vector3> position) {
    TreeBuilder builder;
    SceneObject* root = builder.CopyShape(source);
    for (size_t i = 0; i < builder.m_components.size(); ++i) {
        FieldsOf(*builder.m_components[i]).CopyFrom(FieldsOf(*builder.m_sources[i]), builder.m_copies);
        builder.m_components[i]->OnCopiedFrom(*builder.m_sources[i]);
    }
    root->Link(parent.Get());
    builder.FinishLoading();
    if (position)
        root->SetPosition(*position);
    if (root->m_parent)
        root->m_parent->NotifyChildrenChanged();
    root->UpdateActivity();
    return root;
}

void TreeBuilder::Raise(const Blueprint& blueprint, SceneObject& object) {
    ReadProperties(blueprint.properties, object);
    for (const auto& [element, inherited] : blueprint.components) {
        const auto create = ComponentTypes::Find(element.name);
        if (!create)
            throw TemplateError(fmt::format("{}: no component is called {}", element.place, element.name));
        object.Attach(m_components.emplace_back(create()));
        m_elements.push_back(&element);
    }
    for (const Blueprint& plan : blueprint.children) {
        SceneObject* child = SceneObject::CreateLoose(plan.name);
        child->m_layer = object.m_layer;
        child->Link(&object);
        Raise(plan, *child);
    }
}

void TreeBuilder::ReadProperties(const FieldValue& properties, SceneObject& object) {
    Fields fields;
    fields.Add("active", object.m_active);
    fields.Add("tag", object.m_tag);
    fields.Add("position", object.m_localPosition);
    fields.Shorthand("layer", [&](std::string_view name) { object.m_layer = Layers::Of(name); });
    fields.Shorthand("scale", [&](std::string_view text) {
        ParseField(text, object.m_localScale);
        if (SplitField(text, ',').size() == 2)
            object.m_localScale.z = 1;
    });
    fields.Shorthand("rotation", [&](std::string_view text) {
        Vector3 degrees;
        ParseField(text, degrees);
        object.SetLocalEulerAngles(SplitField(text, ',').size() == 1 ? Vector3(0, 0, degrees.z) : degrees);
    });
    fields.Read(properties, object);
}

SceneObject* TreeBuilder::CopyShape(SceneObject& source) {
    SceneObject* copy = SceneObject::CreateLoose(source.m_name);
    copy->m_tag = source.m_tag;
    copy->m_layer = source.m_layer;
    copy->m_active = source.m_active;
    copy->m_localPosition = source.m_localPosition;
    copy->m_localRotation = source.m_localRotation;
    copy->m_localScale = source.m_localScale;
    m_copies.emplace(&source, copy);

    for (Component* original : source.m_components) {
        Component* component = ComponentTypes::Find(typeid(*original))();
        copy->Attach(component);
        m_copies.emplace(original, component);
        m_components.push_back(component);
        m_sources.push_back(original);
    }
    for (SceneObject* child : source.m_children)
        CopyShape(*child)->Link(copy);
    return copy;
}

Fields TreeBuilder::FieldsOf(Component& component) {
    Fields fields;
    component.Describe(fields);
    fields.Add("enabled", component.m_enabled);
    return fields;
}

void TreeBuilder::FinishLoading() const {
    for (Component* component : m_components)
        component->Invoke(&Component::OnLoaded, "OnLoaded");
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent) {
    if (!source)
        ThrowMissingObject(typeid(SceneObject*));
    return TreeBuilder::Copy(*source, parent, std::nullopt);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, Vector3 position, const Ref<SceneObject>& parent) {
    if (!source)
        ThrowMissingObject(typeid(SceneObject*));
    return TreeBuilder::Copy(*source, parent, position);
}

} // namespace engine
