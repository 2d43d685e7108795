#pragma once

#include <map>
#include <optional>

#include "match3/view/pools/game_object_pool.h"

namespace match3 {

// Families of pools, which a level's content sizes together.
enum class PoolGroup {
    Default = 0,
    MiceBox = 10,
    MiceBox_hp1,
    MiceBox_hp2,
    MiceBox_hp3,
    MiceBox_hp4,
    Book = 20,
    Pretzel = 30,
    Pretzel_hp1,
    Pretzel_hp2,
    Pretzel_hp3,
    Pretzel_hp4,
    Pretzel_hp5,
    Ice = 40,
    Addition = 50,
    Cake = 60,
    Invelop = 70,
    AntiqueBox = 80,
    Stone = 90,
    CottonCandy = 100,
    ColorCopier = 110,
    FireWork = 120,
    MagicMirror = 130,
    Table = 140,
    Lamp = 150,
    Tile = 160,
    CuckooClock = 170,
    Door = 180,
    Statue = 190,
    Telephone = 200,
    Lawnmower = 210,
    RedCarpet = 220,
    MarkedJelly = 230,
};

// Owns the match-3 mode's pools, one for each template, from its first scene to the end of the run. A path may be
// given with or without the leading "Eliminate/", in any case.
class GameObjectPoolManager : public Component {
public:
    struct PoolObjConfig {
        std::string path;
        int countConfig = 5; // How many to make in advance.
        int countReal = 0;   // The number for the next fill.
        PoolObjectResource resource = PoolObjectResource::Resource;
        PoolGroup pGroup = PoolGroup::Default;

        void Describe(Fields& fields);
    };
    using Configs = std::vector<PoolObjConfig>;

    // Empty while no scene has brought one.
    static Ref<GameObjectPoolManager> Instance() { return s_instance; }

    void Describe(Fields& fields) override;

    float PreloadProgress = 0; // Of the last change of place, in 0..1.
    // The pools that every level shares are filled a share a frame from the first scene that brings them.
    bool GlobalPoolsFilled() const { return m_globalPoolsFilled; }

    // Empty when no pool serves the path.
    Ref<PooledObj> Get(std::string_view path);
    Ref<GameObjectPool> FindPool(std::string_view path) const;
    void Release(const Ref<PooledObj>& obj);
    // These destroy what belongs to no pool. With `checkChildren` the pooled objects below go to their own pools.
    void Release(const Ref<PooledObj>& obj, float delay);
    void Release(const Ref<SceneObject>& obj, float delay, bool checkChildren);

    Configs& GetConfig(PoolPlace place) { return m_poolConfig[place]; }
    Ref<SceneObject> GetHolder(PoolPlace place) const { return m_holders.at(place); }
    void PreLoad(PoolPlace place);
    // Makes, trims or tops up one pool to its `countReal`.
    void PoolOneObjType(PoolPlace place, const PoolObjConfig& config);

    // Drops the pools of other places, and fills those of this one, one a frame.
    void OnSceneLoad(PoolPlace place, const Configs& neadAdded = {});
    void ClearExceptGlobal();

protected:
    virtual bool ForceRefreshReloadCurScene() const { return false; }
    // Sets the `countReal` of the current place's entries.
    virtual void DynamicConfigPool() {}

    // The current place's entries by their group; valid until the list grows.
    std::map<PoolGroup, std::vector<PoolObjConfig*>> GroupedPool();

    PoolPlace m_curPlace = PoolPlace::None;

private:
    void OnCreated() override;

    void CreateHolders();
    // With `count` objects made in advance, or the config's `countReal`.
    Ref<GameObjectPool> CreatePool(PoolPlace place, const PoolObjConfig& config, std::optional<int> count = {});
    void DropPools(const std::function<bool(int place)>& isUnwanted);
    Routine CallDelay(float time, std::function<void()> func);
    Routine PreLoadSync(PoolPlace place);
    Routine FillGlobalPools();

    inline static Ref<GameObjectPoolManager> s_instance;

    std::map<PoolPlace, Configs> m_poolConfig;
    std::map<PoolPlace, Ref<SceneObject>> m_holders;
    engine::OrderedMap<std::string, Ref<GameObjectPool>> m_pools;
    bool m_globalPoolsFilled = false;
};

} // namespace match3
