/*
 * Works out where a horizontal reward row must stand to centre a slot, then moves the scroll view
 * there. ScrollViewToCurrentPos takes its target from CalculateCanCollectedPosX, which also
 * refreshes the calculate_ fields. The callback runs at once when there is nothing to scroll,
 * otherwise when the tween completes.
 */
#include "events/jigsaw/panels/jigsaw_strip.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

using engine::Tweens;

float JigsawStrip::CalculateCanCollectedPosX(int reached) {
    calculate_targetLevel = reached;
    if (!scrollView || !scrollView->Content())
        return 0;
    // The layout is brought up to date first, or the widths read next could be those from before
    // the row's last change.
    engine::Layout::UpdateAll();
    calculate_scrollViewWidth = scrollView->Viewport()->Width();
    calculate_total = scrollView->Content()->Width();
    calculate_current = 0;
    if (reached > 0 && reached <= static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(reached - 1)]) {
        const Ref<SceneObject>& slot = slots[static_cast<std::size_t>(reached - 1)];
        calculate_current = slot->LocalPosition().x - scrollView->Content()->LocalRect().Min().x;
    }
    const float range = calculate_total - calculate_scrollViewWidth;
    if (range <= 0)
        return 0; // a row no wider than its view stays at its start
    // With content 2000 wide, a view of 800 and the slot at 1000, (1000 - 400) / 1200 gives 0.5. A
    // slot near the start gives a negative value, cut to 0.
    return std::clamp((calculate_current - calculate_scrollViewWidth / 2) / range, 0.0f, 1.0f);
}

void JigsawStrip::ScrollViewToCurrentPos(int reached, bool first, std::function<void()> finishCB) {
    if (!scrollView) {
        if (finishCB)
            finishCB();
        return;
    }
    Tweens::KillOn(scrollView, true);
    const float target = CalculateCanCollectedPosX(reached);
    if (first)
        scrollView->SetHorizontalPosition(target < 0.06f ? target : std::clamp(target - 0.06f, 0.0f, 1.0f));
    const float distance = std::abs(scrollView->HorizontalPosition() - target);
    if (distance <= 0.01f) {
        if (finishCB)
            finishCB();
        return;
    }
    // A first scroll to 0.5 starts from 0.44: the 0.06 left gives 0.12 seconds, raised to 0.5. A
    // distance of 0.4 takes 0.8 seconds.
    Tweens::To(scrollView, &engine::ScrollView::HorizontalPosition, &engine::ScrollView::SetHorizontalPosition, target,
               std::clamp(2 * distance, 0.5f, 1.0f))
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([finishCB = std::move(finishCB)] {
            if (finishCB)
                finishCB();
        });
}
