/*
 * Turns a key into an asset: the catalog rewrites the key to an address, and the finder registered
 * for the asked type loads it. Copies of a handle share one request, which counts as a holder of
 * its key from its making to its first release. The loading itself runs inside WaitForCompletion,
 * called at once or one frame later.
 */
#include "engine/assets/assets.h"

#include "engine/assets/content.h"
#include "engine/async/wait.h"
#include "engine/values/json.h"

#include <unordered_map>

namespace engine {
namespace {

struct AssetType {
    std::type_index type;
    std::function<std::any(std::string_view)> find;
    bool (*exists)(std::string_view);
};

// Built on first use, because other files register their types from static initialisers, which may
// run before this file's own.
std::vector<AssetType>& Types() {
    static std::vector<AssetType> types;
    return types;
}

// Never freed, because handles in other statics count themselves out at exit.
std::unordered_map<std::string, int>& HolderCounts() {
    static auto& counts = *new std::unordered_map<std::string, int>;
    return counts;
}

struct Catalog {
    static Catalog Read() {
        Catalog catalog;
        for (const std::string& path : content::List("catalog", ".json")) {
            const Json file = Json::Parse(content::ReadText(path).value());
            for (const auto& [label, addresses] : file["labels"].Members()) {
                // Files come in sorted order, so a label spread over several lists the first
                // file's addresses first.
                for (const Json& address : addresses.Items())
                    catalog.labels[label].push_back(address.AsString());
            }
            // The closing slash makes a folder match whole: "ui" rewrites "ui/a" but not
            // "uikit/a". A later file's target replaces an earlier one.
            for (const auto& [folder, target] : file["folders"].Members())
                catalog.folders[folder + '/'] = target.AsString() + '/';
        }
        return catalog;
    }

    std::map<std::string, std::vector<std::string>, std::less<>> labels;
    std::map<std::string, std::string> folders;
};

const Catalog& TheCatalog() {
    static auto& catalogs = *new content::OfEachRoot(Catalog::Read);
    return catalogs.Get();
}

// The address by which the types know the asset of a key.
std::string AddressOf(std::string_view key) {
    const auto label = TheCatalog().labels.find(key);
    // A label's list is never empty, since Read creates it only while adding an address.
    std::string address(label == TheCatalog().labels.end() ? key : label->second.front());

    // "icons/sheet[coin]" becomes "icons/sheet/coin".
    if (const size_t bracket = address.find('['); bracket != std::string::npos && address.ends_with(']')) {
        address[bracket] = '/';
        address.pop_back();
    }
    // One rewrite at most, by the first match in sorted order: with both "a/" and "a/b/", "a/"
    // wins.
    for (const auto& [folder, target] : TheCatalog().folders) {
        if (address.starts_with(folder))
            return target + address.substr(folder.size());
    }
    return address;
}

} // namespace

struct AssetHandle::Request {
    // Counts under the key as asked for, not its address; `this->key` because the parameter has
    // been moved from.
    Request(std::type_index type, std::string key) : type(type), key(std::move(key)) { ++HolderCounts()[this->key]; }
    ~Request() { Release(); }

    void Release() {
        // Only the first call counts down, so the destructor after an explicit release leaves the
        // count alone.
        if (!std::exchange(released, true)) {
            const auto count = HolderCounts().find(key);
            if (--count->second == 0)
                HolderCounts().erase(count);
        }
        asset.reset();
    }

    std::type_index type;
    std::string key;
    AssetStatus status = AssetStatus::Running;
    std::any asset;
    TaskSource<> completion;
    bool released = false;
};

bool AssetHandle::IsValid() const {
    return m_request && !m_request->released;
}

AssetStatus AssetHandle::Status() const {
    return m_request ? m_request->status : AssetStatus::Failed;
}

const std::any* AssetHandle::Asset() const {
    return m_request ? &m_request->asset : nullptr;
}

Task<> AssetHandle::Completion() const {
    return m_request ? m_request->completion.GetTask() : Task<>();
}

static Task<> CallWhenCompleted(AssetHandle handle, std::function<void(AssetHandle)> callback) {
    co_await handle.Completion();
    callback(handle);
}

void AssetHandle::OnCompleted(std::function<void(AssetHandle)> callback) const {
    CallWhenCompleted(*this, std::move(callback));
}

void AssetHandle::WaitForCompletion() const {
    if (Status() != AssetStatus::Running)
        return;
    // Keeps the request alive should the finder or a resumed waiter drop the handle this was
    // called on.
    const std::shared_ptr<Request> request = m_request;
    // A request released before its turn loads nothing and ends as Failed.
    if (!request->released)
        RunContained(request->key, [&] { request->asset = Assets::Find(request->type, request->key); });
    // Set before the completion, so that whoever it wakes reads the final status.
    request->status = request->asset.has_value() ? AssetStatus::Succeeded : AssetStatus::Failed;
    request->completion.SetResult();
}

void AssetHandle::Release() const {
    if (m_request)
        m_request->Release();
}

std::vector<std::string> Assets::Locate(std::string_view key) {
    // A label gives its addresses as the catalog lists them, without checking that they exist; any
    // other key comes back unchanged if some type knows its address.
    if (const auto label = TheCatalog().labels.find(key); label != TheCatalog().labels.end())
        return label->second;
    const std::string address = AddressOf(key);
    if (std::ranges::any_of(Types(), [&](const AssetType& type) { return type.exists(address); }))
        return {std::string(key)};
    return {};
}

int Assets::HolderCount(const std::string& key) {
    const auto found = HolderCounts().find(key);
    return found == HolderCounts().end() ? 0 : found->second;
}

void Assets::AddType(std::type_index type, std::function<std::any(std::string_view)> find,
                     bool (*exists)(std::string_view)) {
    Types().push_back({type, std::move(find), exists});
}

std::any Assets::Find(std::type_index type, std::string_view key) {
    const auto found = std::ranges::find(Types(), type, &AssetType::type);
    return found == Types().end() ? std::any() : found->find(AddressOf(key));
}

AssetHandle Assets::Request(std::type_index type, std::string key) {
    AssetHandle handle;
    handle.m_request = std::make_shared<AssetHandle::Request>(type, std::move(key));
    return handle;
}

Task<> Assets::CompleteNextFrame(AssetHandle handle) {
    co_await WaitFrame();
    handle.WaitForCompletion();
}

} // namespace engine
