#pragma once

#include "match3/view/element.h"

namespace match3 {

// A jelly with a tag, which counts for a goal of its own and for one of plain jellies.
class ElementMarkedJelly : public Element {
public:
    static constexpr std::string_view ANIM_NAME_POPCORN_BUCKET_REPLACE = "PopcornBucketReplace";

    // Counts it for a goal of plain jellies of its colour, and shows that flight.
    void TryCollectOriginal();

private:
    void FlyAsPlainJelly(int index);
};

} // namespace match3
