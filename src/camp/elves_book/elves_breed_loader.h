#pragma once

#include "engine/prelude.h"

// One breed of the creature book.
struct ElvesBreed {
    std::string id;
    int Code = 0;
};

// Reads the breed table and keeps its rows.
class ElvesBreedLoader {
public:
    static std::vector<Shared<ElvesBreed>> Load(const std::vector<std::string>& filenames);
    static inline engine::OrderedMap<std::string, Shared<ElvesBreed>> ElvesBreedsDict;
    // From `Code` to the breed's id.
    static inline engine::OrderedMap<int, std::string> breedCodeDict;
};

// What the start-up has read for the creature book.
struct GameData {
    static inline std::vector<Shared<ElvesBreed>> breeds;
};
