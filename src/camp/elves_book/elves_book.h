#pragma once

#include "data/definitions/elves_breed_loader.h"

#include <set>

class DrawnObject;
class MatchObjectDefinition;
class Monster;
class SaveData_ElvesBook;

namespace Harrowick::Garden::ElvesBook {

// A breed as the book shows it: one tab.
struct ElvesBookTab {
    ElvesBreed breed;
    std::string prefab; // the breed's egg; may be empty
    bool isDiscovered = false;
    bool isSeen = false;

    const std::string& breedId() const { return breed.id; }
    RarityID rarity() const { return breed.rarity; }
    int order() const { return breed.sortOrder; }
    std::string breedName() const;
};

// One egg or elf of the board, or of a definition alone: a card.
struct ElvesBookItem {
    enum class Type { Egg, Elf };
    enum class MergeInfo { None, Merge3, Merge5 };

    uint64_t guid = 0; // 0 when built from a definition alone
    Type type = Type::Egg;
    std::string breedId;
    std::string name; // an elf's own name, an egg's kind
    std::string prefab;
    int level = 0;
    int elfPower = 0;
    int elfEnergy = 0; // the work an elf has left
    int order = 0;     // its place in its chain
    MergeInfo merge = MergeInfo::None;
};

// Every breed of the game with the eggs and elves of it that live on the board, and the breeds that the player has
// seen and discovered. Built afresh each time the book opens.
class ElvesBook {
public:
    ElvesBook(const std::vector<Shared<ElvesBreed>>& breeds, const std::vector<Ref<DrawnObject>>& objs,
              const Shared<SaveData_ElvesBook>& saveData);

    // --- Following the board ---

    // The new card; null for an object that is not for the book, is there already, or waits for its tutorial.
    Shared<ElvesBookItem> AddObj(const Ref<DrawnObject>& obj, bool doSort);
    // True when a card went. Its breed stays discovered.
    bool RemoveObj(const Ref<DrawnObject>& obj);
    // A living creature or egg of a breed of the table.
    bool IsValidObj(const Ref<DrawnObject>& obj) const;
    static std::string GetBreedId(const Ref<DrawnObject>& obj);

    // --- Reading it ---

    Shared<ElvesBookTab> GetBreed(const std::string& breedId) const;
    Shared<ElvesBookItem> GetItem(uint64_t guid) const;
    // The live list; a new empty one for an unknown breed.
    std::vector<Shared<ElvesBookItem>>& GetItems(const std::string& breedId);
    int breedCount() const { return engine::CountOf(breeds); }

    void SetSeen(const std::string& breedId);
    Shared<SaveData_ElvesBook> GetSaveObj() const;

    // --- Merging from the book ---

    // Five or more cards of a kind that merges make a five, three or four a three. Cached until cleared.
    ElvesBookItem::MergeInfo GetMergeInfo(const std::string& prefabName) const;
    static void ClearMergeInfoCache() { MERGE_INFO_CACHE.clear(); }

    std::vector<Shared<ElvesBookTab>> breeds; // in tab order
    std::set<std::string> breedIds;
    std::map<std::string, std::vector<Shared<ElvesBookItem>>> items;
    engine::OrderedMap<uint64_t, Shared<ElvesBookItem>> itemsByGuid;
    std::set<std::string> seenBreeds;
    std::set<std::string> discoveredBreeds;
    static inline std::map<std::string, ElvesBookItem::MergeInfo> MERGE_INFO_CACHE;

private:
    // Discovered before undiscovered, then by sort order.
    void SortTabs();
    void SortItems(const std::string& breedId);
    // The tutorial that hatches the first elf shows only the egg of that breed.
    static bool IsHeldBackByTutorial(const DrawnObject& obj);

    std::vector<Shared<ElvesBookItem>> m_noItems;
};

// Turns board objects and definitions into cards and tabs.
class ElvesBookBuilder {
public:
    static std::unique_ptr<ElvesBook> BuildBook(const Shared<SaveData_ElvesBook>& saveData);
    // The live eggs of table breeds, then every creature not yet among them.
    static std::vector<Ref<DrawnObject>> GetAllObjs();
    static std::vector<Ref<DrawnObject>> GetEggs();
    // Empty for an id without a chain, and for an empty chain.
    static std::string GetEggPrefab(const std::string& breedId);

    static Shared<ElvesBookTab> BuildBreed(const ElvesBreed& breed);
    static Shared<ElvesBookItem> BuildItem(const Ref<DrawnObject>& obj);
    // Names an elf that has no name yet.
    static Shared<ElvesBookItem> BuildItemElf(const Ref<Monster>& obj);
    static Shared<ElvesBookItem> BuildItemEgg(const Ref<DrawnObject>& obj);
    static Shared<ElvesBookItem> BuildItemEgg_ByDefinition_WithoutGUID(const MatchObjectDefinition& def);
    static Shared<ElvesBookItem> BuildItemElves_ByDefinition_WithoutGUID(const MatchObjectDefinition& def);
};

} // namespace Harrowick::Garden::ElvesBook
