/*
 * Reads the layer and scene tables from JSON text assets and offers edits and lookups on them and
 * on the list of window templates. `getData` loads and checks the file, then hands its text to
 * `Parse`, which can also be called directly with text. File order is kept, since the position of
 * a layer or window carries meaning. Edits change only the objects in memory.
 */
#include "progress/tutorial/windows/ui_register_data.h"

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/values/json.h"

namespace QelmCore {
namespace {

// Gives nothing both for a missing file and for text that is not JSON, so `getData` returns null
// in either case. The result is taken out before the request is released.
std::optional<engine::Json> LoadTable(std::string_view fileName) {
    const engine::AssetHandle request = engine::Assets::Load<engine::TextAsset>(CoreDataAddress(fileName));
    const Shared<engine::TextAsset> file = request.Result<engine::TextAsset>();
    request.Release();
    return file ? engine::Json::TryParse(file->text) : std::nullopt;
}

} // namespace

// The folder as the project names it, without its first part.
std::string CoreDataAddress(std::string_view fileName) {
    // Cutting the prefix leaves `QELMData`, so the layer table's address is
    // `QELMData/UI_LayerRegisterData.asset`.
    constexpr std::string_view kFolder = "Resources_moved/QELMData", kPrefix = "Resources_moved/";
    return fmt::format("{}/{}", kFolder.substr(kPrefix.size()), fileName);
}

// --- Layers ---

Shared<UI_LayerRegisterData> UI_LayerRegisterData::getData() {
    const auto table = LoadTable(DataFileName);
    // The table has already been parsed once here, so `Parse` receives text known to be readable.
    return table ? Parse(table->Dump()) : nullptr;
}

Shared<UI_LayerRegisterData> UI_LayerRegisterData::Parse(std::string_view text) {
    auto data = MakeShared<UI_LayerRegisterData>();
    for (const engine::Json& entry : engine::Json::Parse(text)["dataList_"].Items())
        data->dataList_.push_back({entry.GetString("registName_"), entry.GetString("description_")});
    return data;
}

void UI_LayerRegisterData::AddNewAtomData(const std::string& registName, const std::string& des) {
    // A name already present is skipped silently and keeps its first description.
    if (!IsDataRegisted(registName))
        dataList_.push_back({registName, des});
}

bool UI_LayerRegisterData::IsDataRegisted(const std::string& registName) const {
    return std::ranges::any_of(dataList_, [&](const auto& entry) { return entry.registName_ == registName; });
}

// --- Scenes ---

void UI_SceneRegisterAtomData::deleteWindowDataByName(const std::string& layer, const std::string& window) {
    auto* windows = sceneLayerDic_.Find(layer);
    if (!windows)
        return;
    // Removes every entry of that name. A layer left without windows is dropped as well, and
    // `windows` must not be used after that.
    std::erase(*windows, window);
    if (windows->empty())
        sceneLayerDic_.Remove(layer);
}

void UI_SceneRegisterAtomData::moveForwardWindowDataByName(const std::string& layer, const std::string& window) {
    auto* windows = sceneLayerDic_.Find(layer);
    // Without the layer, `found` is a blank iterator; the test of `windows` comes first so that it
    // is never compared. Moving B in A, B, C gives B, A, C, while A is already first and stays.
    const auto found = windows ? std::ranges::find(*windows, window) : std::vector<std::string>::iterator();
    if (windows && found != windows->end() && found != windows->begin())
        std::iter_swap(found, found - 1);
}

void UI_SceneRegisterAtomData::moveBackwardWindowDataByName(const std::string& layer, const std::string& window) {
    auto* windows = sceneLayerDic_.Find(layer);
    const auto found = windows ? std::ranges::find(*windows, window) : std::vector<std::string>::iterator();
    // The end test must precede `found + 1`, which is not allowed on the end iterator. Moving B in
    // A, B, C gives A, C, B.
    if (windows && found != windows->end() && found + 1 != windows->end())
        std::iter_swap(found, found + 1);
}

Shared<UI_SceneRegisterData> UI_SceneRegisterData::getData() {
    const auto table = LoadTable(DataFileName);
    return table ? Parse(table->Dump()) : nullptr;
}

Shared<UI_SceneRegisterData> UI_SceneRegisterData::Parse(std::string_view text) {
    auto data = MakeShared<UI_SceneRegisterData>();
    for (const engine::Json& entry : engine::Json::Parse(text)["dataList_"].Items()) {
        UI_SceneRegisterAtomData scene;
        scene.scenePath_ = entry.GetString("scenePath_");
        for (const auto& [layer, windows] : entry["sceneLayerDic_"].Members()) {
            // The layer is added before its windows are read, so a layer with an empty list is
            // kept too.
            auto& list = scene.sceneLayerDic_.GetOrAdd(layer);
            for (const engine::Json& window : windows.Items())
                list.push_back(window.AsString());
        }
        data->dataList_.push_back(std::move(scene));
    }
    return data;
}

bool UI_SceneRegisterData::IsSceneRegisted(const std::string& scene) const {
    return std::ranges::any_of(dataList_, [&](const auto& entry) { return entry.scenePath_ == scene; });
}

void UI_SceneRegisterData::AddNewSceneRegisterAtomData(const std::string& scene) {
    if (IsSceneRegisted(scene)) {
        Log::Error("已注册场景");
        return;
    }
    // The new entry has only its path; its layers start empty.
    dataList_.push_back({.scenePath_ = scene});
}

// --- Windows ---

UI_WindowRegisterAtomData::UI_WindowRegisterAtomData(std::string name, std::string des, Ref<SceneObject> prefab)
    : registName_(std::move(name)), windowPrefab_(std::move(prefab)), description_(std::move(des)) {
    // Sets the flag from the start. Code that later assigns `windowPrefab_` directly must call
    // this again, or the flag keeps describing the old template.
    OnWindowPrefabChanged();
}

void UI_WindowRegisterAtomData::OnWindowPrefabChanged() {
    // An empty template is not flagged; only one that is set and lacks a `Canvas` is.
    invaildWindowPrefabData_ = windowPrefab_ && !windowPrefab_->GetComponent<engine::Canvas>();
}

const UI_WindowRegisterAtomData* UI_WindowRegisterData::getWindowRegisterAtomData(const std::string& name) const {
    const auto found = std::ranges::find(dataList_, name, &UI_WindowRegisterAtomData::registName_);
    // Points into `dataList_`, so adding or removing entries can invalidate the result. Use it at
    // once rather than keeping it.
    return found == dataList_.end() ? nullptr : &*found;
}

void UI_WindowRegisterData::AddNewAtomData(const std::string& registName, const std::string& des,
                                           const Ref<SceneObject>& prefab) {
    // The first entry of a name stays. A template without a canvas is still added, with its flag
    // set.
    if (!getWindowRegisterAtomData(registName))
        dataList_.emplace_back(registName, des, prefab);
}

} // namespace QelmCore
