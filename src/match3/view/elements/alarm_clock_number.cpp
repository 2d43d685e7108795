/*
 * Shows a number on the clock with one rig below ten and two from ten upwards. SetNumber and
 * PlayCountDownAnim first switch the right digits on, then give each its skin and clip, while
 * FollowClock keeps them on the clock's bone. Digits that Hide has switched off come back with the
 * next number.
 */
#include "match3/view/elements/alarm_clock_number.h"

#include "engine/rig/rig.h"

namespace match3 {
namespace {

using Digit = const Ref<engine::Rig>&;

void ShowStill(Digit digit, int value) {
    digit->SetSkin(std::to_string(value));
    // Asking for the clip name first keeps a digit that already stands still from starting its
    // clip anew.
    if (digit->ClipName() != "still")
        digit->Play("still");
}

// The clip only moves the digit; the skin says which it is.
void ShowChange(Digit digit, int from, int to) {
    digit->SetSkin(std::to_string(to));
    digit->Play(fmt::format("{}_{}", from, to));
}

void Place(Digit digit, Vector3 face, Vector2 offset) {
    digit->Object()->SetPosition(face + Vector3(offset, 0));
    // The world position goes first, since it would overwrite the local depth. This step keeps x
    // and y and replaces just z, so the depth of the bone has no influence.
    digit->Object()->SetLocalPosition({Vector2(digit->Object()->LocalPosition()), -0.001f});
}

} // namespace

REGISTER_COMPONENT(AlarmClockNumber);

void AlarmClockNumber::Describe(Fields& fields) {
    fields.Add("targetSpine", targetSpine);
    fields.Add("dan", dan);
    fields.Add("fu1", fu1);
    fields.Add("fu2", fu2);
}

// Meant for 0 to 99: 42 gives the skins "4" and "2", while 100 would ask the tens for a skin "10".
void AlarmClockNumber::SetNumber(int number) {
    CheckDigitActive(number);
    if (number < 10)
        return ShowStill(dan, number);
    ShowStill(fu1, number / 10);
    ShowStill(fu2, number % 10);
}

void AlarmClockNumber::PlayCountDownAnim(int fromNumber, int toNumber) {
    CheckDigitActive(toNumber);
    // The step to 9 swaps two digits for one, so the single digit plays "10_9"; 10 % 10 would have
    // asked for "0_9". From 9 to 8 it plays "9_8", and from 20 to 19 the pair plays "2_1" and
    // "0_9".
    if (toNumber < 10)
        return ShowChange(dan, toNumber == 9 ? 10 : fromNumber % 10, toNumber);
    ShowChange(fu1, fromNumber / 10, toNumber / 10);
    ShowChange(fu2, fromNumber % 10, toNumber % 10);
}

void AlarmClockNumber::CheckDigitActive(int number) {
    dan->Object()->SetActive(number < 10);
    fu1->Object()->SetActive(number >= 10);
    fu2->Object()->SetActive(number >= 10);
}

void AlarmClockNumber::Hide(float time) {
    StartRoutine(HideLater(time));
}

Routine AlarmClockNumber::HideLater(float time) {
    co_await WaitSeconds(time);
    for (Digit digit : {dan, fu1, fu2})
        digit->Object()->SetActive(false);
}

void AlarmClockNumber::FollowClock() {
    const std::optional<Vector3> face = targetSpine->BoneWorldPosition("biao");
    // Without the bone the digits stay where they were.
    if (!face)
        return;
    Place(dan, *face, {0.02f, 0.3f});
    Place(fu1, *face, {-0.07f, 0.31f});
    Place(fu2, *face, {0.13f, 0.29f});
}

} // namespace match3
