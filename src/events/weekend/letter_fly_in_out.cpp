/*
 * Moves a letter on and off the screen with tweens. PlayIn resets the pose, fills in texts and
 * picture, and runs one sequence that fades, slides, scales and turns the letter, then slides its
 * postcard and grows the continue button. That button leads to ContinueLetter, which runs PlayOut
 * and then hands control to the callback given to PlayIn. Both flights share isPlaying, which
 * keeps one from starting during the other. Rest positions are taken in OnCreated in left-to-right
 * form and pass through Sided on use, so the same numbers serve both layout directions.
 */
#include "events/weekend/letter_fly_in_out.h"

#include "engine/async/wait.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/picture.h"
#include "engine/tween/tweens.h"
#include "events/weekend/activity_system_weekend.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/toast.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(LetterFlyInOut);

namespace {

using engine::Tweens, engine::Placement;

// Its texts lean before the letter settles.
constexpr float kTextLean = 10;
constexpr float kButtonGrowSeconds = 0.5f;
constexpr float kOpenSoundAt = 0.2f;

// A missing object gives the origin, so an unset postcard needs no check at the call; PlaceAt
// passes over a missing one in the same way.
Vector2 Anchored(const Ref<SceneObject>& object) {
    return object ? engine::RectTransform::Of(object)->AnchoredPosition() : Vector2(0);
}

void PlaceAt(const Ref<SceneObject>& object, Vector2 position) {
    if (object)
        engine::RectTransform::Of(object)->SetAnchoredPosition(position);
}

// A tween of the anchored position, so that the letter moves within its layout.
engine::Tween SlideTo(const Ref<SceneObject>& object, Vector2 to, float seconds) {
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(object);
    return Tweens::To(rect, &engine::RectTransform::AnchoredPosition, &engine::RectTransform::SetAnchoredPosition, to,
                      seconds);
}

void PlayAtCamera(const Shared<engine::AudioClip>& clip) {
    if (const auto audio = AudioManager::Instance(); audio && clip)
        audio->Play(clip);
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned:
// references could dangle across the wait.
Task<> ShowStoryAfterAMoment(std::string dialogKey, std::function<void()> onComplete) {
    co_await engine::WaitSeconds(0.1f);
    ActivitySystem_Weekend::Instance().ShowWeekendDialog(dialogKey, std::move(onComplete));
}

} // namespace

void LetterFlyInOut::Describe(Fields& fields) {
    fields.Add("letterRoot", letterRoot);
    fields.Add("postcard", postcard);
    fields.Add("letterTitleText", letterTitleText);
    fields.Add("letterContentText", letterContentText);
    fields.Add("letterContinueButton", letterContinueButton);
    fields.Add("creditText", creditText);
    fields.Add("postCardImage", postCardImage);
    fields.Add("flyInDuration", flyInDuration);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("startOffset", startOffset);
    fields.Add("startScale", startScale);
    fields.Add("startRotation", startRotation);
    fields.Add("endRotation", endRotation);
    fields.Add("flyInEase", flyInEase);
    fields.Add("postcardSlideDelay", postcardSlideDelay);
    fields.Add("postcardSlideDuration", postcardSlideDuration);
    fields.Add("postcardSlideOffset", postcardSlideOffset);
    fields.Add("postcardEase", postcardEase);
    fields.Add("flyOutDelay", flyOutDelay);
    fields.Add("flyOutDuration", flyOutDuration);
    fields.Add("flyOutOffset", flyOutOffset);
    fields.Add("endScale", endScale);
    fields.Add("endFade", endFade);
    fields.Add("flyOutEase", flyOutEase);
    fields.Add("displayDialogButton", displayDialogButton);
    fields.Add("autoShowDialog", autoShowDialog);
    fields.Add("openSound", openSound);
    fields.Add("closeSound", closeSound);
}

// Negates x in a mirrored layout, so it is its own inverse: OnCreated uses it to bring a live
// position into left-to-right form, the other methods to bring it back. Mirrored, (-240, 0)
// becomes (240, 0). Offsets are added before the call; added after it, they would keep their
// unmirrored direction.
Vector2 LetterFlyInOut::Sided(Vector2 position) const {
    return MirrorForRightToLeft::IsMirroredAt(*Object()) ? Vector2(-position.x, position.y) : position;
}

void LetterFlyInOut::OnCreated() {
    if (!letterRoot)
        letterRoot = Object();
    canvasGroup = letterRoot->GetOrAddComponent<engine::CanvasGroup>();
    // Both places are read before ResetState, which moves the objects away from them: read
    // afterwards, the start offset would be taken for part of the rest position.
    letterOriginPos = Sided(Anchored(letterRoot));
    postcardOriginPos = Sided(Anchored(postcard));
    ResetState();
}

void LetterFlyInOut::ResetState() {
    isPlaying = false;
    letterRoot->SetLocalScale(Vector3(startScale));
    letterRoot->SetLocalEulerAngles({0, 0, startRotation});
    PlaceAt(letterRoot, Sided(letterOriginPos + Vector2(startOffset)));
    canvasGroup->alpha = 0;
    hud::Show(letterContinueButton, false);
    for (const Ref<engine::Text>& text : {letterTitleText, letterContentText}) {
        if (text)
            text->Object()->SetLocalEulerAngles({0, 0, kTextLean});
    }
    PlaceAt(postcard, Sided(postcardOriginPos + postcardSlideOffset));
}

void LetterFlyInOut::PlayIn(const std::string& title, const std::string& content, int credits,
                            const std::string& postcardAddress, const std::string& dialogId, bool autoShow,
                            std::function<void()> completed) {
    // A call during either flight is dropped whole, its callback included: `completed` is then
    // neither stored nor called.
    if (isPlaying)
        return;
    ResetState();
    isPlaying = true;
    // The letter tells of its photo itself: the news of the find comes after it.
    Toast::Instance().KeepNewsOffWhileShown(Object());
    autoShowDialog = autoShow;
    photoAddressKey = postcardAddress;
    photoDialogKey = dialogId;
    onComplete = std::move(completed);
    hud::Write(letterTitleText, title);
    hud::Write(letterContentText, content);
    hud::Write(creditText, "+" + std::to_string(credits));
    // A photo without a story shows no way to one.
    hud::Show(displayDialogButton, !dialogId.empty());
    if (!dialogId.empty() && displayDialogButton)
        displayDialogButton->Clicked.Subscribe(this, &LetterFlyInOut::DisplayStoryDialog);
    // When no picture is found for the address, the image keeps the one it had.
    if (postCardImage) {
        if (const Shared<engine::Picture> picture = engine::Picture::Find("weekend/" + postcardAddress))
            postCardImage->picture = picture;
    }

    // With the default times the joined tweens start together, the fade ending at 0.6 seconds and
    // the rest at 1.2. The postcard then waits 0.5 and slides from 1.7 to 2.5, after which
    // OnComplete brings the button.
    engine::Tween flight =
        Tweens::Sequence(Object())
            .Append(Tweens::Fade(canvasGroup, 1, fadeInDuration))
            .Join(SlideTo(letterRoot, Sided(letterOriginPos), flyInDuration).SetEase(flyInEase))
            .Join(Tweens::Scale(letterRoot, 1, flyInDuration).SetEase(flyInEase))
            .Join(Tweens::To(letterRoot, Placement::LocalRotation, {0, 0, endRotation}, flyInDuration));
    if (openSound)
        flight.InsertCallback(kOpenSoundAt, [sound = openSound] { PlayAtCamera(sound); });
    if (postcard)
        flight.AppendInterval(postcardSlideDelay)
            .Append(SlideTo(postcard, Sided(postcardOriginPos), postcardSlideDuration).SetEase(postcardEase));
    flight.OnComplete(Guard(this, [this] {
        // Cleared before the button appears, because a tap on it ends in PlayOut, which does
        // nothing while isPlaying is set.
        isPlaying = false;
        if (!letterContinueButton)
            return;
        const Ref<SceneObject> button = letterContinueButton->Object();
        button->SetActive(true);
        button->SetLocalScale(Vector3(0));
        Tweens::Scale(button, 1, kButtonGrowSeconds).SetEase(engine::Ease::OutBack).OnComplete(Guard(this, [this] {
            // Clearing first keeps ContinueLetter subscribed once, however often the letter has
            // been played.
            letterContinueButton->Clicked.Clear();
            letterContinueButton->Clicked.Subscribe(this, &LetterFlyInOut::ContinueLetter);
        }));
    }));
}

void LetterFlyInOut::ContinueLetter() {
    if (const auto audio = AudioManager::Instance())
        audio->PLayButtonClicked();
    PlayOut(Guard(this, [this] {
        Log::Info("[LetterController] 离场动画结束，释放资源");
        // The member is emptied before the call, so the callback runs once, and one that starts
        // PlayIn again can store its successor without having it wiped on return.
        if (onComplete)
            std::exchange(onComplete, nullptr)();
    }));
}

void LetterFlyInOut::PlayOut(std::function<void()> completed) {
    if (isPlaying)
        return;
    isPlaying = true;
    const Vector2 away = Sided(letterOriginPos + Vector2(flyOutOffset));
    engine::Tween flight = Tweens::Sequence(Object())
                               .AppendInterval(flyOutDelay)
                               .Append(SlideTo(letterRoot, away, flyOutDuration).SetEase(flyOutEase))
                               .Join(Tweens::Scale(letterRoot, endScale, flyOutDuration).SetEase(flyOutEase))
                               .Join(Tweens::Fade(canvasGroup, endFade, flyOutDuration));
    // The sound's time counts from the start of the sequence, so the delay is added to it: a
    // flyOutDelay of 2 puts it at 2.1 seconds, just after the letter has begun to move.
    if (closeSound)
        flight.InsertCallback(flyOutDelay + 0.1f, [sound = closeSound] { PlayAtCamera(sound); });
    flight.OnComplete(Guard(this, [this, completed = std::move(completed)] {
        isPlaying = false;
        // With a story to tell, the dialogue comes a moment later and the letter's end waits on neither.
        if (autoShowDialog && !photoDialogKey.empty()) {
            // The dialogue gets the same callback that is called below, so one given to PlayOut
            // must bear being called again. ContinueLetter's does: its first call leaves
            // onComplete empty.
            ShowStoryAfterAMoment(photoDialogKey, completed);
        }
        if (completed)
            completed();
    }));
}

// Opens the story on request with the key kept by PlayIn, and with an empty callback, so that
// reading it does not end the letter.
void LetterFlyInOut::DisplayStoryDialog() {
    ActivitySystem_Weekend::Instance().ShowWeekendDialog(photoDialogKey, {});
}
