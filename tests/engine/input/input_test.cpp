#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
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

TEST(Input, TwoFingersKeepTheirIdsAndAThirdIsIgnored) {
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

TEST(Input, ARepeatTypesButIsNoNewPress) {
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
