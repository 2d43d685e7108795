#pragma once

#include "engine/prelude.h"

#include <string>

class LootTable;

// A loot table, or a plain object, that a row names. It is looked up on first use, so it may be loaded later.
class LootTableRef {
public:
    explicit LootTableRef(std::string name = {}) : _prefabName(std::move(name)) {}

    const std::string& PrefabName() const { return _prefabName; }
    // Null for an empty name.
    Shared<::LootTable> LootTable() const;
    explicit operator bool() const { return !_prefabName.empty(); }

private:
    std::string _prefabName;
    mutable Shared<::LootTable> _lootTable;
};
