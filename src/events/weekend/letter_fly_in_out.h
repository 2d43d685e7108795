#pragma once

#include "engine/canvas/ui.h"
#include "engine/math/ease.h"
#include "engine/prelude.h"

#include <functional>

namespace engine {
struct AudioClip;
class CanvasGroup;
class RectTransform;
} // namespace engine

// The letter that comes with a photo of the weekend's map: it flies in tilted and small, its postcard slides out
// from behind it, and its continue button flies it out again before the photo's story, if it has one.
class LetterFlyInOut : public Component {
public:
    void Describe(Fields& fields) override;

    // Ignored while it is moving.
    void PlayIn(const std::string& title, const std::string& content, int credits, const std::string& postcardAddress,
                const std::string& dialogId, bool autoShowDialog, std::function<void()> onComplete);
    void ContinueLetter();
    // Ignored, with its completion, while it is moving.
    void PlayOut(std::function<void()> onComplete);
    void DisplayStoryDialog();
    void ResetState();

    bool IsPlaying() const { return isPlaying; }

protected:
    void OnCreated() override;

private:
    // A place written as in a layout from the left, on the side that the letter is laid out from now.
    Vector2 Sided(Vector2 position) const;
    Ref<SceneObject> letterRoot, postcard;
    Ref<engine::Text> letterTitleText, letterContentText, creditText;
    Ref<engine::Button> letterContinueButton, displayDialogButton;
    Ref<engine::Image> postCardImage;

    // Coming in
    float flyInDuration = 1.2f;
    float fadeInDuration = 0.6f;
    Vector3 startOffset{0, -800, 0};
    float startScale = 0.5f;
    float startRotation = -15; // degrees
    float endRotation = 0;
    engine::Ease flyInEase = engine::Ease::OutBack;
    float postcardSlideDelay = 0.5f;
    float postcardSlideDuration = 0.8f;
    Vector2 postcardSlideOffset{-240, 0};
    engine::Ease postcardEase = engine::Ease::OutCubic;
    // Going out
    float flyOutDelay = 0;
    float flyOutDuration = 1;
    Vector3 flyOutOffset{0, 800, 0};
    float endScale = 0.6f;
    float endFade = 0;
    engine::Ease flyOutEase = engine::Ease::InBack;
    bool autoShowDialog = false;
    Shared<engine::AudioClip> openSound, closeSound;

    Ref<engine::CanvasGroup> canvasGroup;
    Vector2 letterOriginPos{0}, postcardOriginPos{0}; // as they stand in a layout from the left
    bool isPlaying = false;
    std::function<void()> onComplete;
    std::string photoDialogKey;
    std::string photoAddressKey;
};
