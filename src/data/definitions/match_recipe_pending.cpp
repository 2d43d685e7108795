/*
 * Each member reports to engine::Pending and yields a value-initialized result: an empty string,
 * false or an empty list. The constructor leaves the defaults from the header. Only this or
 * match_recipe.cpp can be linked into one program.
 */
#include "data/definitions/match_recipe.h"

#include "engine/core/pending.h"

std::string MatchOutput::GetOutput() const {
    engine::Pending("data: definitions and loot");
    return {};
}

MatchRecipe::MatchRecipe(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void MatchRecipe::LoadRecipes() {
    engine::Pending("data: definitions and loot");
}

bool MatchRecipe::TryAddChanceItem(const ExcelRow&, const std::string&) {
    engine::Pending("data: definitions and loot");
    return {};
}

void MatchRecipe::AddChanceOutput(std::string, float, RangeI) {
    engine::Pending("data: definitions and loot");
}

std::vector<std::string> MatchRecipe::GetPrefabsOfOutputs() {
    engine::Pending("data: definitions and loot");
    return {};
}
