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

    // One file's templates with their addresses, not yet added. Reading them needs nothing of the catalogue, so that
    // files can be read on other threads. Throws `TemplateError` for malformed XML.
    using Members = std::vector<std::pair<std::string, FieldValue>>;
    static Members ReadFile(const std::string& address, const std::string& xml);
    // Throws `TemplateError` for an address that is taken, having added those before it.
    void AddAll(Members members);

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

    static void AddMembers(const std::string& folder, const FieldValue& group, const Parameters& parameters,
                           Members& members);
    Blueprint Expand(const Entry& entry, Parameters parameters, int depth);
    // The same for a base that an object names, as worked out once in this expansion.
    Blueprint ExpandBase(const Entry& entry, Parameters parameters, int depth);
    Blueprint Start(const FieldValue& element, const Parameters& parameters, Parameters passedOn, int depth);
    void Apply(const FieldValue& element, Blueprint& target, const Parameters& parameters, int depth);
    void ApplyObject(const FieldValue& element, Blueprint& parent, const Parameters& parameters, int depth);

    std::map<std::string, Entry> m_entries;             // by folded address
    std::unordered_map<std::string, Entry*> m_byEnding; // null where several end so
    std::function<Entry*(std::string_view)> m_baseLookup;
};

} // namespace engine
