/*
 * Turns breed tables into a list of breeds and two lookups, by id and by code. The list and
 * ElvesBreedsDict share the same breed objects. DiscoveryChains must be filled before Load runs,
 * because a breed whose id is no key there is dropped.
 */
#include "data/definitions/elves_breed_loader.h"

#include "data/definitions/discovery_chain.h"
#include "data/definitions/table_row.h"

namespace {

// Throws with the offending text and the column's name, so that a bad cell can be found in the
// table.
template <class Enum>
Enum RequiredEnum(const TableRow& row, std::string_view column) {
    const std::string& text = row[column].String();
    const auto value = engine::ParseEnum<Enum>(text);
    if (!value)
        throw std::runtime_error(engine::Format("\"{0}\" is no {1}", text, column));
    return *value;
}

float RequiredPrice(const TableRow& row) {
    const auto price = engine::TryParseFloat(row["MarketPrice"].String());
    if (!price)
        throw std::runtime_error(engine::Format("\"{0}\" is no MarketPrice", row["MarketPrice"].String()));
    return *price;
}

Shared<ElvesBreed> ReadBreed(const TableRow& row) {
    auto breed = MakeShared<ElvesBreed>();
    breed->id = row["Breed Chain ID"].String();
    breed->type = RequiredEnum<MonsterTypeID>(row, "Type");
    breed->rarity = RequiredEnum<RarityID>(row, "Rarity");
    breed->MarketPrice = RequiredPrice(row);
    // Unlike the columns above, these two numbers may be missing or unreadable and then count as
    // 0.
    breed->sortOrder = engine::TryParseInt(row["Sort Order"].String()).value_or(0);
    breed->Code = engine::TryParseInt(row["Code"].String()).value_or(0);
    breed->shortNameKey = row["Short Name Key"].String();
    return breed;
}

} // namespace

std::vector<Shared<ElvesBreed>> ElvesBreedLoader::Load(const std::vector<std::string>& filenames) {
    std::vector<Shared<ElvesBreed>> breeds;
    // Both lookups are emptied before any row is read, so a row that throws leaves them empty.
    ElvesBreedsDict.Clear();
    breedCodeDict.Clear();
    for (const std::string& table : filenames)
        TableRow::ForEach(table, [&](const TableRow& row) { breeds.push_back(ReadBreed(row)); });

    // This comes after the reading, so even a row without a chain must have a valid type, rarity
    // and price.
    std::erase_if(breeds, [](const auto& breed) { return !DiscoveryChain::DiscoveryChains.ContainsKey(breed->id); });
    for (const auto& breed : breeds) {
        // A repeated id is kept out of the lookup only; its breed stays in the returned list.
        if (!breed->id.empty())
            ElvesBreedsDict.TryAdd(breed->id, breed);
        if (breed->Code != 0)
            breedCodeDict.TryAdd(breed->Code, breed->id);
    }
    return breeds;
}
