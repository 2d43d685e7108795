#pragma once

#include "data/definitions/monster_type_id.h"
#include "data/definitions/rarity.h"
#include "engine/prelude.h"

// One breed of the creature book: a row of "Breeds". Its id is the chain key that every egg and elf of it carries.
struct ElvesBreed {
    std::string id;
    MonsterTypeID type = MonsterTypeID::NONE;
    RarityID rarity = RarityID::NONE;
    float MarketPrice = 0;
    std::string shortNameKey; // the tab's caption
    int sortOrder = 0;        // among tabs that are equally discovered
    int Code = 0;             // stands for the breed in the binary save form
};

// Reads the breed table once at start-up. Breeds without a discovery chain are left out.
class ElvesBreedLoader {
public:
    // Throws for a row whose type, rarity or price does not read; a missing table is skipped.
    static std::vector<Shared<ElvesBreed>> Load(const std::vector<std::string>& filenames);

    // The first row wins for a repeated id or code; a code of 0 stands for no breed.
    static inline engine::OrderedMap<std::string, Shared<ElvesBreed>> ElvesBreedsDict;
    static inline engine::OrderedMap<int, std::string> breedCodeDict;
};

// What the start-up has read for the creature book.
struct GameData {
    static inline std::vector<Shared<ElvesBreed>> breeds;
};
