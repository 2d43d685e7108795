/*
 * Turns positions in the scene tree into sorting orders for renderers. A group computes its Order
 * from the sibling indices on the path from the root, and each member adds its own order to that
 * and applies the sum to its subtree. Changes flow from the group to its members, while a joining
 * member makes the group count again and perhaps widen its range.
 */
#include "match3/level/popup/ui_sorting_order.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/world.h"

namespace match3 {

using engine::Canvas, engine::Renderer;

REGISTER_COMPONENT(UISortingOrder);

void UISortingOrder::SetOrder(int order) {
    if (std::exchange(m_order, order) != order)
        UpdateOrder();
}

void UISortingOrder::UpdateOrder() const {
    SetOrder(Object(), m_order + (m_group ? m_group->Order : 0));
}

void UISortingOrder::JoinGroup() {
    m_group = GetComponentInParent<UISortingOrderGroup>();
    // The group refreshes its member list here, so that later changes of its Order reach this
    // component too.
    if (m_group)
        m_group->CheckAndUpdateUISortingOrders();
    UpdateOrder();
}

void UISortingOrder::SetOrder(const Ref<SceneObject>& object, int order) {
    if (const Ref<Canvas> canvas = object->GetComponent<Canvas>(); canvas && !canvas->OverridesSorting()) {
        canvas->SetSortingLayer(Canvas::RootOf(object)->GetSortingLayer());
        canvas->SetOverrideSorting(true);
    }
    for (const Ref<Renderer>& renderer : object->GetComponents<Renderer>())
        renderer->SetSortingOrder(order);
    for (const Ref<SceneObject>& child : object->Children()) {
        // A child with a UISortingOrder of its own is skipped together with its subtree, since it
        // applies its own order there.
        if (!child->GetComponent<UISortingOrder>())
            SetOrder(child, order);
    }
}

REGISTER_COMPONENT(UISortingOrderGroup);

void UISortingOrderGroup::UpdateLength(int newLength) {
    length = newLength;
    for (const Ref<UISortingOrderGroup>& group : engine::World::FindComponents<UISortingOrderGroup>())
        group->UpdateOrder();
}

void UISortingOrderGroup::CheckAndUpdateUISortingOrders() {
    constexpr int kSpareDigits = 5;
    m_childrenUISortingOrders = GetComponentsInChildren<UISortingOrder>();
    const int count =
        engine::CountOf(Object()->GetComponents<UISortingOrder>()) + engine::CountOf(m_childrenUISortingOrders);
    // The spare room avoids a recalculation for each new member: with a length of 10, a count of
    // 12 raises it to 17, and the next five additions change nothing.
    if (count > length)
        UpdateLength(count + kSpareDigits);
}

void UISortingOrderGroup::Update() {
    if (Object()->SiblingIndex() == m_lastSiblingIndex && Object()->Parent() == m_lastParent)
        return;
    m_lastSiblingIndex = Object()->SiblingIndex();
    m_lastParent = Object()->Parent();
    UpdateOrder();
}

void UISortingOrderGroup::UpdateOrder() {
    std::vector<int> digits; // The root's first.
    // Adding 1 puts a first child above its parent instead of level with it. Siblings beyond
    // length share the highest digit.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent())
        digits.insert(digits.begin(), std::min(object->SiblingIndex() + 1, length));

    int order = 0;
    int weight = sortingMaxOrder;
    for (const int digit : digits) {
        // Reads the digits as a number in base length, which must not be zero. With a maximum of
        // 10000 and a length of 10, digits 1, 2, 3 give 1000 + 200 + 30 = 1230. The division is
        // integral, so from the fifth level on the weight is 0 and depth adds nothing.
        weight /= length;
        order += digit * weight;
    }
    if (std::exchange(Order, order) != order)
        UpdateUISortingOrders();
}

void UISortingOrderGroup::UpdateUISortingOrders() const {
    for (const Ref<UISortingOrder>& member : m_childrenUISortingOrders) {
        if (member)
            member->UpdateOrder();
    }
}

} // namespace match3
