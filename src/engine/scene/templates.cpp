#include "engine/scene/templates.h"
#include "engine/scene/templates_ahead.h"

#include "engine/assets/content.h"
#include "engine/async/aside.h"
#include "engine/async/at_work.h"
#include "engine/async/frame_end.h"
#include "engine/async/own_work.h"
#include "engine/async/waits.h"
#include "engine/log.h"
#include "engine/scene/template_catalog.h"
#include "engine/system/application.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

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

// A tree being built a share at a time. Its blueprint is worked out on another thread once every file is read, since
// the catalogue is then only looked at until something is added to it.
struct Building {
    Building() = default;
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
    // The blueprint's work reads the catalogue's entry.
    ~Building() {
        if (blueprint.valid())
            blueprint.wait();
    }

    std::future<Blueprint> blueprint;
    std::unique_ptr<TreeBuilder> tree;
    bool isStepping = false; // within a share of its work, whose fields may name the template itself
    // Wanted now, as `BuildTemplateSoon` asks: a small tree is built whole with the blueprint that it takes.
    int builtWithItsBlueprint = 0;
};

TemplateCatalog::Members ReadMembers(const std::filesystem::path& path, const std::string& address) {
    std::ostringstream xml;
    xml << std::ifstream(path).rdbuf();
    return TemplateCatalog::ReadFile(address, xml.str());
}

// The templates of the folder's files, read on a thread of its own in their order, ahead of the slices that add them
// to the catalogue, as reading a file needs nothing of the catalogue. One wanted before the thread has come to it is
// read where it is wanted.
class FilesAhead {
public:
    explicit FilesAhead(const std::vector<TemplateFile>& files) : m_files(files.size()) {
        for (size_t i = 0; i < files.size(); ++i) {
            m_files[i].path = files[i].path;
            m_files[i].address = files[i].address;
            m_files[i].members = m_files[i].promise.get_future();
        }
    }

    ~FilesAhead() {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // False when no thread could be had for it.
    bool Start() {
        try {
            m_thread = std::thread([this] {
                const AtWork working;
                Application::MakeRoomInThreadHeap();
                for (File& file : m_files) {
                    if (m_stopping)
                        return;
                    if (file.isClaimed.exchange(true))
                        continue;
                    try {
                        file.promise.set_value(ReadMembers(file.path, file.address));
                    } catch (...) {
                        file.promise.set_exception(std::current_exception());
                    }
                }
            });
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    // Whether `Take` would wait: the thread has begun it and is still reading it, or has not come to it and may not be
    // forestalled.
    bool IsLate(size_t index, bool mayClaim) const {
        const File& file = m_files.at(index);
        if (!file.isClaimed)
            return !mayClaim;
        return file.members.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }

    // Waits for the thread to read it, or reads it here when the thread has not come to it yet and `mayClaim`.
    // Throws what reading it threw.
    TemplateCatalog::Members Take(size_t index, bool mayClaim) {
        File& file = m_files.at(index);
        if (mayClaim && !file.isClaimed.exchange(true)) {
            const OwnWork::Timed timed("templates read");
            return ReadMembers(file.path, file.address);
        }
        return Waits::Get("templates being read ahead", file.members);
    }

private:
    struct File {
        std::filesystem::path path;
        std::string address;
        std::atomic<bool> isClaimed = false; // by the thread, or by a lookup that came to it first
        std::promise<TemplateCatalog::Members> promise;
        std::future<TemplateCatalog::Members> members;
    };

    std::vector<File> m_files;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

struct State {
    TemplateCatalog catalog;
    std::vector<TemplateFile> unread; // in order of path
    size_t firstUnread = 0;
    FilesAhead* ahead = nullptr; // once reading ahead has begun
    std::map<const TemplateCatalog::Entry*, Building> building;
};

// Before the catalogue changes.
void WaitForBlueprints(State& state) {
    for (auto& [entry, building] : state.building) {
        if (building.blueprint.valid())
            Waits::Await("a template's blueprint being worked out", building.blueprint);
    }
}

// Adds the templates of one of the folder's files. One that the thread reading ahead has not come to yet is read here,
// unless this waits for the thread.
void ReadFile(State& state, size_t index, bool mayClaim = true) {
    TemplateFile& file = state.unread[index];
    if (std::exchange(file.read, true))
        return;
    RunContained("reading templates", [&] {
        if (state.ahead) {
            state.catalog.AddAll(state.ahead->Take(index, mayClaim));
            return;
        }
        const OwnWork::Timed timed("templates read");
        state.catalog.AddAll(ReadMembers(file.path, file.address));
    });
}

bool IsAllRead(const State& state) {
    return state.firstUnread >= state.unread.size();
}

void ReadRest(State& state) {
    for (; state.firstUnread < state.unread.size(); ++state.firstUnread)
        ReadFile(state, state.firstUnread);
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

// The templates of the content's root, read from its folder as they are asked for. Each root that they are asked for
// under keeps its own for good, so that a test that stands scratch content in for the baked one, and gives it back,
// finds each folder's own.
State& TheState() {
    thread_local State* last = nullptr;
    thread_local std::uint64_t lastNamed = 0;
    if (last && lastNamed == content::RootsNamed())
        return *last;
    static std::mutex mutex;
    static auto& states = *new std::map<std::filesystem::path, State*>;
    const std::lock_guard lock(mutex);
    lastNamed = content::RootsNamed();
    State*& state = states[content::Root()];
    if (!state) {
        state = new State;
        state->unread = ListFolder(content::Path("templates"));
        state->catalog.SetBaseLookup(FindReading);
    }
    return *(last = state);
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
            const TemplateFile& file = state.unread[i];
            if (!file.read && (folded.starts_with(file.foldedFolder) || Folded(file.address) == folded))
                ReadFile(state, i);
        }
        if (TemplateCatalog::Entry* entry = state.catalog.FindExactly(address))
            return entry;
    }
    return Catalog().Find(address);
}

TemplateCatalog::Entry& FindEntry(std::string_view address) {
    TemplateCatalog::Entry* entry = FindReading(address);
    if (!entry)
        throw TemplateError(fmt::format("no single template is called {}", address));
    return *entry;
}

int ComponentsOf(const Blueprint& blueprint) {
    int count = static_cast<int>(blueprint.components.size());
    for (const Blueprint& child : blueprint.children)
        count += ComponentsOf(child);
    return count;
}

// Each component is made, read and loaded, a share of the work apiece. Working out the blueprint costs about as much as
// building its tree, so that only a small one is also built with it, and a larger one from the next share. None is
// where `components` is 0.
bool IsBuiltWithItsBlueprint(const Blueprint& blueprint, int components) {
    constexpr int kBuiltWithItsBlueprint = 200;
    const int count = ComponentsOf(blueprint);
    return components > 0 && 3 * count <= components && count <= kBuiltWithItsBlueprint;
}

void ExpandAside(State& state, const TemplateCatalog::Entry& entry, Building& building) {
    building.blueprint = RunAside([&state, &entry] { return state.catalog.Expand(entry); });
}

// A share of the work of a tree being built, or the rest of it; true once it is whole. The first works out its
// blueprint, on another thread if it can, and the rest make the tree from it.
bool BuildSome(State& state, TemplateCatalog::Entry& entry, int components) {
    Building& building = state.building.at(&entry);
    const bool isRest = components == std::numeric_limits<int>::max();
    building.isStepping = true;
    try {
        bool isWhole = false;
        if (building.tree) {
            isWhole = building.tree->Build(components, [&entry](Ref<SceneObject> root) { entry.loaded = root; });
        } else if (building.blueprint.valid()) {
            // Taken in the next share whether or not it is there yet, so that a build takes the same frames on any
            // machine, unless late results are not waited for: then a later share takes it.
            if (!isRest && !Waits::MayTake("a template's blueprint being worked out", building.blueprint)) {
                building.isStepping = false;
                return false;
            }
            Blueprint blueprint = Waits::Get("a template's blueprint being worked out", building.blueprint);
            const bool isSmall = IsBuiltWithItsBlueprint(blueprint, std::exchange(building.builtWithItsBlueprint, 0));
            building.tree = std::make_unique<TreeBuilder>(std::move(blueprint));
            if (isSmall) {
                building.isStepping = false;
                return BuildSome(state, entry, std::numeric_limits<int>::max());
            }
        } else if (!isRest && IsAllRead(state)) {
            ExpandAside(state, entry, building);
        } else {
            const OwnWork::Timed timed("a template's blueprint worked out");
            building.tree = std::make_unique<TreeBuilder>(state.catalog.Expand(entry));
        }
        if (isRest && !isWhole)
            return BuildSome(state, entry, components);
        building.isStepping = false;
        if (isWhole)
            state.building.erase(&entry);
        return isWhole;
    } catch (...) {
        state.building.erase(&entry);
        throw;
    }
}

void GatherTexts(const FieldValue& value, std::vector<std::string>& texts) {
    if (!value.text.empty())
        texts.push_back(value.text);
    for (const FieldValue& member : value.members)
        GatherTexts(member, texts);
}

void GatherTexts(const Blueprint& blueprint, std::vector<std::string>& texts) {
    GatherTexts(blueprint.properties, texts);
    for (const Blueprint::ComponentPlan& component : blueprint.components)
        GatherTexts(component.element, texts);
    for (const Blueprint& child : blueprint.children)
        GatherTexts(child, texts);
}

} // namespace

bool Templates::ReadAhead(std::uintmax_t bytes) {
    State& state = TheState();
    if (!state.ahead && !IsAllRead(state)) {
        // Let go when the program ends, which may come before the thread is through; one for each root's templates.
        static std::map<const State*, std::optional<FilesAhead>> aheads;
        std::optional<FilesAhead>& ahead = aheads[&state];
        // The first slice is left for the next call, so that the thread is ahead of the slices that wait for it.
        if (ahead.emplace(state.unread).Start()) {
            state.ahead = &*ahead;
            return false;
        }
    }
    // Where late results are not waited for, a file that the thread has not come to is read here, and one that it is
    // still reading ends the slice, to be taken by a later one.
    const bool waits = Waits::AreLateResultsWaited();
    for (std::uintmax_t taken = 0; state.firstUnread < state.unread.size() && taken < bytes; ++state.firstUnread) {
        TemplateFile& file = state.unread[state.firstUnread];
        if (!file.read && !waits && state.ahead && state.ahead->IsLate(state.firstUnread, true)) {
            Waits::CountLate("templates being read ahead");
            break;
        }
        if (!file.read)
            taken += file.size;
        ReadFile(state, state.firstUnread, !waits);
    }
    return IsAllRead(state);
}

void Templates::AddFolder(const std::filesystem::path& folder) {
    WaitForBlueprints(TheState());
    TemplateCatalog& catalog = Catalog();
    for (TemplateFile& file : ListFolder(folder))
        RunContained("reading templates", [&] {
            std::ostringstream xml;
            xml << std::ifstream(file.path).rdbuf();
            catalog.AddFile(file.address, xml.str());
        });
}

void Templates::AddText(const std::string& address, const std::string& xml) {
    WaitForBlueprints(TheState());
    Catalog().AddFile(address, xml);
}

void Templates::Define(const std::string& address, const std::string& base, const Parameters& parameters) {
    WaitForBlueprints(TheState());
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
    State& state = TheState();
    TemplateCatalog::Entry& entry = FindEntry(address);
    if (const auto building = state.building.find(&entry); building != state.building.end()) {
        if (!building->second.isStepping)
            BuildSome(state, entry, std::numeric_limits<int>::max());
    } else if (!entry.loaded) {
        TreeBuilder::BuildTemplate(state.catalog.Expand(entry),
                                   [&entry](Ref<SceneObject> root) { entry.loaded = root; });
    }
    return entry.loaded;
}

bool BuildTemplateAhead(std::string_view address, int components) {
    State& state = TheState();
    TemplateCatalog::Entry& entry = FindEntry(address);
    const auto [building, isNew] = state.building.try_emplace(&entry);
    if (isNew && entry.loaded) {
        state.building.erase(building);
        return true;
    }
    return !building->second.isStepping && BuildSome(state, entry, components);
}

// Once every file is read, the blueprint is worked out on another thread while the frame goes on, and the call at its
// end takes it; before that, or where the frame's end is not to come, here.
bool BuildTemplateSoon(std::string_view address, int components) {
    State& state = TheState();
    TemplateCatalog::Entry& entry = FindEntry(address);
    if (entry.loaded || state.building.contains(&entry))
        return BuildTemplateAhead(address, components);
    const auto building = state.building.try_emplace(&entry).first;
    if (IsAllRead(state) && IsEndOfFrameAhead()) {
        ExpandAside(state, entry, building->second);
        building->second.builtWithItsBlueprint = components;
        return false;
    }
    bool isSmall = false;
    try {
        Blueprint blueprint = state.catalog.Expand(entry);
        isSmall = IsBuiltWithItsBlueprint(blueprint, components);
        building->second.tree = std::make_unique<TreeBuilder>(std::move(blueprint));
    } catch (...) {
        state.building.erase(&entry);
        throw;
    }
    return isSmall && BuildSome(state, entry, std::numeric_limits<int>::max());
}

bool IsBlueprintComing(std::string_view address) {
    State& state = TheState();
    const TemplateCatalog::Entry* entry = FindReading(address);
    const auto building = entry ? state.building.find(entry) : state.building.end();
    return building != state.building.end() && building->second.blueprint.valid();
}

bool CopyTemplateAhead(std::string_view address, int components) {
    const Ref<SceneObject> source = Templates::Load(address);
    return !source || TreeBuilder::CopyAhead(*source, components);
}

int TemplateCopyCost(std::string_view address) {
    const Ref<SceneObject> source = Templates::IsBuilt(address) ? Templates::Load(address) : nullptr;
    return source ? TreeBuilder::CopyCost(*source) : 0;
}

bool Templates::IsBuilt(std::string_view address) {
    const TemplateCatalog::Entry* entry = FindReading(address);
    return entry && entry->loaded && !TheState().building.contains(entry);
}

std::vector<std::string> Templates::FieldTexts(std::string_view address) {
    TemplateCatalog::Entry* entry = FindReading(address);
    if (!entry)
        return {};
    std::vector<std::string> texts;
    try {
        GatherTexts(TheState().catalog.Expand(*entry), texts);
    } catch (const TemplateError&) {
        return {};
    }
    return texts;
}

Ref<SceneObject> Instantiate(std::string_view address, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Load(address), parent);
}

Ref<SceneObject> Instantiate(std::string_view address, Vector3 position, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Load(address), position, parent);
}

} // namespace engine
