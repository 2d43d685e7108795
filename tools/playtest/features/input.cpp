// The pointer and the keyboard. Everything goes through the same queue as a window's events.

#include "engine/input/input.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "playtest/controls.h"
#include "playtest/driver.h"

using engine::Input, engine::InputFeed, engine::RectTransform, engine::Screen;

namespace playtest {
namespace {

// Turns script words into pointer, finger and keyboard events, fed to the game's input with frames
// run in between so that it can react. The commands read their words strictly from left to right,
// so a target is read before a length or factor that follows it. Positions inside are counted from
// the lower left, while pixels and shares in a script are counted from the upper left;
// FromUpperLeft and Drag convert between the two. This constant is the length of a gesture given
// without "over".
constexpr double kGestureSeconds = 0.3;

// "960,820" in pixels, or "50%,76%" in shares of the screen's width and height: a place on free ground or beside a
// panel that is the same at any size of the screen.
Vector2 ScreenPair(Words& words) {
    const std::string text = words.Text();
    const std::vector<std::string> halves = engine::Split(text, ',');
    if (halves.size() != 2)
        Fail("\"{}\" is not a pair such as 960,820 or 50%,76%", text);
    // The two halves are read apart, so they may be mixed: on a screen 1000 wide, "50%,820" gives
    // 500 and 820.
    const auto read = [](const std::string& half, float whole) {
        return half.ends_with('%') ? engine::ParseFloat(half.substr(0, half.size() - 1)) / 100 * whole
                                   : engine::ParseFloat(half);
    };
    return {read(halves[0], Screen::Size().x), read(halves[1], Screen::Size().y)};
}

// To be called after the other words of a command, since "over" is looked for as the very next
// word.
double GestureLength(Words& words) {
    return words.Accept("over") ? words.Duration() : kGestureSeconds;
}

void Tap(Driver& driver, Words& words) {
    const Vector2 point = driver.ReadTarget(words);
    driver.Tap(point, words.Accept("for") ? words.Duration() : 0);
}

void Drag(Driver& driver, Words& words) {
    const Vector2 from = driver.ReadTarget(words);
    const bool relative = words.Accept("by");
    if (!relative)
        words.Require("to");
    // A relative drag has its y turned round, as the script counts downwards and the pointer
    // upwards: "by 0,100" from y 500 ends at 400.
    const Vector2 to = relative ? from + ScreenPair(words) * Vector2(1, -1) : driver.ReadTarget(words);
    driver.Drag(from, to, GestureLength(words));
}

void Press(Driver& driver, Words& words) {
    // The button stays down after this command, so that Move can drag and Release can let go in
    // later steps.
    InputFeed::MouseDown(driver.ReadTarget(words));
    driver.RunFrames(2);
}

void Move(Driver& driver, Words& words) {
    const Vector2 to = driver.ReadTarget(words);
    // The glide starts from where the pointer is now, whether or not the button is down.
    driver.Glide(Input::MousePosition(), to, GestureLength(words));
}

void Release(Driver& driver, Words&) {
    InputFeed::MouseUp(Input::MousePosition());
    driver.RunFrames(2);
}

void Pinch(Driver& driver, Words& words) {
    const Vector2 centre = driver.ReadTarget(words);
    const float factor = words.Number();
    // At least one step is made, however short the time, so the fingers do move and the division
    // below is never by 0.
    const int steps = std::max(engine::RoundToInt(GestureLength(words) / Driver::kFrameSeconds), 1);
    const auto feedBoth = [&](void (*feed)(long long, Vector2), float spread) {
        // A spread of 1 puts each finger an eighth of the screen's height from the centre: on a
        // screen 800 high that is 100 pixels, and at a factor of 2 it is 200.
        const Vector2 offset(Screen::Size().y / 8 * spread, 0);
        feed(1, centre - offset);
        feed(2, centre + offset);
        driver.RunFrames(1);
    };

    feedBoth(InputFeed::FingerDown, 1);
    // Counting from 1 leaves out the starting spread, which the fingers already have. With 4 steps
    // and a factor of 2 the spreads are 1.25, 1.5, 1.75 and 2, so the fingers lift where they last
    // moved.
    for (int step = 1; step <= steps; ++step)
        feedBoth(InputFeed::FingerMoved, std::lerp(1.0f, factor, static_cast<float>(step) / steps));
    feedBoth(InputFeed::FingerUp, factor);
    driver.RunFrames(1);
}

void TurnWheel(Driver& driver, Words& words) {
    // The wheel event carries no position of its own, so the pointer has to be over the target
    // first.
    InputFeed::MouseMoved(driver.ReadTarget(words));
    InputFeed::Wheel(words.Number());
    driver.RunFrames(2);
}

void PressKey(Driver& driver, Words& words) {
    const auto key = words.Choice<engine::Key>();
    InputFeed::KeyDown(key);
    // A frame passes while the key is down; without it the press and the release would reach the
    // game together.
    driver.RunFrames(1);
    InputFeed::KeyUp(key);
    driver.RunFrames(2);
}

void Type(Driver& driver, Words& words) {
    // Fails early, as typed text would otherwise have no field to go to.
    if (!Input::WantsTextInput())
        Fail("no text field has the focus");
    InputFeed::TextTyped(words.Text());
    driver.RunFrames(2);
}

const Command kCommands[] = {
    {"tap TARGET [for TIME]", "Presses and lets go; with a time, holds", Tap},
    {"drag TARGET to TARGET | by X,Y [over TIME]",
     "Presses, moves, comes to rest and lets go; by pixels, or by shares of the screen as in 50%,0", Drag},
    {"press TARGET", "Puts the pointer down and leaves it there", Press},
    {"move TARGET [over TIME]", "Moves the pointer, down or up", Move},
    {"release", "Lets go", Release},
    {"pinch TARGET FACTOR [over TIME]", "Spreads two fingers by the factor; below 1 closes them", Pinch},
    {"wheel TARGET NOTCHES", "Turns the wheel; positive is away from the player", TurnWheel},
    {"key NAME", "Presses back, enter, backspace, space, left...", PressKey},
    {"type TEXT", "Types into the field that has the focus", Type},
};

// Its own inverse: on a screen 1080 high, y 100 becomes 980, and 980 becomes 100.
Vector2 FromUpperLeft(Vector2 pixel) {
    return {pixel.x, Screen::Size().y - pixel.y};
}

// Points are counted from the lower left.
Vector2 LowestReachable(Words& words) {
    const std::string path = words.Text();
    std::optional<Vector2> lowest;
    for (const Ref<SceneObject>& control : FindControls(path)) {
        const std::optional<Vector2> point = ReachablePoint(control);
        // Controls without a reachable point are passed over. Of two at the same height the first
        // found stays, as the comparison is strict.
        if (point && (!lowest || point->y < lowest->y))
            lowest = point;
    }
    if (!lowest)
        return PointOfControl(FindControls(path), path); // which says why none can be tapped
    return *lowest;
}

const Target kTargets[] = {
    {"at X,Y", "A pixel, counted from the upper left as in a screenshot; or shares of the screen, as in 50%,76%",
     [](Words& words) { return FromUpperLeft(ScreenPair(words)); }},
    {"over CONTROL [X,Y]",
     "A point of a control's rectangle, its middle or shares of its width and height from its upper left, whether or "
     "not a tap there reaches the control: for a tap that must come to nothing",
     [](Words& words) {
         const std::string path = words.Text();
         const Objects found = FindControls(path);
         if (found.size() != 1)
             Fail("\"{}\" is {} active controls, not one", path, found.size());
         const Ref<RectTransform> transform = found.front()->GetComponent<RectTransform>();
         if (!transform)
             Fail("{} is no control", found.front()->Path());
         // The shares are optional, so the next word is looked at without being taken. In "tap
         // over NAME for 2" the word "for" has no comma and is left for Tap to read.
         const bool sharesGiven = engine::Contains(words.PeekKeyword(), ",");
         const Vector2 share = sharesGiven ? words.Pair() : Vector2(0.5f);
         const Rect rect = transform->ScreenRect();
         // The share of the height is taken down from the top edge: with y at 100 and a height of
         // 200, a share of 0.25 gives 300 - 50 = 250.
         return Vector2(rect.x + rect.width * share.x, rect.YMax() - rect.height * share.y);
     }},
    {"centre", "The middle of the screen", [](Words&) { return Screen::Size() / 2.0f; }},
    {"world X,Y", "A point of the world, through the main camera",
     [](Words& words) -> Vector2 { return engine::Camera::Main()->WorldToScreenPoint(Vector3(words.Pair(), 0)); }},
    {"lowest CONTROL",
     "Of the controls so named that a tap reaches, the lowest on the screen, such as the newest of a list",
     LowestReachable},
};

} // namespace
} // namespace playtest
