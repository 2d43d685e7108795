/*
 * Builds template trees from blueprints and copies existing trees, in shares small enough for a
 * frame. Either way the objects and their components are made first and the fields filled in
 * afterwards, when the whole tree stands. m_components lists the components in the order of a
 * walk, with m_elements or m_sources beside it, index for index, to tell where each one's fields
 * come from. Counters in the builder let a later call go on where the last one stopped.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/templates.h"

#include <fmt/core.h>

#include <limits>
#include <map>

namespace engine {

void TreeBuilder::BuildTemplate(const Blueprint& blueprint, const Announce& announce) {
    TreeBuilder builder(&blueprint);
    builder.Build(std::numeric_limits<int>::max(), announce);
}

TreeBuilder::TreeBuilder(Blueprint blueprint) : m_ownBlueprint(std::move(blueprint)), m_blueprint(&m_ownBlueprint) {}

// A tree left half built is no template: what was made goes.
TreeBuilder::~TreeBuilder() {
    // Build empties m_root when it fails and Place sets m_whole, so neither a failed tree nor a
    // placed copy is destroyed here. A copy made ahead and never placed is.
    if (m_root && !m_whole)
        DestroyNow(m_root);
}

// The limit is checked between steps, not within one, so a call may overshoot: with 10 to spend, a
// bare root and children of 6 components each, two children are raised and `done` reaches 12.
// After a failure m_blueprint is null and further calls return false.
bool TreeBuilder::Build(int components, const Announce& announce) {
    if (m_whole || !m_blueprint)
        return m_whole;
    try {
        int done = 0;
        if (!m_root) {
            m_root = SceneObject::CreateLoose(m_blueprint->name);
            m_root->m_isTemplate = true;
            done += RaiseOwn(*m_blueprint, *m_root);
        }
        for (; m_raisedChildren < m_blueprint->children.size() && done < components; ++m_raisedChildren) {
            const Blueprint& plan = m_blueprint->children[m_raisedChildren];
            SceneObject* child = SceneObject::CreateLoose(plan.name);
            child->m_layer = m_root->m_layer;
            child->Link(m_root);
            done += Raise(plan, *child);
        }
        if (m_raisedChildren < m_blueprint->children.size())
            return false;
        if (!std::exchange(m_announced, true))
            announce(m_root);
        for (; m_readComponents < m_components.size() && done < components; ++m_readComponents, ++done) {
            Component& component = *m_components[m_readComponents];
            FieldsOf(component).Read(*m_elements[m_readComponents], *component.Object());
        }
        // No OnLoaded runs before the last component's fields are read, even with some of the
        // share left. A tree without components passes both loops and is whole, as 0 equals 0.
        for (; m_readComponents == m_components.size() && m_loadedComponents < m_components.size() && done < components;
             ++done)
            m_components[m_loadedComponents++]->Invoke(&Component::OnLoaded, "OnLoaded");
        m_whole = m_loadedComponents == m_components.size();
        return m_whole;
    } catch (...) {
        DestroyNow(std::exchange(m_root, nullptr));
        m_blueprint = nullptr;
        throw;
    }
}

namespace {

// The copies made ahead, by their source, which may go meanwhile.
struct CopyAheadOf {
    // The map's key is a bare address, which another object may come to have once the source is
    // gone. A null here marks such an entry as stale.
    Ref<SceneObject> source;
    std::unique_ptr<TreeBuilder> copy;
};

std::map<const SceneObject*, CopyAheadOf>& CopiesAhead() {
    static auto& copies = *new std::map<const SceneObject*, CopyAheadOf>;
    return copies;
}

} // namespace

bool TreeBuilder::CopyAhead(SceneObject& source, int components) {
    auto [found, isNew] = CopiesAhead().try_emplace(&source);
    if (isNew || !found->second.source) {
        found->second.source = &source;
        found->second.copy.reset(new TreeBuilder);
        found->second.copy->m_toCopy.emplace_back(&source, nullptr);
    }
    return found->second.copy->CopySome(components);
}

// Adds up what CopySome counts: 1 for an object, 1 for each component and 3 for its fields. An
// object with 2 components and one bare child costs 1 + 2 + 6 + 1 = 10.
int TreeBuilder::CopyCost(const SceneObject& source) {
    const int components = static_cast<int>(source.m_components.size());
    int cost = 1 + components + kFieldsCost * components;
    for (const SceneObject* child : source.m_children)
        cost += CopyCost(*child);
    return cost;
}

Ref<SceneObject> TreeBuilder::Copy(SceneObject& source, const Ref<SceneObject>& parent,
                                   std::optional<Vector3> position) {
    std::unique_ptr<TreeBuilder> builder;
    // The entry goes before Place runs any OnLoaded, so a component that copies the same source
    // while it loads or wakes gets a fresh copy, not this one.
    if (const auto ahead = CopiesAhead().find(&source); ahead != CopiesAhead().end()) {
        if (ahead->second.source)
            builder = std::move(ahead->second.copy);
        CopiesAhead().erase(ahead);
    }
    if (!builder) {
        builder.reset(new TreeBuilder);
        builder->m_toCopy.emplace_back(&source, nullptr);
    }
    builder->CopySome(std::numeric_limits<int>::max());
    return builder->Place(parent, position);
}

// Object by object, in the order of a walk down the tree, each linked to its parent's copy as it is made; then each
// component's fields, in the same order.
bool TreeBuilder::CopySome(int components) {
    int done = 0;
    while (!m_toCopy.empty() && done < components) {
        const auto [source, parent] = m_toCopy.back();
        m_toCopy.pop_back();
        const size_t before = m_components.size();
        SceneObject* copy = CopyOwn(*source);
        done += static_cast<int>(m_components.size() - before) + 1;
        if (parent)
            copy->Link(parent);
        else
            m_root = copy;
        // Pushed in reverse, since the last entry is taken next. For a root with children A and B,
        // where A holds A1, the order is root, A, A1, B, which also keeps siblings in the source's
        // order.
        for (auto child = source->m_children.rbegin(); child != source->m_children.rend(); ++child)
            m_toCopy.emplace_back(*child, copy);
    }
    if (!m_toCopy.empty())
        return false;
    for (; m_copiedComponents < m_components.size() && done < components; ++m_copiedComponents, done += kFieldsCost) {
        FieldsOf(*m_components[m_copiedComponents]).CopyFrom(FieldsOf(*m_sources[m_copiedComponents]), m_copies);
        m_components[m_copiedComponents]->OnCopiedFrom(*m_sources[m_copiedComponents]);
    }
    return m_copiedComponents == m_components.size();
}

// Links a whole copy in, which then hears that it is loaded and wakes.
Ref<SceneObject> TreeBuilder::Place(const Ref<SceneObject>& parent, std::optional<Vector3> position) {
    SceneObject* root = m_root;
    m_whole = true;
    root->Link(parent.Get());
    FinishLoading();
    // Set after OnLoaded, so that it wins over a position given there, and before the components
    // wake, so that they find the object in its place.
    if (position)
        root->SetPosition(*position);
    if (root->m_parent)
        root->m_parent->NotifyChildrenChanged();
    root->UpdateActivity();
    return root;
}

// Each makes the objects and components of a blueprint, and tells how many components it made.
int TreeBuilder::Raise(const Blueprint& blueprint, SceneObject& object) {
    int made = RaiseOwn(blueprint, object);
    for (const Blueprint& plan : blueprint.children) {
        SceneObject* child = SceneObject::CreateLoose(plan.name);
        child->m_layer = object.m_layer;
        child->Link(&object);
        made += Raise(plan, *child);
    }
    return made;
}

// Without its children.
int TreeBuilder::RaiseOwn(const Blueprint& blueprint, SceneObject& object) {
    ReadProperties(blueprint.properties, object);
    for (const auto& [element, inherited] : blueprint.components) {
        const auto create = ComponentTypes::Find(element.name);
        if (!create)
            throw TemplateError(fmt::format("{}: no component is called {}", element.place.View(), element.name));
        // Build pairs m_components with m_elements by index, so the two must grow together. The
        // element is kept by address: the blueprint must stay unchanged until its fields are read.
        object.Attach(m_components.emplace_back(create()));
        m_elements.push_back(&element);
    }
    return static_cast<int>(blueprint.components.size());
}

void TreeBuilder::ReadProperties(const FieldValue& properties, SceneObject& object) {
    Fields fields;
    fields.Add("active", object.m_active);
    fields.Shorthand("tag", [&](std::string_view tag) { object.SetTag(tag); });
    fields.Add("position", object.m_localPosition);
    fields.Shorthand("layer", [&](std::string_view name) { object.m_layer = Layers::Of(name); });
    // Two numbers, as in "2,3", set x and y and make z 1. Any other count stays as ParseField
    // stored it.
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

// Without its children.
SceneObject* TreeBuilder::CopyOwn(SceneObject& source) {
    // m_isTemplate is not among the members copied, so the copy of a template's root is not marked
    // as a template.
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
    return copy;
}

// Reading from XML and copying both use this list, so a field that Describe adds works for both.
// `enabled` is added here for every component.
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
