#pragma once

#include "engine/scene/templates.h"
#include "engine/scene/tree_builder.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace engine {

// The XML of every known template, and the blueprints that it comes to.
class TemplateCatalog {
public:
    struct Entry {
        std::string address;
        FieldValue element;
        Ref<SceneObject> loaded;
    };

    // Throws `TemplateError` for malformed XML and for an address that is taken.
    void AddFile(const std::string& address, const std::string& xml);
    void Add(const std::string& address, FieldValue element);

    // Null when there is none, or when an ending fits several.
    Entry* Find(std::string_view address);
    // Only by the whole address.
    Entry* FindExactly(std::string_view address);
    // How the bases that templates name are looked up; `Find` unless set.
    void SetBaseLookup(std::function<Entry*(std::string_view)> lookup) { m_baseLookup = std::move(lookup); }
    std::vector<std::string> Addresses() const;
    Blueprint Expand(const Entry& entry);

private:
    using Parameters = Templates::Parameters;

    void AddMembers(const std::string& folder, const FieldValue& group, const Parameters& parameters);
    Blueprint Expand(const Entry& entry, Parameters parameters, int depth);
    Blueprint Start(const FieldValue& element, const Parameters& parameters, Parameters passedOn, int depth);
    void Apply(const FieldValue& element, Blueprint& target, const Parameters& parameters, int depth);
    void ApplyObject(const FieldValue& element, Blueprint& parent, const Parameters& parameters, int depth);

    std::map<std::string, Entry> m_entries;             // by folded address
    std::unordered_map<std::string, Entry*> m_byEnding; // null where several end so
    std::function<Entry*(std::string_view)> m_baseLookup;
};

} // namespace engine
