#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;
class Element;
class ItemView;
class Obstacle;

// The views of a cell's piece and of the cover over it, for the commands that move both. Either may be missing.
struct CellViews {
    explicit CellViews(const CellModel& cell);

    Ref<Element> element;
    Ref<Obstacle> obstacle;

    void PlaceAt(Vector2 place) const;
    void ShowMove(Vector2 direction, float startTime) const;
    void ShowRise(Vector2 direction, float startTime) const;
    void ShowStill() const;
    void Mask() const;
    // Masks them only while the camera moves or they are out of its sight.
    void FollowMaskRule() const;

    // Those that exist.
    std::vector<Ref<ItemView>> All() const;
};

} // namespace match3
