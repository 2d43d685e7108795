#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"

class DrawnObject;

// Finds the groups of like objects on the board that could merge, and merges them for the player one after the other.
class MergeHelpPanelSystem : public SingletonClass<MergeHelpPanelSystem> {
public:
    enum class MapItemType { Building, Resource, Others };

    using Objects = std::vector<Ref<DrawnObject>>;
    using ObjectLists = std::vector<Objects>;
    using NamesByKind = engine::OrderedMap<MapItemType, std::vector<std::string>>;

    // Surveys the board for the merges that are possible.
    void RefreshMergeDic();
    bool isHaveMerge3To1() const { return !merge_3Dic.empty(); }
    bool isHaveMerge5To2() const { return !merge_5Dic.empty(); }

    // Makes every merge of five, or of three. The caller blocks the HUD; it is unblocked however this ends.
    void StartAutoMerge(bool isMerge5);
    // Asks the player to wait.
    void TryClick_WhenAutoMerging();

    void RefreshGroupMapItems();
    // The runs of at least that many like objects within the lists.
    static ObjectLists GroupList(const ObjectLists& list0, int leastAmount);
    Task<> Merge(ObjectLists list0, int mergeCount);

    // The objects of which there are at least three, and at least five.
    NamesByKind merge_3Dic;
    NamesByKind merge_5Dic;
    bool IsAutoMerging = false;

private:
    using ByChain = engine::OrderedMap<std::string, Objects>;

    ByChain& GroupOf(MapItemType kind);
    ObjectLists RunsOf(MapItemType kind, int leastAmount);
    static bool MergeNext(Objects& run, int mergeCount);

    ByChain BuildingGroup;
    ByChain ResourceGroup;
    ByChain OthersGroup;
};
