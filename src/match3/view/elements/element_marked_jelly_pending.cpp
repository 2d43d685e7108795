/*
 * Holds placeholder bodies for the marked jelly's methods, each of which only calls
 * engine::Pending.
 */
#include "match3/view/elements/element_marked_jelly.h"

#include "engine/core/pending.h"

namespace match3 {

void ElementMarkedJelly::TryCollectOriginal() {
    engine::Pending("match3: views");
}

void ElementMarkedJelly::FlyAsPlainJelly(int) {
    engine::Pending("match3: views");
}

} // namespace match3
