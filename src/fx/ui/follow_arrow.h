#pragma once

#include "ui/framework/popup_ui_base.h"

// An arrow that points at an object of the garden: from just above it, or from the edge of the screen while it is out
// of view. It takes no input, and goes with its target.
class FollowArrow : public PopupUIBase {
public:
    // For so many seconds, in place of any arrow that is up.
    static void PointAt(const Ref<SceneObject>& target, float seconds);

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;

    // With none, the arrow is destroyed.
    void SetTarget(const Ref<SceneObject>& obj);
    // The length of the line through the middle of a view of that size, along `axis`, less a margin.
    static float GetSize(Vector2 axis, Vector2 viewSize, float offset);

private:
    void Update() override;
    void Place(Vector2 gardenPoint, Vector2 up, float scale) const;
    void Bob();

    static inline Ref<FollowArrow> s_shown;
    Ref<SceneObject> target;
    Ref<SceneObject> sprite; // its tip is its lower end
    bool m_isRising = false;
    int m_bobStep = 0;
};
