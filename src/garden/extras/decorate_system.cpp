/*
 * Dresses the marked points of a scene in the skins the player has chosen. InitAsync reads the
 * catalogue and the saved choices, waits for the skins' pictures, then collects the tagged items
 * and gives each its skin or the default. Later changes go through ChangeSkin, which saves the
 * choice and redresses the item at once.
 */
#include "garden/extras/decorate_system.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/values/json.h"
#include "platform/storage/stored_key.h"
#include "ui/framework/pictures_ahead.h"

#include <set>

using engine::Assets, engine::Json;

REGISTER_COMPONENT(DecorateCharacterItem);
REGISTER_COMPONENT(DecorateMapItem);

namespace {

const StoredText kOwnedKey{"decorateMap_ownedSkins"};
const StoredText kChosenKey{"decorateMap_currentChangedSkins"};

// Text that cannot be parsed counts as an empty object, so a damaged save reads as no choices and
// does not stop the start.
Json ObjectFrom(std::string_view text) {
    return Json::TryParse(text).value_or(Json::Object());
}

template <class Item>
void Collect(const char* tag, engine::OrderedMap<std::string, Ref<Item>>& items) {
    // Items found earlier are dropped first, so a new search does not keep those of a former
    // scene. The key is `pointId`, so items need different ones to have entries of their own.
    items.Clear();
    for (const Ref<SceneObject>& object : engine::World::FindAllWithTag(tag)) {
        if (const Ref<Item> item = object->GetComponent<Item>())
            items.Set(item->pointId, item);
    }
}

} // namespace

void DecorateItemBase::Describe(Fields& fields) {
    fields.Add("pointId", pointId);
    fields.Add("skinRoot", skinRoot);
}

void DecorateItemBase::SetSkin(const std::string& skin) {
    // The id is noted even when no such template exists; the look worn until then stays in that
    // case.
    skinId = skin;
    if (!engine::Templates::Exists(skin))
        return;
    // The new skin is made before the exchange hands back the old one to be destroyed.
    Destroy(std::exchange(cachedSkinGO, Instantiate(skin, skinRoot)));
    cachedSkinGO->SetLocalPosition(Vector3(0));
    cachedSkinGO->SetLocalEulerAngles(Vector3(0));
    cachedSkinGO->SetLocalScale(Vector3(1));
}

Task<> DecorateSystem::InitAsync() {
    ActivityState_ = ActivityState::None;
    co_await LoadConfigAsyncT();
    LoadData();
    ActivityState_ = ActivityState::Playing;
    remoteAssetState = RemoteAssetState::Downloading;
    co_await ReadSkinPicturesAhead();
    const Action dress = [this] {
        remoteAssetState = RemoteAssetState::Ready;
        // The items must be collected first, because the refresh goes over the maps filled here.
        InitAllSkinItems();
        RefreshAllSkinItemsAsync();
    };
    co_await DownloadDependenciesSequenceAsync({}, dress, [this] { remoteAssetState = RemoteAssetState::Fail; });
}

// The skins are dressed all at once, and show in that frame: their pictures are read first.
Task<> DecorateSystem::ReadSkinPicturesAhead() const {
    // A set, so a skin worn at several points is read once. The default is in it for the points
    // without a choice.
    std::set<std::string> skins{DecorateDefaultSkin};
    for (const auto* chosen : {&changedMapSkins, &changedCharacterSkins}) {
        for (const auto& [id, skin] : *chosen)
            skins.insert(skin);
    }
    std::erase_if(skins, [](const std::string& skin) { return !engine::Templates::Exists(skin); });
    // All reads are started before the first wait, so that they need not go one after another.
    for (const std::string& skin : skins)
        pictures_ahead::ReadNamedBy(skin);
    for (const std::string& skin : skins)
        co_await pictures_ahead::WaitUntilReadNamedBy(skin);
}

Task<> DecorateSystem::LoadConfigAsyncT() {
    const engine::AssetHandle handle = Assets::LoadAsync<engine::TextAsset>("DecorateConfigSO");
    co_await handle.Completion();
    if (const auto asset = handle.Result<engine::TextAsset>()) {
        const Json catalogue = ObjectFrom(asset->text);
        catalogue.Read("totalCharacterSkins", decorateConfigSO.totalCharacterSkins);
        catalogue.Read("totalMapSkins", decorateConfigSO.totalMapSkins);
    }
    // The handle is let go only after the text has been parsed. Without a result, the catalogue
    // keeps the values it had.
    handle.Release();
}

Task<> DecorateSystem::DownloadDependenciesSequenceAsync(std::vector<std::string> keys, Action successCB,
                                                         Action failCB) {
    // The first key with no location ends the sequence with `failCB`, and `successCB` is not
    // called. An empty list, as InitAsync passes, succeeds without waiting a frame.
    for (const std::string& key : keys) {
        if (Assets::Locate(key).empty())
            co_return failCB();
        co_await WaitFrame();
    }
    successCB();
}

void DecorateSystem::LoadData() {
    ObjectFrom(kOwnedKey.Get("{}")).Into(ownedMapSkins);
    ObjectFrom(kChosenKey.Get("{}")).Into(changedMapSkins);
}

void DecorateSystem::SaveData() const {
    kOwnedKey.Set(Json(ownedMapSkins).Dump());
    kChosenKey.Set(Json(changedMapSkins).Dump());
}

void DecorateSystem::InitAllSkinItems() {
    Collect(DecorateChapterTag, characterSkinItems);
    Collect(DecorateMapTag, mapSkinItems);
}

void DecorateSystem::RefreshAllSkinItemsAsync() const {
    for (const auto& [id, item] : mapSkinItems)
        item->SetSkin(changedMapSkins.Get(id, DecorateDefaultSkin));
    for (const auto& [id, item] : characterSkinItems)
        item->SetSkin(changedCharacterSkins.Get(id, DecorateDefaultSkin));
}

bool DecorateSystem::ChangeSkin(const std::string& key, const std::string& skin) {
    changedMapSkins.Set(key, skin);
    SaveData();
    // The point may have no item in the present scene; the choice is saved all the same and
    // applies at the next refresh.
    if (const Ref<DecorateMapItem> item = mapSkinItems.Get(key))
        item->SetSkin(skin);
    return true;
}

void DecorateSystem::ShowNextSkin(const std::string& key) {
    const std::vector<std::string> skins = decorateConfigSO.totalMapSkins.Get(key).ToList();
    // Leaving here also keeps the remainder below from dividing by zero.
    if (skins.empty())
        return;
    const auto shown = std::ranges::find(skins, changedMapSkins.Get(key, DecorateDefaultSkin));
    // The remainder wraps from the last skin to the first: of three, index 1 leads to 2, and 2 to
    // (2 + 1) % 3 = 0.
    ChangeSkin(key, skins[(shown - skins.begin() + 1) % skins.size()]);
}
