#pragma once

#include "engine/prelude.h"

namespace match3 {

class UISortingOrderGroup;

// Gives the canvases and renderers on and below its object one sorting order, counted from that of the nearest group.
class UISortingOrder : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("order", m_order); }

    int Order() const { return m_order; }
    void SetOrder(int order);
    void UpdateOrder() const;

private:
    void OnStarted() override { JoinGroup(); }
    void OnParentChanged() override { JoinGroup(); }

    void JoinGroup();
    static void SetOrder(const Ref<SceneObject>& object, int order);

    int m_order = 0;
    Ref<UISortingOrderGroup> m_group;
};

// Turns its object's place in the hierarchy into a sorting order: each level is one digit of a number in base `length`.
class UISortingOrderGroup : public Component {
public:
    static constexpr int sortingMaxOrder = 32767;
    inline static int length = 10;

    // Also orders every group anew.
    static void UpdateLength(int newLength);

    int Order = 0;

    void CheckAndUpdateUISortingOrders();
    void UpdateOrder();
    void UpdateUISortingOrders() const;

private:
    void OnStarted() override { CheckAndUpdateUISortingOrders(); }
    void Update() override;

    std::vector<Ref<UISortingOrder>> m_childrenUISortingOrders;
    Ref<SceneObject> m_lastParent;
    int m_lastSiblingIndex = -1;
};

} // namespace match3
