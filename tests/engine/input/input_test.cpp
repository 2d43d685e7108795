#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The input is the process's: each test leaves no key held, no finger down and nothing pressed, released or cancelled
// in the frame, where in a shared test process a later test that ticks the world without feeding it, with a game that
// an earlier test left up in a match-3 level, had this test's release of the back key and its cancelled finger in
// every frame, and the level was left under that test's objects.
class InputTest : public testing::Test {
protected:
    ~InputTest() override {
        InputFeed::CancelAll();
        InputFeed::BeginFrame();
        InputFeed::BeginFrame();
    }
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    InputFeed::MouseDown({10, 20});
    InputFeed::MouseMoved({14, 20});
    InputFeed::MouseUp({15, 20});

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));

    InputFeed::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(15, 20));
}

TEST_F(InputTest, TwoFingersKeepTheirIdsAndAThirdIsIgnored) {
    InputFeed::FingerDown(71, {1, 1});
    InputFeed::FingerDown(72, {2, 2});
    InputFeed::FingerDown(73, {3, 3});
    InputFeed::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);

    InputFeed::FingerUp(71, {1, 1});
    InputFeed::BeginFrame();
    InputFeed::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    InputFeed::CancelAll();
    InputFeed::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, ARepeatTypesButIsNoNewPress) {
    InputFeed::KeyDown(Key::Back);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Back));

    InputFeed::KeyDown(Key::Back);
    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
}

} // namespace
} // namespace engine
