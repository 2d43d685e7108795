/*
 * Changes pictures in several ways: at once by key, by fading out and in, by cycling through a
 * list of objects, or by an unlocking animation. The fades and the cycle are routines that await
 * one another, so their steps run in order over many frames. The unlocking uses tweens instead,
 * and reports its end through a callback.
 */
#include "ui/widgets/image_switchers.h"

#include "engine/canvas/button.h"
#include "engine/tween/tweens.h"
#include "events/weekend/activity_system_weekend.h"

using engine::Ease, engine::Image, engine::Picture, engine::Tween, engine::Tweens;

namespace {

void Pose(SceneObject& object, float scale, float degrees) {
    object.SetLocalScale(Vector3(scale));
    object.SetLocalEulerAngles({0, 0, degrees});
}

// Relative to the present angle, so the pose set beforehand decides where the spin ends.
Tween SpinBy(const Ref<SceneObject>& object, float degrees, float seconds) {
    return Tweens::Turn(object, degrees, seconds).SetRelative();
}

} // namespace

REGISTER_COMPONENT(UIImageSwitcher);
REGISTER_COMPONENT(SmoothImageSwitcher);
REGISTER_COMPONENT(RotateYoyoSwitch);
REGISTER_COMPONENT(UnlockImageFullHide);

void SpriteKeyPair::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("sprite", sprite);
}

void UIImageSwitcher::Describe(Fields& fields) {
    fields.Add("spriteList", spriteList);
}

// Skips entries without a picture, so positions in the result may not match those in spriteList.
std::vector<Shared<engine::Picture>> UIImageSwitcher::Pictures() const {
    std::vector<Shared<engine::Picture>> pictures;
    for (const SpriteKeyPair& pair : spriteList) {
        if (pair.sprite)
            pictures.push_back(pair.sprite);
    }
    return pictures;
}

bool UIImageSwitcher::SetSprite(const std::string& key) const {
    if (key.empty()) {
        Log::Warning("[UIImageSwitcher] Key 为空");
        return false;
    }
    // Searches from the back and ignores case, so when a key occurs twice the later entry wins.
    const auto pair = std::find_if(spriteList.rbegin(), spriteList.rend(),
                                   [&](const SpriteKeyPair& each) { return engine::EqualsIgnoreCase(each.key, key); });
    if (pair == spriteList.rend()) {
        Log::Warning("[UIImageSwitcher] 未找到 Sprite: {}", key);
        return false;
    }
    GetComponent<Image>()->picture = pair->sprite;
    return true;
}

void SmoothImageSwitcher::Describe(Fields& fields) {
    fields.Add("fadeDuration", fadeDuration);
}

void SmoothImageSwitcher::SetSpriteSmooth(Shared<Picture> newSprite) {
    // Two transitions at once would both write the alpha. If the old one is stopped before its
    // halfway point, its picture is never shown.
    m_transition.Stop();
    m_transition = StartRoutine(CrossFade(std::move(newSprite)));
}

Routine SmoothImageSwitcher::CrossFade(Shared<Picture> newSprite) {
    co_await Fade(1, 0);
    // Swapped between the two fades, while the image is at alpha 0, so the change itself is not
    // seen.
    GetComponent<Image>()->picture = newSprite;
    co_await Fade(0, 1);
}

// Blends the alpha over fadeDuration, one step a frame. With a duration of zero the loop is
// skipped, so nothing is divided by it and the alpha goes straight to its end.
Routine SmoothImageSwitcher::Fade(float from, float to) {
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Time::Delta();
        SetAlpha(engine::Lerp(from, to, elapsed / fadeDuration));
        co_await WaitFrame();
    }
    // Ends on the exact value, as the last frame may overshoot the duration.
    SetAlpha(to);
}

void RotateYoyoSwitch::Describe(Fields& fields) {
    fields.Add("items", items);
    fields.Add("scaleDuration", scaleDuration);
    fields.Add("rotationAngle", rotationAngle);
    fields.Add("popElasticity", popElasticity);
    fields.Add("yoyoAmplitude", yoyoAmplitude);
    fields.Add("yoyoDuration", yoyoDuration);
}

void RotateYoyoSwitch::OnStarted() {
    for (const Ref<SceneObject>& item : items) {
        item->SetActive(item == items.front());
        Pose(*item, 1, 0);
    }
    // The loop takes a remainder by the number of items, so it must not start on an empty list.
    if (!items.empty())
        StartRoutine(SwitchLoop());
}

Routine RotateYoyoSwitch::SwitchLoop() {
    for (;;) {
        // Wraps around: of three items, index 2 is followed by 0. A lone item is its own
        // successor, and goes out and comes back in.
        const size_t next = (currentIndex + 1) % items.size();
        co_await AnimateOut(items.at(currentIndex));
        co_await AnimateIn(items.at(next));
        co_await AnimateYoyo(items.at(next), yoyoDuration);
        currentIndex = next;
    }
}

Routine RotateYoyoSwitch::AnimateOut(Ref<SceneObject> obj) {
    obj->SetActive(true);
    // The spin and the shrinking run side by side, and the routine goes on when both are done.
    co_await Tweens::Sequence(obj)
        .Append(SpinBy(obj, rotationAngle, scaleDuration).SetEase(Ease::InCubic))
        .Join(Tweens::Scale(obj, 0, scaleDuration).SetEase(Ease::InBack));
    obj->SetActive(false);
    // Put back to its normal pose while hidden, so nothing of the exit is left over.
    Pose(*obj, 1, 0);
}

Routine RotateYoyoSwitch::AnimateIn(Ref<SceneObject> obj) {
    const float seconds = 1.2f * scaleDuration;
    obj->SetActive(true);
    // Starts turned back by the angle that the spin then adds, so it ends upright: from -90 by 90
    // to 0, say.
    Pose(*obj, 0, -rotationAngle);
    // Grows to popElasticity while spinning, then settles at its normal size in 0.2 seconds.
    co_await Tweens::Sequence(obj)
        .Append(SpinBy(obj, rotationAngle, seconds).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(obj, popElasticity, seconds).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(obj, 1, 0.2f));
}

Routine RotateYoyoSwitch::AnimateYoyo(Ref<SceneObject> obj, float totalTime) {
    const Vector3 rest = obj->LocalPosition();
    // This tween has no end, so awaiting it would hold up the cycle for good. The wait below sets
    // the time instead.
    const Tween bob = Tweens::LocalMove(obj, rest + Vector3(0, yoyoAmplitude, 0), 0.5f, engine::Axes::Y)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(Tween::kForever, engine::LoopMode::PingPong);
    co_await WaitSeconds(totalTime);
    bob.Kill();
    // The bob may be cut off at any height. Without this the item would rest a little higher each
    // time around.
    obj->SetLocalPosition(rest);
}

void UnlockImageFullHide::Describe(Fields& fields) {
    fields.Add("fadeDuration", fadeDuration);
    fields.Add("popDuration", popDuration);
    fields.Add("prefabName", prefabName);
}

void UnlockImageFullHide::OnCreated() {
    m_mainImage = GetComponent<Image>();
    // Hidden through its alpha, with the object left active, so that Unlock can fade it in.
    m_mainImage->SetColor(Color::White().WithAlpha(0));
    if (const Ref<SceneObject> overlay = Object()->Find("ShadowOverlay")) {
        m_shadowOverlay = overlay->GetComponent<Image>();
        overlay->SetActive(true);
    }
}

// Goes straight to the unlocked look, with no animation. The click that opens the letter is wired
// here and not in Unlock.
void UnlockImageFullHide::SetUnLocked() {
    if (const auto button = GetComponent<engine::Button>()) {
        // Clears earlier subscriptions, so calling this again does not open the letter twice on a
        // click.
        button->Clicked.UnsubscribeAll(this);
        button->Clicked.Subscribe(this, &UnlockImageFullHide::OpenLetter);
    }
    Object()->SetActive(true);
    m_mainImage->SetColor(Color::White());
    if (m_shadowOverlay)
        m_shadowOverlay->Object()->SetActive(false);
}

void UnlockImageFullHide::OpenLetter() const {
    ActivitySystem_Weekend::Instance().OpenWeekend1LetterInDesk(prefabName, false);
}

void UnlockImageFullHide::Unlock(UIAction onComplete) {
    // Works once only. A later call returns here, and its onComplete is never run.
    if (std::exchange(isUnlocked, true))
        return;
    // The fade-in and the first half of the pop start together, then the scale settles from 1.1 to
    // 1. onComplete follows this sequence and does not wait for the overlay's fade below.
    Tweens::Sequence(Object())
        .Append(Tweens::Fade(m_mainImage, 1, 0.6f * fadeDuration))
        .Join(Tweens::Scale(Object(), 1.1f, popDuration / 2).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(Object(), 1, popDuration / 2).SetEase(Ease::InOutQuad))
        .OnComplete([onComplete = std::move(onComplete)] { RunIfSet(onComplete); });
    // Runs on its own beside the sequence. The overlay is switched off only when it has faded out,
    // as doing so earlier would cut the fade short.
    Tweens::Fade(m_shadowOverlay, 0, fadeDuration).OnComplete([overlay = m_shadowOverlay] {
        overlay->Object()->SetActive(false);
    });
}
