#include "engine/scene/templates.h"

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/scene/template_catalog.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

std::string Folded(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The files of a folder of templates, which are read in slices or when a lookup needs them.
struct TemplateFile {
    std::filesystem::path path;
    std::string address;      // its path within the folder, without the extension
    std::string foldedFolder; // where the addresses of its <Templates> begin, with a closing slash
    std::uintmax_t size = 0;
    bool read = false;
};

struct State {
    TemplateCatalog catalog;
    std::vector<TemplateFile> unread; // in order of path
    size_t firstUnread = 0;
};

void ReadFile(State& state, TemplateFile& file) {
    if (std::exchange(file.read, true))
        return;
    std::ostringstream xml;
    xml << std::ifstream(file.path).rdbuf();
    RunContained("reading templates", [&] { state.catalog.AddFile(file.address, xml.str()); });
}

void ReadRest(State& state) {
    for (; state.firstUnread < state.unread.size(); ++state.firstUnread)
        ReadFile(state, state.unread[state.firstUnread]);
    state.unread.clear();
    state.firstUnread = 0;
}

std::vector<TemplateFile> ListFolder(const std::filesystem::path& folder) {
    std::error_code missing;
    std::set<std::filesystem::path> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (file.path().extension() == ".xml")
            paths.insert(file.path());
    }
    std::vector<TemplateFile> files;
    for (const auto& path : paths) {
        std::string address = path.lexically_relative(folder).replace_extension().generic_string();
        std::error_code unknown;
        const std::uintmax_t size = std::filesystem::file_size(path, unknown);
        std::string folded = Folded(address.substr(0, address.rfind('/') + 1));
        files.push_back({path, std::move(address), std::move(folded), unknown ? 0 : size});
    }
    return files;
}

TemplateCatalog::Entry* FindReading(std::string_view address);

State& TheState() {
    static State* state = nullptr;
    if (!state) {
        state = new State;
        state->unread = ListFolder(content::Path("templates"));
        state->catalog.SetBaseLookup(FindReading);
    }
    return *state;
}

// Everything read, for whatever needs the whole catalogue.
TemplateCatalog& Catalog() {
    State& state = TheState();
    ReadRest(state);
    return state.catalog;
}

// The entry of an address as the whole catalogue would give it, reading as little as that needs. An address given in
// full is final once found, since no other file may define it again, and is looked for first in its own file and the
// <Templates> of the folders above it; one that a family elsewhere defines from the top, and anything else, such as
// an ending, needs every file read.
TemplateCatalog::Entry* FindReading(std::string_view address) {
    State& state = TheState();
    if (state.firstUnread < state.unread.size() && address.find('.') == std::string_view::npos) {
        if (TemplateCatalog::Entry* entry = state.catalog.FindExactly(address))
            return entry;
        const std::string folded = Folded(std::string(address));
        for (size_t i = state.firstUnread; i < state.unread.size(); ++i) {
            TemplateFile& file = state.unread[i];
            if (!file.read && (folded.starts_with(file.foldedFolder) || Folded(file.address) == folded))
                ReadFile(state, file);
        }
        if (TemplateCatalog::Entry* entry = state.catalog.FindExactly(address))
            return entry;
    }
    return Catalog().Find(address);
}

} // namespace

bool Templates::ReadAhead(std::uintmax_t bytes) {
    State& state = TheState();
    for (std::uintmax_t taken = 0; state.firstUnread < state.unread.size() && taken < bytes; ++state.firstUnread) {
        TemplateFile& file = state.unread[state.firstUnread];
        if (!file.read)
            taken += file.size;
        ReadFile(state, file);
    }
    return state.firstUnread == state.unread.size();
}

void Templates::AddFolder(const std::filesystem::path& folder) {
    TemplateCatalog& catalog = Catalog();
    for (TemplateFile& file : ListFolder(folder))
        RunContained("reading templates", [&] {
            std::ostringstream xml;
            xml << std::ifstream(file.path).rdbuf();
            catalog.AddFile(file.address, xml.str());
        });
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
    return FindReading(address) != nullptr;
}

std::vector<std::string> Templates::Addresses() {
    return Catalog().Addresses();
}

Ref<SceneObject> Templates::Load(std::string_view address) {
    TemplateCatalog::Entry* entry = FindReading(address);
    if (!entry)
        throw TemplateError(fmt::format("no single template is called {}", address));
    if (!entry->loaded) {
        TreeBuilder::BuildTemplate(TheState().catalog.Expand(*entry),
                                   [entry](Ref<SceneObject> root) { entry->loaded = root; });
    }
    return entry->loaded;
}

bool Templates::IsBuilt(std::string_view address) {
    const TemplateCatalog::Entry* entry = FindReading(address);
    return entry && entry->loaded;
}

Ref<SceneObject> Instantiate(std::string_view address, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Load(address), parent);
}

Ref<SceneObject> Instantiate(std::string_view address, Vector3 position, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Load(address), position, parent);
}

} // namespace engine
