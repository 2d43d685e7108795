/*
 * Makes the board's collections, draws at random which of them stay, and reports those that get
 * completed. SetRandomCollection takes the possible ones off the list, groups them by type and
 * shape, looks for a choice without overlaps and puts that choice back.
 * SetRandomCollectionByViewport keeps one for each camera point instead. Neither draw touches the
 * cells, which are linked to their collections by ResetCellCollections, so that has to run after a
 * draw.
 */
#include "match3/model/grid/grid_model.h"

#include "match3/level/level_model.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/config/seed_config.h"

namespace match3 {
namespace {

constexpr int kMaxTries = 50;

using Collections = std::vector<Shared<CollectionModel>>;
// Both by a key of type and shape.
using Candidates = engine::OrderedMap<std::string, Collections>;
using WantedCounts = engine::OrderedMap<std::string, int>;

bool Overlap(const Shared<CollectionModel>& a, const Shared<CollectionModel>& b) {
    // Ranges that merely touch do not overlap: with Row 2 and RowSpan 2, a piece ends before row
    // 4, and 4 < 2 + 2 is false.
    return a->Row < b->Row + b->RowSpan && b->Row < a->Row + a->RowSpan && a->Col < b->Col + b->ColSpan &&
           b->Col < a->Col + a->ColSpan;
}

WantedCounts CountWanted(const CollectRandomConfig& config) {
    WantedCounts wanted;
    for (const CollectRandomConfigUnit& unit : config.confList) {
        // This text must have the same form as GetKeyByTypeAndSpan gives, because the counts and
        // the candidates are matched by it.
        const std::string key = fmt::format("{}_{}_{}", EnumName(unit.type), unit.rowSpan, unit.colSpan);
        if (!wanted.TryAdd(key, unit.numInConf)) {
            throw ConfigError("the collection key \"" + key + "\" is given twice");
        }
    }
    return wanted;
}

Candidates TakeCandidates(Collections& collections) {
    Candidates candidates;
    // Going backwards, a removal shifts just the entries that were already looked at, so none is
    // skipped.
    for (int i = engine::CountOf(collections) - 1; i >= 0; --i) {
        if (const Shared<CollectionModel> each = collections[i]; each->Occurrence == OccurrenceType::Possible) {
            candidates.GetOrAdd(CollectionConfig::GetKeyByTypeAndSpan(each->Type, each->RowSpan, each->ColSpan))
                .push_back(each);
            engine::RemoveAt(collections, i);
        }
    }
    return candidates;
}

void ShuffleEach(Candidates& candidates) {
    for (auto& [key, list] : candidates) {
        engine::Random::Shared().Shuffle(list);
    }
}

// The first few of each kind, whether they overlap or not.
Collections PickFirst(const WantedCounts& wanted, const Candidates& candidates) {
    Collections picked;
    for (const auto& [key, count] : wanted) {
        // The key must exist and its list must hold at least `count` entries. ShuffleCollection
        // sees to both before it calls this.
        std::copy_n(candidates.At(key).begin(), count, std::back_inserter(picked));
    }
    return picked;
}

// For each key in turn, the first candidate that is clear of those picked so far.
std::optional<Collections> PickGreedily(const std::vector<std::string>& keys, const Candidates& candidates) {
    Collections picked;
    const auto isFree = [&picked](const Shared<CollectionModel>& candidate) {
        // A kind that is wanted twice has its key in the list twice, so a candidate picked for the
        // first must count as taken for the second.
        return std::ranges::none_of(picked,
                                    [&](const auto& kept) { return kept == candidate || Overlap(kept, candidate); });
    };
    for (const std::string& key : keys) {
        const Collections& list = candidates.At(key);
        const auto found = std::ranges::find_if(list, isFree);
        // One key without a free candidate fails the whole pass. Earlier picks are not taken back;
        // the caller shuffles and starts again.
        if (found == list.end()) {
            return std::nullopt;
        }
        picked.push_back(*found);
    }
    return picked;
}

// On failure `chosen` holds the last choice that was tried, in which some overlap.
bool ShuffleCollection(WantedCounts wanted, Candidates& candidates, Collections& chosen) {
    // Kinds without candidates are dropped, so the later lookups by key succeed. If no kind is
    // left, the empty choice passes the first test and none of the candidates returns to the
    // board.
    wanted.RemoveIf([&](const std::string& key, int) { return !candidates.Contains(key); });
    std::vector<std::string> keys;
    for (auto& [key, count] : wanted) {
        // If 5 are wanted and 3 exist, the count becomes 3 and the key is entered three times,
        // once for each pick.
        count = std::clamp(count, 0, engine::CountOf(candidates.At(key)));
        keys.insert(keys.end(), count, key);
    }

    // Whole draws are kept or thrown away here, which favours no clear choice over another but may
    // keep failing on a crowded board.
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        ShuffleEach(candidates);
        chosen = PickFirst(wanted, candidates);
        if (GridModel::CheckCollectionCollision(chosen)) {
            return true;
        }
    }
    // The second round builds a choice piece by piece and so succeeds more easily. The keys are
    // shuffled too, because those that come early have more room.
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        engine::Random::Shared().Shuffle(keys);
        ShuffleEach(candidates);
        if (auto picked = PickGreedily(keys, candidates)) {
            chosen = std::move(*picked);
            return true;
        }
    }
    return false;
}

} // namespace

void GridModel::InitCollections() {
    for (const CollectionConfig& record : conf.collections) {
        collections.push_back(CollectionModel::Create(record, this));
    }
}

void GridModel::SetRandomCollection(const CollectRandomConfig& config) {
    // Without a list of wanted kinds the possible collections all stay.
    if (config.confList.empty()) {
        return;
    }
    // Counting comes before the candidates are taken, so a repeated key throws while the board's
    // list is still whole.
    const WantedCounts wanted = CountWanted(config);
    Candidates candidates = TakeCandidates(collections);
    Collections chosen;
    // When both rounds fail, the candidates at the preset positions are used, whatever the wanted
    // counts say. Without presets the last overlapping draw stands.
    if (!ShuffleCollection(wanted, candidates, chosen) && !config.presetCollR.empty()) {
        chosen.clear();
        for (const auto& [key, list] : candidates) {
            std::ranges::copy_if(list, std::back_inserter(chosen),
                                 [&](const auto& candidate) { return config.presetCollR.contains(candidate->Pos()); });
        }
    }
    engine::AddRange(collections, chosen);
}

void GridModel::SetRandomCollectionByViewport() {
    engine::OrderedMap<int, Collections> byPoint;
    for (const Shared<CollectionModel>& collection : collections) {
        for (const auto& [pointId, point] : cameraTargets) {
            if (point->cellRangeBelongToThisPoint.Contains(collection->Pos())) {
                byPoint.GetOrAdd(pointId).push_back(collection);
                // A collection belongs to the first camera point whose range holds its position,
                // so where ranges overlap it is not entered twice.
                break;
            }
        }
    }
    // The groups exist just for points that have a collection, so equal counts mean that no point
    // lacks one. With three points and collections in two of them, the list stays as it was.
    if (byPoint.Count() != cameraTargets.Count()) {
        return;
    }
    collections.clear();
    for (auto& [pointId, list] : byPoint) {
        engine::Random::Shared().Shuffle(list);
        collections.push_back(list.front());
    }
}

void GridModel::ResetCellCollections() {
    for (const Shared<CollectionModel>& collection : collections) {
        for (const Ref<CellModel>& cell : CellsIn(collection->Range())) {
            // Where collections share a cell, the later one in the list gets it.
            cell->CollectionModel_ = collection;
        }
    }
}

bool GridModel::CheckCollectionCollision(const Collections& list) {
    for (auto first = list.begin(); first != list.end(); ++first) {
        // Starting after `first` tests each pair once, and a list of one or none passes.
        if (std::any_of(first + 1, list.end(), [&](const auto& second) { return Overlap(*first, second); })) {
            return false;
        }
    }
    return true;
}

void GridModel::CleanAddition(const Ref<CellModel>& cell) {
    // The list is emptied on each call, so it must be read before the next cell is cleaned.
    cleanCollections.clear();
    for (const Shared<CollectionModel>& collection : collections) {
        if (!collection->CleanAddition(cell)) {
            continue;
        }
        // A board may be made without a level, and then completed collections are listed but count
        // towards no goal.
        if (m_level) {
            m_level->TryAddElimItemToTargets(ItemType::Collection, ToInt(collection->Type), ElementColor::None);
        }
        cleanCollections.push_back(collection);
    }
}

} // namespace match3
