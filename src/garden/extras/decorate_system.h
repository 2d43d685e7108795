#pragma once

#include "engine/prelude.h"
#include "game/activity_state.h"
#include "platform/common/singleton.h"

// From the id of a decoration point to the ids of skins.
using DecorateSkins = engine::OrderedMap<std::string, engine::OrderedSet<std::string>>;

// Every skin that there is.
struct DecorateConfigSO {
    DecorateSkins totalCharacterSkins;
    DecorateSkins totalMapSkins;
};

// A spot of the scenery that shows one of several looks. A skin's id is the address of its template.
class DecorateItemBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init() {}
    // A skin that cannot be made leaves the last one standing.
    virtual void SetSkin(const std::string& skin);

    std::string pointId;
    std::string skinId;

private:
    Ref<SceneObject> skinRoot;
    Ref<SceneObject> cachedSkinGO;
};

class DecorateCharacterItem : public DecorateItemBase {};
class DecorateMapItem : public DecorateItemBase {};

// Remembers which skin each decoration point of the map shows.
class DecorateSystem : public SingletonClass<DecorateSystem> {
public:
    using Action = std::function<void()>;

    static constexpr auto DecorateChapterTag = "DecorateCharacter";
    static constexpr auto DecorateMapTag = "DecorateMap";
    static constexpr auto DecorateDefaultSkin = "Default";

    // Dresses the points of the scene that is up.
    Task<> InitAsync();
    bool ChangeSkin(const std::string& key, const std::string& skin);
    // The one after the present one in the catalogue, round and round.
    void ShowNextSkin(const std::string& key);
    // All content ships with the game, so this only fails for a key that stands for nothing.
    static Task<> DownloadDependenciesSequenceAsync(std::vector<std::string> keys, Action successCB, Action failCB);

    ActivityState ActivityState_ = ActivityState::None;
    RemoteAssetState remoteAssetState = RemoteAssetState::None;
    DecorateConfigSO decorateConfigSO;
    // Only those of the map are stored.
    DecorateSkins ownedCharacterSkins;
    DecorateSkins ownedMapSkins;
    engine::OrderedMap<std::string, std::string> changedCharacterSkins;
    engine::OrderedMap<std::string, std::string> changedMapSkins;

private:
    Task<> LoadConfigAsyncT();
    Task<> ReadSkinPicturesAhead() const;
    void LoadData();
    void SaveData() const;
    void InitAllSkinItems();
    void RefreshAllSkinItemsAsync() const;

    engine::OrderedMap<std::string, Ref<DecorateCharacterItem>> characterSkinItems;
    engine::OrderedMap<std::string, Ref<DecorateMapItem>> mapSkinItems;
};
