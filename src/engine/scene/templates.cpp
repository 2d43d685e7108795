#include "engine/scene/templates.h"

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/scene/template_catalog.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

void ReadFolder(TemplateCatalog& catalog, const std::filesystem::path& folder) {
    std::error_code missing;
    std::set<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (file.path().extension() == ".xml")
            files.insert(file.path());
    }
    for (const auto& file : files) {
        std::ostringstream xml;
        xml << std::ifstream(file).rdbuf();
        RunContained("reading templates",
                     [&] { catalog.AddFile(file.lexically_relative(folder).replace_extension(), xml.str()); });
    }
}

TemplateCatalog& Catalog() {
    static TemplateCatalog* catalog = nullptr;
    if (!catalog)
        ReadFolder(*(catalog = new TemplateCatalog), content::Path("templates"));
    return *catalog;
}

} // namespace

void Templates::AddFolder(const std::filesystem::path& folder) {
    ReadFolder(Catalog(), folder);
}

void Templates::AddText(const std::string& address, const std::string& xml) {
    Catalog().AddFile(address, xml);
}

void Templates::Define(const std::string& address, const std::string& base, const Parameters& parameters) {
    FieldValue element{.name = "Template", .place = address, .isElement = true};
    element.members.push_back({"base", base, {}, address});
    for (const auto& [name, value] : parameters)
        element.members.push_back({"with." + name, value, {}, address});
    Catalog().Add(address, std::move(element));
}

bool Templates::Exists(std::string_view address) {
    return Catalog().Find(address) != nullptr;
}

std::vector<std::string> Templates::Addresses() {
    return Catalog().Addresses();
}

Ref<SceneObject> Templates::Load(std::string_view address) {
    TemplateCatalog::Entry* entry = Catalog().Find(address);
    if (!entry)
        throw TemplateError(fmt::format("no single template is called {}", address));
    if (!entry->loaded) {
        TreeBuilder::BuildTemplate(Catalog().Expand(*entry), [entry](Ref<SceneObject> root) { entry->loaded = root; });
    }
    return entry->loaded;
}

Ref<SceneObject> Instantiate(std::string_view address, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Load(address), parent);
}

Ref<SceneObject> Instantiate(std::string_view address, Vector3 position, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Load(address), position, parent);
}

} // namespace engine
