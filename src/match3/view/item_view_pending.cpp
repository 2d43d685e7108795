#include "match3/view/item_view.h"

#include "engine/core/pending.h"

namespace match3 {

void ItemView::OnHPChange() {
    engine::Pending("match3: views");
}

} // namespace match3
