/*
 * Holds placeholder bodies for the umbrella's segments, each only calling engine::Pending. The
 * constructor does not use its arguments, so the rig and the prefix stay empty.
 */
#include "match3/view/elements/element_umbrella_view.h"

#include "engine/core/pending.h"

namespace match3 {

ElementUmbrellaView::ElementUmbrellaView(Ref<engine::Rig>, int) {
    engine::Pending("match3: views");
}

void ElementUmbrellaView::Reset(bool) {
    engine::Pending("match3: views");
}

void ElementUmbrellaView::UpdateView(std::span<const ElementColor>, int) {
    engine::Pending("match3: views");
}

void ElementUmbrellaView::ShowColor(std::span<const ElementColor>) {
    engine::Pending("match3: views");
}

} // namespace match3
