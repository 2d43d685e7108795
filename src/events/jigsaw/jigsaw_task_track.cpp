/*
 * Updates the progress that a Track refers to and reports whether any of it changed. Each count
 * walks the rows, skips those claimed or not open, and writes through the Track's reference, so
 * the caller's own map changes in place and saving is left to the caller. CountAction adds to a
 * row, while the land and ownership counts raise a row to a present total and never lower it. The
 * remaining functions add up points and order a list.
 */
#include "events/jigsaw/jigsaw_task_track.h"

#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"

#include <algorithm>
#include <cctype>

namespace task_track {
namespace {

// How the fixed English culture orders a character, before its case: marks, then digits, then letters.
int Weight(unsigned char c) {
    if (std::isdigit(c))
        return 1000 + c;
    if (std::isalpha(c))
        return 2000 + std::tolower(c);
    return c;
}

// The culture's comparison: by the weights first, then lower case before upper at the first difference of case.
int CultureCompare(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int wa = Weight(static_cast<unsigned char>(a[i])), wb = Weight(static_cast<unsigned char>(b[i]));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // Length is settled before case, so "A" comes before "ab", though "a" comes before "A".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        const bool la = std::islower(static_cast<unsigned char>(a[i])) != 0;
        const bool lb = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (la != lb)
            return la ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

bool IsHealLand(GameActionTypeID type) {
    return type == GameActionTypeID::HealLandCell || type == GameActionTypeID::HealAllLand;
}

// Raises a row's progress to `value`; whether it moved.
bool RaiseTo(Progress& progress, const std::string& id, int value) {
    // A row with no progress yet is written even for a value of 0, and that counts as a change. A
    // stored 5 stays 5 when the value falls to 3.
    const int* now = progress.Find(id);
    if (now && *now >= value)
        return false;
    progress.Set(id, value);
    return true;
}

// How many living objects of the row's object or category stand on the board; none when the board knows neither.
std::optional<int> OwnedCount(const JigsawTaskGoal& row) {
    // A category, when set, wins over the prefab. Nothing found is kept apart from a count of 0,
    // so that CountObjectsOwned leaves the row untouched.
    const DrawnObjects* objects = row.targetCategory != CategoryID::NONE
                                      ? DrawnObject::CategoryObjects.Find(row.targetCategory)
                                      : DrawnObject::GetDefObject(row.targetPrefab);
    if (!objects)
        return std::nullopt;
    return static_cast<int>(std::ranges::count_if(*objects, [](const Ref<DrawnObject>& object) {
        return object && !object->Dead() && !object->IsIcon && object->MatchState() != MatchStateID::Keyhole;
    }));
}

} // namespace

bool CountAction(const Track& track, GameActionTypeID type, int count, const RowTest& takes) {
    bool changed = false;
    for (const auto& [id, row] : track.rows) {
        if (row.ObjectiveType == GameActionTypeID::None || row.ObjectiveType != type)
            continue;
        const int* progress = track.progress.Find(id);
        if (track.claimed.Contains(id) || (progress && *progress >= row.targetCount) || !track.isOpen(row))
            continue;
        if (!takes(row))
            continue;
        // With 8 done, a count of 5 and a target of 10, the row ends at 10. The sum is worked out
        // before Set runs, so the pointer from Find isn't read after the map changes.
        track.progress.Set(id, std::min((progress ? *progress : 0) + count, row.targetCount));
        changed = true;
    }
    return changed;
}

bool CountHealedLand(const Track& track, const Board& board) {
    bool changed = false;
    for (const auto& [id, row] : track.rows) {
        if (track.claimed.Contains(id) || !track.isOpen(row))
            continue;
        if (IsHealLand(row.ObjectiveType)) {
            if (board.IsAllLandHealed_ExcludingFoggedPremium())
                changed |= RaiseTo(track.progress, id, row.targetCount);
        } else if (row.ObjectiveType == GameActionTypeID::HaveHealedLand) {
            // This total isn't cut at the target: 120 living cells store 120 for a target of 100.
            changed |= RaiseTo(track.progress, id, static_cast<int>(engine::CountOf(board.LivingCells)));
        }
    }
    return changed;
}

bool CountObjectsOwned(const Track& track) {
    bool changed = false;
    for (const auto& [id, row] : track.rows) {
        if (row.ObjectiveType != GameActionTypeID::Have || track.claimed.Contains(id) || !track.isOpen(row))
            continue;
        if (const std::optional<int> owned = OwnedCount(row))
            changed |= RaiseTo(track.progress, id, *owned);
    }
    return changed;
}

int ClaimedPoints(const JigsawTaskGoal::Rows& rows, const Claimed& claimed) {
    int points = 0;
    for (const std::string& id : claimed) {
        // A claimed id whose row is not in the list adds nothing.
        if (const JigsawTaskGoal* row = rows.Find(id))
            points += row->rewardPoints;
    }
    return points;
}

int TotalPoints(const JigsawTaskGoal::Rows& rows) {
    int points = 0;
    for (const auto& [id, row] : rows)
        points += row.rewardPoints;
    return points;
}

// Equal entries give false both ways, as a sort's comparison requires.
bool ListsBefore(const std::string& a, bool aClaimable, const std::string& b, bool bClaimable) {
    if (aClaimable != bClaimable)
        return aClaimable;
    return CultureCompare(a, b) < 0;
}

} // namespace task_track
