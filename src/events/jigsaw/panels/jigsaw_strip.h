#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/prelude.h"

#include <functional>

// A row of rewards in a horizontal scroll view, which the jigsaw's panels scroll so that the last reward reached sits
// in the middle.
struct JigsawStrip {
    Ref<engine::ScrollView> scrollView;
    std::vector<Ref<SceneObject>> slots; // in the row's order

    // The last inputs of the computation, kept for whoever looks.
    int calculate_targetLevel = -1;
    float calculate_scrollViewWidth = 0, calculate_total = 0, calculate_current = 0;

    // The position, from 0 to 1, that centres slot `reached - 1`, or the start for none reached.
    float CalculateCanCollectedPosX(int reached);
    // Completes a scroll still running, then moves to the target: the first time from a little short of it, and in
    // half a second to a second, by twice the distance.
    void ScrollViewToCurrentPos(int reached, bool first, std::function<void()> finishCB);
};
