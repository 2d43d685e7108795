/*
 * Returns an empty breed list whatever files are named, after calling engine::Pending.
 */
#include "camp/elves_book/elves_breed_loader.h"

#include "engine/core/pending.h"

std::vector<Shared<ElvesBreed>> ElvesBreedLoader::Load(const std::vector<std::string>&) {
    engine::Pending("camp: creature book");
    return {};
}
