/*
 * Stores XML templates by address and expands one into a Blueprint, a tree of objects with their
 * components and properties. Reading turns a file into plain FieldValue trees and adds them to
 * m_entries, with m_byEnding as a second index for short addresses. Expanding settles the
 * parameters, copies the expanded base if one is named, and lays the element's own content over it
 * in document order. What came from a base carries an inherited mark, which helps decide whether a
 * later element changes an existing part or adds a new one.
 */
#include "engine/scene/template_catalog.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Parameters = Templates::Parameters;

// Counts bases within bases, as only ExpandBase is called with a greater depth; objects nested in
// one template do not add to it.
constexpr int kMaxIncludeDepth = 32;
// An attribute with.title on an element hands title to its base, and default.title on a template
// fills it in when no value was passed.
constexpr std::string_view kArgumentPrefix = "with.";
constexpr std::string_view kDefaultPrefix = "default.";
constexpr std::string_view kObjectAttributes[] = {"active", "tag", "layer", "position", "rotation", "scale"};
constexpr std::string_view kRectComponent = "RectTransform";
constexpr std::string_view kRectAttributes[] = {"anchor", "anchorMin", "anchorMax", "pos", "size", "inset", "pivot"};
// With a `name`, one of these stands for a child object that has the component.
constexpr std::string_view kWidgets[] = {"Image",      "Text",        "Button",   "Toggle",     "Slider",
                                         "InputField", "ScrollView",  "Row",      "Column",     "Grid",
                                         "HitArea",    "CanvasGroup", "ClipRect", "ToggleGroup"};

[[noreturn]] void Fail(const FieldValue& where, std::string_view message) {
    throw TemplateError(fmt::format("{}: {}", where.place.View(), message));
}

// Turns one file's XML into plain values that know their line.
class XmlReader {
public:
    XmlReader(std::string file, const std::string& xml) : m_file(std::move(file)) {
        for (size_t i = xml.find('\n'); i != std::string::npos; i = xml.find('\n', i + 1))
            m_lineEnds.push_back(i);
        const auto result = m_document.load_buffer(xml.data(), xml.size());
        if (!result)
            throw TemplateError(fmt::format("{}: {}", PlaceOf(result.offset), result.description()));
    }

    FieldValue Root() const { return Read(m_document.document_element()); }

private:
    std::string PlaceOf(size_t offset) const {
        return fmt::format("{}:{}", m_file, std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin() + 1);
    }

    FieldValue Read(pugi::xml_node node) const {
        FieldValue element{node.name(), node.child_value(), {}, PlaceOf(node.offset_debug()), true};
        // Attributes go in before child elements, an order that WidgetAsObject relies on, and they
        // share the element's place.
        for (const auto attribute : node.attributes()) {
            element.members.push_back({attribute.name(), attribute.value(), {}, element.place});
        }
        for (const auto child : node.children()) {
            if (child.type() == pugi::node_element)
                element.members.push_back(Read(child));
        }
        return element;
    }

    std::string m_file;
    std::vector<size_t> m_lineEnds;
    pugi::xml_document m_document;
};

std::string Fold(std::string_view address) {
    std::string folded(address);
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

std::string LastNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Fills in each "${name}". With `keepUnknown`, one that has no value is left for later.
std::string Substitute(const FieldValue& value, const Parameters& parameters, bool keepUnknown = false) {
    std::string text = value.text;
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const size_t end = text.find('}', start);
        const auto found = parameters.find(text.substr(start + 2, end - start - 2));
        if (end != std::string::npos && found != parameters.end()) {
            text.replace(start, end - start + 1, found->second);
            // Going on behind the inserted value keeps a "${" inside it from being filled in
            // again, which could loop for ever.
            start += found->second.size();
        } else if (keepUnknown) {
            start += 2;
        } else {
            Fail(value, fmt::format("a parameter in \"{}\" has no value", text));
        }
    }
    return text;
}

FieldValue SubstituteAll(FieldValue value, const Parameters& parameters, bool keepUnknown = false) {
    value.text = Substitute(value, parameters, keepUnknown);
    for (FieldValue& member : value.members)
        member = SubstituteAll(std::move(member), parameters, keepUnknown);
    return value;
}

// `<Component type="...">` names its type in an attribute, which may take parameters, where each member of a family
// is a class of its own.
FieldValue WithTypeNamed(FieldValue element, const Parameters& parameters) {
    if (element.name != "Component")
        return element;
    const auto type = std::ranges::find_if(
        element.members, [](const FieldValue& member) { return !member.isElement && member.name == "type"; });
    if (type == element.members.end())
        Fail(element, "a <Component> needs its type");
    element.name = Substitute(*type, parameters);
    element.members.erase(type);
    return element;
}

// Empty when the element has none.
std::string Attribute(const FieldValue& element, std::string_view name, const Parameters& parameters) {
    const auto found =
        std::ranges::find(element.members, name, [](const FieldValue& member) { return member.name.View(); });
    return found != element.members.end() ? Substitute(*found, parameters) : "";
}

// The parameters for each round of a <Repeat>.
std::vector<Parameters> RoundsOf(const FieldValue& repeat, const Parameters& parameters) {
    const std::string values = Attribute(repeat, "in", parameters);
    // A semicolon anywhere makes it the separator, so that items may hold commas. With
    // for="name,cost", in="Bow|7;Axe|9" gives two rounds, the first with name=Bow and cost=7.
    const auto items = SplitField(values, values.find(';') != std::string::npos ? ';' : ',');
    const std::string nameList = Attribute(repeat, "for", parameters);
    const auto names = SplitField(nameList, ',');
    std::vector<Parameters> rounds;
    for (const std::string_view item : items) {
        const auto pieces = names.size() > 1 ? SplitField(item, '|') : std::vector{item};
        if (pieces.size() != names.size())
            Fail(repeat, fmt::format("\"{}\" does not fit for=\"{}\"", item, nameList));
        // Each round starts from the outer parameters, so a nested Repeat sees the names around it
        // and may replace them.
        Parameters& round = rounds.emplace_back(parameters);
        for (size_t i = 0; i < names.size(); ++i)
            round[std::string(names[i])] = pieces[i];
    }
    return rounds;
}

// Start calls this on its copy of a base, so that FindOverridden and ApplyComponent can tell the
// base's parts from those written in the element itself.
void MarkInherited(Blueprint& blueprint) {
    blueprint.inherited = true;
    for (auto& component : blueprint.components)
        component.inherited = true;
    for (Blueprint& child : blueprint.children)
        MarkInherited(child);
}

// The object at `path`, or null. A single name must be an inherited one, so that new siblings can share a name.
Blueprint* FindOverridden(Blueprint& parent, std::string_view path, bool mustBeInherited) {
    // For "Panel/Title" the first child called Panel decides, and the search goes on in it for
    // "Title"; below the first level a child need not be inherited.
    const std::string_view name = path.substr(0, path.find('/'));
    for (Blueprint& child : parent.children) {
        if (child.name != name)
            continue;
        if (name.size() < path.size())
            return FindOverridden(child, path.substr(name.size() + 1), false);
        if (child.inherited || !mustBeInherited)
            return &child;
    }
    return nullptr;
}

// A later value replaces an earlier one and goes last, so that it also holds over an inherited shorthand.
void Override(FieldValue& target, FieldValue value) {
    std::erase_if(target.members, [&](const FieldValue& member) { return member.name == value.name; });
    target.members.push_back(std::move(value));
}

void ApplyComponent(FieldValue element, Blueprint& target) {
    // The mere presence of extra asks for one more component, even of a type that is already
    // there. It is taken out here so that it does not become a field.
    const bool isExtra = std::erase_if(element.members, [](const FieldValue& m) { return m.name == "extra"; }) > 0;
    // Only an inherited component is merged into, so two of one type written side by side in a new
    // object stay two.
    const auto existing = std::ranges::find_if(
        target.components, [&](const auto& plan) { return plan.inherited && plan.element.name == element.name; });
    if (isExtra || existing == target.components.end()) {
        target.components.push_back({std::move(element)});
        return;
    }
    for (FieldValue& member : element.members)
        Override(existing->element, std::move(member));
}

// What the object itself does not know is for its rectangle, which keeps layouts short.
void ApplyAttribute(FieldValue attribute, Blueprint& target) {
    if (std::ranges::count(kObjectAttributes, attribute.name.View()) > 0)
        return Override(target.properties, std::move(attribute));
    auto rect =
        std::ranges::find_if(target.components, [](const auto& plan) { return plan.element.name == kRectComponent; });
    if (rect == target.components.end()) {
        const FieldValue element{.name = std::string(kRectComponent), .place = attribute.place};
        // It counts as inherited so that a RectTransform element written further on merges into it
        // instead of adding a second one.
        rect = target.components.insert(target.components.begin(), {.element = element, .inherited = true});
    }
    Override(rect->element, std::move(attribute));
}

void ApplyRemoval(const FieldValue& element, Blueprint& target, const Parameters& parameters) {
    const std::string path = Attribute(element, "object", parameters);
    const std::string type = Attribute(element, "component", parameters);
    const size_t slash = path.rfind('/');
    Blueprint* parent = slash == std::string::npos ? &target : FindOverridden(target, path.substr(0, slash), false);
    // Both kinds are counted together: components of that type on the target itself, and children
    // of that name in the object that the path leads to. For "Panel/Title" that is Panel, which
    // loses all its children called Title.
    const size_t removed =
        std::erase_if(target.components, [&](const auto& plan) { return plan.element.name == type; }) +
        (parent ? std::erase_if(parent->children, [&](const auto& child) { return child.name == LastNameOf(path); })
                : 0);
    if (removed == 0)
        Fail(element, "there is nothing of that name to remove");
}

// These steer the expansion. Were they not held back in Apply, ApplyAttribute would pass them to
// the RectTransform as fields.
bool IsDirective(std::string_view attribute) {
    return attribute == "name" || attribute == "base" || attribute == "address" ||
           attribute.starts_with(kArgumentPrefix) || attribute.starts_with(kDefaultPrefix);
}

bool IsWidget(const FieldValue& element) {
    return std::ranges::count(kWidgets, element.name.View()) > 0 &&
           std::ranges::count(element.members, "name", &FieldValue::name) > 0;
}

// The <Object> that a widget stands for. Its placement and child elements are the object's, the rest the component's.
FieldValue WidgetAsObject(const FieldValue& widget) {
    // An Image with name="Icon", pos="4,4" and color="red" becomes an Object with the name and
    // pos, holding an Image with the color.
    FieldValue component{.name = widget.name, .place = widget.place, .isElement = true};
    FieldValue object{.name = "Object", .place = widget.place, .isElement = true};
    for (const FieldValue& member : widget.members) {
        const bool isForObject = member.isElement || IsDirective(member.name) ||
                                 std::ranges::count(kObjectAttributes, member.name.View()) > 0 ||
                                 std::ranges::count(kRectAttributes, member.name.View()) > 0;
        (isForObject ? object : component).members.push_back(member);
    }
    // The component goes after the attributes and before the first child element, so it is applied
    // ahead of what the widget contains.
    object.members.insert(std::ranges::find(object.members, true, &FieldValue::isElement), std::move(component));
    return object;
}

} // namespace

void TemplateCatalog::AddFile(const std::string& address, const std::string& xml) {
    AddAll(ReadFile(address, xml));
}

TemplateCatalog::Members TemplateCatalog::ReadFile(const std::string& address, const std::string& xml) {
    FieldValue root = XmlReader(address + ".xml", xml).Root();
    Members members;
    if (root.name == "Template") {
        members.emplace_back(address, std::move(root));
        return members;
    }
    if (root.name != "Templates")
        Fail(root, "the root must be <Template> or <Templates>");
    // The folder keeps its slash: "ui/cards" gives "ui/", so a member at "Small" becomes
    // "ui/Small", while "/menu/Small" leaves the folder out and becomes "menu/Small".
    AddMembers(address.substr(0, address.rfind('/') + 1), root, {}, members);
    return members;
}

void TemplateCatalog::AddAll(Members members) {
    for (auto& [address, element] : members)
        Add(address, std::move(element));
}

void TemplateCatalog::AddMembers(const std::string& folder, const FieldValue& group, const Parameters& parameters,
                                 Members& members) {
    for (const FieldValue& member : group.members) {
        if (!member.isElement)
            continue;
        if (member.name == "Repeat") {
            for (const Parameters& round : RoundsOf(member, parameters))
                AddMembers(folder, member, round, members);
            continue;
        }
        // An address must be complete here, so an unknown parameter in it fails; in the rest of
        // the template one is left for Expand to fill in.
        const std::string address = Attribute(member, "address", parameters);
        if (member.name != "Template" || address.empty())
            Fail(member, "expected <Template address=...>");
        members.emplace_back(address.starts_with('/') ? address.substr(1) : folder + address,
                             SubstituteAll(member, parameters, true));
    }
}

void TemplateCatalog::Add(const std::string& address, FieldValue element) {
    const std::string folded = Fold(address);
    if (const auto taken = m_entries.find(folded); taken != m_entries.end()) {
        Fail(element, fmt::format("{} is already defined at {}", address, taken->second.element.place.View()));
    }
    Entry& entry = m_entries[folded] = {address, std::move(element)};
    for (size_t slash = folded.find('/'); slash != std::string::npos; slash = folded.find('/', slash + 1)) {
        // The template "ui/cards/small" can also be found as "cards/small" and "small". An ending
        // shared by two templates turns null and stays so, and Find then returns null for it.
        const auto [ending, isNew] = m_byEnding.try_emplace(folded.substr(slash + 1), &entry);
        if (!isNew)
            ending->second = nullptr;
    }
}

TemplateCatalog::Entry* TemplateCatalog::Find(std::string_view address) {
    // The second try drops a file ending, "Card.xml" to "card"; without a dot both keys are the
    // same. For each key an exact address wins over an ending.
    for (const std::string& key : {Fold(address), Fold(address.substr(0, address.rfind('.')))}) {
        if (const auto exact = m_entries.find(key); exact != m_entries.end())
            return &exact->second;
        if (const auto ending = m_byEnding.find(key); ending != m_byEnding.end())
            return ending->second;
    }
    return nullptr;
}

TemplateCatalog::Entry* TemplateCatalog::FindExactly(std::string_view address) {
    const auto exact = m_entries.find(Fold(address));
    return exact == m_entries.end() ? nullptr : &exact->second;
}

std::vector<std::string> TemplateCatalog::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& [key, entry] : m_entries)
        addresses.push_back(entry.address);
    return addresses;
}

namespace {

// The bases that one expansion has worked out, with the parameters that each was given: a panel names the same pieces
// many times over, such as thirty cards alike, each with its labels and buttons, and each is worked out once and then
// copied. Kept only while that expansion lasts, on its own thread, since blueprints are also expanded aside.
using ExpandedBases = std::map<std::pair<std::string, Parameters>, Blueprint>;
thread_local ExpandedBases* t_expandedBases = nullptr;

} // namespace

Blueprint TemplateCatalog::Expand(const Entry& entry) {
    // An expansion started within another on the same thread shares its bases and leaves clearing
    // them to the outer one.
    if (t_expandedBases)
        return Expand(entry, {}, 0);
    ExpandedBases bases;
    t_expandedBases = &bases;
    // A shared_ptr runs its deleter even for a null pointer, so this clears the thread's pointer
    // on return and on a throw. Declared after bases, it is destroyed first, and the pointer never
    // outlives the map.
    const std::shared_ptr<void> done(nullptr, [](void*) { t_expandedBases = nullptr; });
    return Expand(entry, {}, 0);
}

Blueprint TemplateCatalog::ExpandBase(const Entry& entry, Parameters parameters, int depth) {
    if (!t_expandedBases)
        return Expand(entry, std::move(parameters), depth);
    // The parameters are part of the key, so the same base with other arguments is worked out
    // anew.
    auto key = std::make_pair(entry.address, std::move(parameters));
    // A copy goes out, so the caller can mark it as inherited without touching the kept one.
    if (const auto found = t_expandedBases->find(key); found != t_expandedBases->end())
        return found->second;
    Blueprint blueprint = Expand(entry, key.second, depth);
    t_expandedBases->emplace(std::move(key), blueprint);
    return blueprint;
}

Blueprint TemplateCatalog::Expand(const Entry& entry, Parameters parameters, int depth) {
    if (depth > kMaxIncludeDepth)
        Fail(entry.element, "the template includes itself");
    for (const FieldValue& member : entry.element.members) {
        if (!member.name.View().starts_with(kDefaultPrefix))
            continue;
        // A value that was passed in wins, as try_emplace leaves it alone. Defaults are filled in
        // order, so one can use another above it: after default.title="Shop",
        // default.label="${title}!" gives "Shop!".
        parameters.try_emplace(std::string(member.name.View().substr(kDefaultPrefix.size())),
                               Substitute(member, parameters));
    }
    // The template's own base gets all its parameters, whereas ApplyObject passes on none, so the
    // base of an object inside sees just its with. arguments and its own defaults.
    Blueprint blueprint = Start(entry.element, parameters, parameters, depth);
    if (blueprint.name.empty())
        blueprint.name = LastNameOf(entry.address);
    return blueprint;
}

// A new object: its base, if it names one, and then the element's own content.
Blueprint TemplateCatalog::Start(const FieldValue& element, const Parameters& parameters, Parameters passedOn,
                                 int depth) {
    Blueprint blueprint;
    if (const std::string base = Attribute(element, "base", parameters); !base.empty()) {
        const Entry* included = m_baseLookup ? m_baseLookup(base) : Find(base);
        if (!included)
            Fail(element, fmt::format("no single template is called {}", base));
        for (const FieldValue& member : element.members) {
            if (!member.name.View().starts_with(kArgumentPrefix))
                continue;
            // Arguments are worked out with the parameters of the element that names the base, and
            // replace a passed-on one of the same name.
            passedOn[std::string(member.name.View().substr(kArgumentPrefix.size()))] = Substitute(member, parameters);
        }
        blueprint = ExpandBase(*included, std::move(passedOn), depth + 1);
        MarkInherited(blueprint);
        // The object itself is new here and only its contents are inherited; otherwise a sibling
        // written later with the same name would change it.
        blueprint.inherited = false;
    }
    const std::string name = Attribute(element, "name", parameters);
    // An Object without a name keeps its base's name. A Template without one drops it, and Expand
    // then names it after its address.
    if (!name.empty() || element.name == "Template")
        blueprint.name = LastNameOf(name);
    Apply(element, blueprint, parameters, depth);
    return blueprint;
}

void TemplateCatalog::Apply(const FieldValue& element, Blueprint& target, const Parameters& parameters, int depth) {
    // The attributes of Repeat and If steer the loop or the test and are not properties of the
    // target, while their child elements apply to it as if written there directly.
    const bool isControl = element.name == "Repeat" || element.name == "If";
    for (const FieldValue& member : element.members) {
        if (!member.isElement) {
            if (!isControl && !IsDirective(member.name))
                ApplyAttribute(SubstituteAll(member, parameters), target);
        } else if (member.name == "Object") {
            ApplyObject(member, target, parameters, depth);
        } else if (IsWidget(member)) {
            ApplyObject(WidgetAsObject(member), target, parameters, depth);
        } else if (member.name == "Remove") {
            ApplyRemoval(member, target, parameters);
        } else if (member.name == "Repeat") {
            for (const Parameters& round : RoundsOf(member, parameters))
                Apply(member, target, round, depth);
        } else if (member.name == "If") {
            const std::string test = Attribute(member, "test", parameters);
            // Just an empty value and "false" count as no, so "0" lets the content in.
            if (!test.empty() && test != "false")
                Apply(member, target, parameters, depth);
        } else {
            ApplyComponent(SubstituteAll(WithTypeNamed(member, parameters), parameters), target);
        }
    }
}

void TemplateCatalog::ApplyObject(const FieldValue& element, Blueprint& parent, const Parameters& parameters,
                                  int depth) {
    const std::string path = Attribute(element, "name", parameters);
    if (Blueprint* existing = FindOverridden(parent, path, true)) {
        // Without a base the element's content is laid over the existing object. With one, the
        // object is replaced whole, but keeps its position among its siblings.
        if (Attribute(element, "base", parameters).empty())
            return Apply(element, *existing, parameters, depth);
        *existing = Start(element, parameters, {}, depth);
        return;
    }
    // A new "Panel/Badge" needs a Panel to hold it, and Start cuts the name down to "Badge".
    const size_t slash = path.rfind('/');
    Blueprint* holder = slash == std::string::npos ? &parent : FindOverridden(parent, path.substr(0, slash), false);
    if (!holder)
        Fail(element, fmt::format("there is no object {}", path.substr(0, slash)));
    holder->children.push_back(Start(element, parameters, {}, depth));
}

} // namespace engine
