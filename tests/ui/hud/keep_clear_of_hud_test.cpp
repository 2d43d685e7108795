// Moving a text on the screen the least way that keeps it whole and clear of the HUD's controls.

#include "ui/hud/keep_clear_of_hud.h"

#include <gtest/gtest.h>

namespace {

// One text on a screen of 100 by 100, the controls around it and the shift expected for it. A Rect
// is x, y, width and height with y growing upwards, so a top edge at 105 needs a shift of -5.
struct ShiftCase {
    const char* what;
    Rect shown;
    std::vector<Rect> controls;
    Vector2 shift;
};

TEST(ShiftIntoClear, MovesTheLeastWayThatShowsItWholeAndUncovered) {
    const Rect screen{0, 0, 100, 100};
    // The shorter way wins: a control reaching to x = 25 over a text that starts at 22 asks for 3
    // to the right, not 20 up or down. Between the two controls, 15 up would clear them as well as
    // 15 down, and down is taken.
    const ShiftCase cases[] = {
        {"already clear", {40, 40, 20, 10}, {{0, 90, 30, 10}}, {0, 0}},
        {"over the top edge", {40, 95, 20, 10}, {}, {0, -5}},
        {"past the left edge", {-6, 40, 20, 10}, {}, {6, 0}},
        {"under a bar at the top, so down below it", {40, 85, 20, 10}, {{30, 90, 40, 10}}, {0, -5}},
        {"beside a control, the short way off it", {22, 50, 20, 10}, {{0, 40, 25, 30}}, {3, 0}},
        {"off one control onto another, so past both",
         {40, 50, 20, 10},
         {{30, 45, 20, 20}, {50, 45, 20, 20}},
         {0, -15}},
        {"under a stack of bars across the top, so down below them all",
         {40, 85, 20, 10},
         {{0, 90, 100, 10}, {0, 80, 100, 10}, {0, 70, 100, 10}, {0, 60, 100, 10}, {0, 50, 100, 10}},
         {0, -45}},
        {"too wide, its start kept in sight", {-10, 40, 120, 10}, {}, {10, 0}},
        {"covered wherever it goes, only brought inside", {40, 95, 20, 10}, {{0, 0, 100, 100}}, {0, -5}},
    };
    for (const ShiftCase& c : cases) {
        const Vector2 shift = hud::ShiftIntoClear(c.shown, screen, c.controls);
        EXPECT_NEAR(shift.x, c.shift.x, 1e-4f) << c.what;
        EXPECT_NEAR(shift.y, c.shift.y, 1e-4f) << c.what;
    }
}

} // namespace
