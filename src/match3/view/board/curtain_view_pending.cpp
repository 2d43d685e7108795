/*
 * Reports each curtain operation as pending and does nothing more. The state then stays Opend
 * whatever is asked, so CurrentState gives Opend, and the model's `isOpen` is not written from
 * here.
 */
#include "match3/view/board/curtain_view.h"

#include "engine/core/pending.h"

namespace match3 {

void CurtainView::Describe(Fields&) {
    engine::Pending("match3: views");
}

void CurtainView::InitView() {
    engine::Pending("match3: views");
}

void CurtainView::SetState(State) {
    engine::Pending("match3: views");
}

void CurtainView::Shake(bool) {
    engine::Pending("match3: views");
}

void CurtainView::Update() {
    engine::Pending("match3: views");
}

void CurtainView::FinishMove() {
    engine::Pending("match3: views");
}

void CurtainView::ShowAnimWithShadow(std::string_view) {
    engine::Pending("match3: views");
}

} // namespace match3
