/*
 * Passes "match3: views" to engine::Pending from the ComboAnim methods defined here; ShowEffect
 * then returns 0, a clip time of no length.
 */
#include "match3/view/effects/combo_anim.h"

#include "engine/core/pending.h"

namespace match3 {

void ComboAnim::Describe(Fields&) {
    engine::Pending("match3: views");
}

float ComboAnim::ShowEffect(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

void ComboAnim::ShowShuffling() {
    engine::Pending("match3: views");
}

void ComboAnim::Show(std::string_view, std::string_view) {
    engine::Pending("match3: views");
}

} // namespace match3
