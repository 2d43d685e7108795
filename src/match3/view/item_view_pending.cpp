/*
 * Gives the out-of-line members of ItemView bodies that only report "match3: views" through
 * engine::Pending. Those with a result then return a neutral one: an empty reference, an empty
 * string or false. No model is stored and no state of the view changes. item_view.cpp defines the
 * same members, so one program can link only one of the two files.
 */
#include "match3/view/item_view.h"

#include "engine/core/pending.h"

namespace match3 {

// The model passed in is dropped, so model() stays as it was.
void ItemView::SetModel(Shared<ItemModel>) {
    engine::Pending("match3: views");
}

void ItemView::InitView() {
    engine::Pending("match3: views");
}

void ItemView::UpdateAnimSkin(std::string_view, bool, float) {
    engine::Pending("match3: views");
}

void ItemView::OnHPChange() {
    engine::Pending("match3: views");
}

void ItemView::AdjustZOrder(const Ref<Grid>&) {
    engine::Pending("match3: views");
}

void ItemView::ResetPosition() {
    engine::Pending("match3: views");
}

void ItemView::SetIsGridMasked(bool) {
    engine::Pending("match3: views");
}

void ItemView::DestroySelf() {
    engine::Pending("match3: views");
}

void ItemView::OnRecycled() {
    engine::Pending("match3: views");
}

const Ref<engine::Rig>& ItemView::anim() {
    engine::Pending("match3: views");
    // The function returns a reference, so the empty value needs storage that outlives the call.
    // Being static, it is shared by all views.
    static Ref<engine::Rig> neutral{};
    return neutral;
}

const Ref<engine::Renderer>& ItemView::spriteRenderer() {
    engine::Pending("match3: views");
    static Ref<engine::Renderer> neutral{};
    return neutral;
}

std::string ItemView::animSkin() {
    engine::Pending("match3: views");
    return {};
}

std::string ItemView::GetAnimSkin() {
    engine::Pending("match3: views");
    return {};
}

std::string ItemView::CurrentAnimName() {
    engine::Pending("match3: views");
    return {};
}

void ItemView::SetAnimSkin(std::string_view, std::string_view, bool, float) {
    engine::Pending("match3: views");
}

void ItemView::ShowAnim(std::string_view, bool, float, bool, float) {
    engine::Pending("match3: views");
}

void ItemView::AddAnim(std::string_view, bool, float) {
    engine::Pending("match3: views");
}

std::string ItemView::GetDirectionalName(Vector2, bool) {
    engine::Pending("match3: views");
    return {};
}

bool ItemView::Hop(float, float) {
    engine::Pending("match3: views");
    // For a bool the empty braces mean false, which callers read as no hop having started.
    return {};
}

} // namespace match3
